// The main window "System": the skinned, borderless window with its title
// strip, background panel, picture buttons, category tree, page area and
// status bar, and everything its events do.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "info/info_views.h"
#include "info/wmi_bios_source.h"
#include "navigation/category_tree.h"
#include "services/cls_registry.h"
#include "services/win32_handles.h"
#include "services/win32_registry.h"
#include "shell/about_box.h"
#include "shell/bitmap_cache.h"
#include "shell/dynamic_popup_menu.h"
#include "shell/elastic.h"
#include "shell/frm_info.h"
#include "shell/page_lists.h"
#include "shell/picture_box.h"
#include "shell/theme.h"
#include "shell/tray_icon.h"
#include "shell/windowless.h"
#include "tweaks/procedure.h"

namespace shell {

// The information views' lists, in the order the window hides them.
enum class InfoList { kLV1, kLstFake, kLstSysIn, kLvwHD, kLstBIOS, kLstSysInfo, kLstProcesses };
inline constexpr std::size_t kInfoListCount = 7;

class MainWindow final : public FrmInfo::Host {
 public:
  MainWindow();
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Builds the window and runs the start-up; the window is shown at the end.
  bool Create(int showCommand);
  HWND Handle() const { return form_; }

 private:
  // Start-up and exit.
  void Form_Load();
  void HidePages();
  // Every page list and information list hidden; the one to show is the caller's.
  void HideEveryList();
  void FillAllPages();
  void ShowUser();
  void LoadTheme();
  void AddToTray();
  void RemoveFromTray();
  void AskExit();

  // Commands.
  void cmdApply_Click();
  tweaks::Procedure& TweakObject();
  void Image2_Click();
  void cmdTheme_Click();
  void cmdHelp_Click();
  FrmInfo& InfoWindow();  // loaded on first use, never shown

  // Pictures and mouse.
  void ResetButtons();
  void ResetAllPictures();
  void SetSpotPicture(ImageItem& spot, int bitmap);
  void PlaceSpotTips();
  // The tips window, made on first need: start-up does not pay for it.
  HWND Tips();
  void RelayFirstMove(WPARAM wParam, LPARAM lParam);
  void DragWindow();
  void OnTrayCallback(UINT mouseMessage);
  void ShowThemePictures(const ThemePictures& pictures) override;
  void ShowAboutBox() override;
  void ShowWindowAgain();

  // Navigation.
  // Answers whether the click showed a page or view.
  bool TreeView1_NodeClick(const std::string& nodeText);
  void ShowPage(std::size_t page);
  void ShowInformationView(navigation::InfoView view);
  // Shows the list alone in the page rectangle, then has `fill` fill it.
  void ShowInfoList(InfoList list, const std::function<void(HWND)>& fill);
  void OnTreeNotify(const NMHDR& header);

  // Layout.
  void CreateControls();
  void CreateFormItems();
  void CreatePanelItems();
  void CreatePanelWindows();
  void PlaceInfoList(InfoList list, const units::TwipsRect& rect);
  // The list, built on first use so start-up pays only for what is shown.
  HWND InfoListWindow(InfoList list);
  HWND CreatePanelChild(DWORD exStyle, const char* windowClass, const char* name, DWORD style,
                        const units::TwipsRect& rect);
  units::TwipsRect PageRectangle() const;
  std::vector<ControlGeometry> CurrentGeometry();
  void ApplyGeometry(const std::vector<ControlGeometry>& geometry);
  void Form_Resize();

  LRESULT HandleForm(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandlePanel(UINT message, WPARAM wParam, LPARAM lParam);

  HWND form_ = nullptr;
  HWND picBase_ = nullptr;
  UINT taskbarCreated_ = 0;
  // Posted after a click on the tree, to give the shown list the focus.
  static constexpr UINT kFocusShownList = WM_APP + 2;
  static constexpr const char* kPanelClass = "DranwickPanel";

  reg::Win32Registry registryApi_;
  reg::clsRegistry registry_{registryApi_};
  std::optional<tweaks::Procedure> procedure_;  // the tweak object, made on first use
  BitmapCache bitmaps_;
  HICON icon_ = nullptr;  // shared resource icons: not destroyed
  HICON smallIcon_ = nullptr;
  HBITMAP formPicture_ = nullptr;

  Container formItems_;
  Container panelItems_;
  ImageItem* image1_ = nullptr;
  ImageItem* image2_ = nullptr;
  ImageItem* image3_ = nullptr;
  ImageItem* image4_ = nullptr;
  LabelItem* lblUser_ = nullptr;
  LabelItem* lblCheckedHDSPACE_ = nullptr;  // "0" until the drives view has filled once

  PictureBox cmdTheme_, cmdHelp_, cmdClose_, cmdApply_;
  std::array<HWND, kInfoListCount> infoLists_{};  // null until first shown
  std::array<units::TwipsRect, kInfoListCount> infoRects_{};
  HWND treeView1_ = nullptr;
  HWND shownList_ = nullptr;  // the page or view list last shown
  win32::UniqueImageList treePictures_;
  HWND tooltips_ = nullptr;  // owned by the form, which destroys it
  static constexpr UINT_PTR kCloseSpotTip = 1;
  static constexpr UINT_PTR kMinimizeSpotTip = 2;
  HWND frames_[2] = {nullptr, nullptr};
  win32::UniqueBrush frameBrush_;
  PageLists pages_;

  win32::UniqueFont listFont_;
  TrayIcon tray_;
  std::unique_ptr<DynamicPopupMenu> dynamicMenu1_;
  std::unique_ptr<FrmInfo> frmInfo_;
  AboutBox aboutBox_;
  std::optional<class_Elastic> resizer_;
};

}  // namespace shell
