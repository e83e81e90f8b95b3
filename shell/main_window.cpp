// The main window: start-up and exit, its commands, the pictures' states and
// the window procedures. Its design is in main_window_design.cpp, the tree's
// page switching in main_window_navigation.cpp, the proportional layout in
// main_window_resize.cpp.
#include "shell/main_window.h"

#include <commctrl.h>

#include "navigation/tree_view.h"
#include "refresh/page_states.h"
#include "resources/resource_ids.h"
#include "services/token_elevation.h"
#include "services/win32_window.h"
#include "shell/apply_command.h"
#include "shell/menu_items.h"
#include "shell/registered_owner.h"
#include "shell/shell_open.h"
#include "tweaks/page_procedures.h"

namespace shell {
namespace {

constexpr const char* kFormClass = "DranwickSystem";
// The window's size in pixels; Create centres it on the primary screen from these.
constexpr int kClientWidth = 860;
constexpr int kClientHeight = 642;

}  // namespace

// The about box is handed the bitmap cache and the registry; both members are declared before it,
// so they are built first.
MainWindow::MainWindow() : aboutBox_(bitmaps_, registry_) {}

MainWindow::~MainWindow() {
  // WM_DESTROY clears form_, and IsWindow guards against a handle that is already gone, so the
  // window is never destroyed twice.
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
}

bool MainWindow::Create(int showCommand) {
  // LR_SHARED icons belong to the system, so they are never destroyed here.
  icon_ = static_cast<HICON>(
      LoadImageA(win32::Instance(), MAKEINTRESOURCEA(IDI_DRANWICK), IMAGE_ICON, 32, 32, LR_SHARED));
  smallIcon_ = static_cast<HICON>(LoadImageA(win32::Instance(), MAKEINTRESOURCEA(IDI_TITLE_SMALL),
                                             IMAGE_ICON, 18, 18, LR_SHARED));
  // The form's class sends its messages to HandleForm and the panel's to HandlePanel, using the
  // object pointer passed at creation. Start-up fails if either class cannot be registered.
  if (!win32::RegisterWindowClass(
          kFormClass, win32::ServedWindowProc<&MainWindow::form_, &MainWindow::HandleForm>,
          icon_) ||
      !win32::RegisterWindowClass(
          kPanelClass, win32::ServedWindowProc<&MainWindow::picBase_, &MainWindow::HandlePanel>))
    return false;

  // Borderless, and a tool window so that it has no taskbar button.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kClientWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kClientHeight) / 2;
  form_ = CreateWindowExA(WS_EX_TOOLWINDOW, kFormClass, "Form1", WS_POPUP | WS_CLIPCHILDREN, x, y,
                          kClientWidth, kClientHeight, nullptr, nullptr, win32::Instance(), this);
  if (!form_) return false;
  // Keeps the id of the message sent when the taskbar is recreated, so that HandleForm can add the
  // tray icon again.
  taskbarCreated_ = TrayIcon::ListenForTaskbar(form_);
  // The controls must exist before Form_Load sizes the panel and records their geometry.
  CreateControls();
  Form_Load();
  // The resizer lets the first resize after it recorded the layout pass: the
  // first display, at the designed size. Started maximized (a shortcut can
  // ask for it), the window never shows at that size and the first resize is
  // the maximize itself, so the display spends the skip first.
  if (showCommand == SW_SHOWMAXIMIZED) Form_Resize();
  // A hide request is shown anyway, so the window always appears at start.
  ShowWindow(form_, showCommand == SW_HIDE ? SW_SHOW : showCommand);
  UpdateWindow(form_);
  return true;
}

// --- Start-up and exit ------------------------------------------------------------

void MainWindow::Form_Load() {
  LoadTheme();
  RECT frame;
  GetClientRect(form_, &frame);
  const double formHeight = units::Twips(frame.bottom);
  const double formWidth = units::Twips(frame.right);
  // The panel takes the client width less 7 twips and the client height less 370 twips, keeping
  // the place it was created at.
  SetWindowPos(picBase_, nullptr, 0, 0, units::Px(formWidth - 7), units::Px(formHeight - 370),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  pages_.SetRect(0, PageRectangle());
  // The rows first, ticked, so the first page's list is built once, whole;
  // nothing shows before the window does.
  FillAllPages();
  // Each page model's rows get their states through the tweak object, which is made here on its
  // first use.
  refresh::ReadPageStates(
      [this](std::size_t page) -> tweaks::PageModel& { return pages_.Model(page); }, TweakObject());
  HidePages();
  treePictures_ = navigation::LoadTreePictures();
  navigation::DrawOptions(treeView1_, treePictures_.get());
  ShowUser();
  // A fresh resizer records the geometry only after the pictures, labels, tree and pages are
  // final, because Init reads the controls as they are at this moment.
  resizer_.emplace();
  resizer_->Init({formHeight, formWidth}, CurrentGeometry());
  AddToTray();
}

units::TwipsRect MainWindow::PageRectangle() const {
  RECT frame;
  GetClientRect(form_, &frame);
  // Left 2945, top 1075 and height 6855 twips. The width is the client width less 3005, so the
  // page area widens with the window.
  return {2945, 1075, units::Twips(frame.right) - 3005, 6855};
}

void MainWindow::HidePages() {
  HideEveryList();
  pages_.SetVisible(0, true);
}

void MainWindow::HideEveryList() {
  // Lists never built are still null and are skipped.
  for (HWND list : infoLists_)
    if (list) ShowWindow(list, SW_HIDE);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) pages_.SetVisible(page, false);
}

void MainWindow::FillAllPages() {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    tweaks::FillPage(page, pages_.Model(page));
}

void MainWindow::ShowUser() {
  // The registered owner's name is appended after the label's existing caption.
  lblUser_->caption += " User: " + RegisteredOwner(registry_);
  // Every label's text is known now: each takes the room its text needs.
  formItems_.FitText(form_);
  panelItems_.FitText(picBase_);
  InvalidateRect(picBase_, nullptr, FALSE);
  // The spots get their pictures after the labels are fitted; SetSpotPicture also moves their tips
  // once the tips window exists.
  SetSpotPicture(*image1_, IDB_CLOSE_SPOT_NORMAL);
  SetSpotPicture(*image2_, IDB_MINIMIZE_NORMAL);
}

void MainWindow::LoadTheme() {
  // A theme name with no picture set leaves the design's pictures in place.
  if (const auto pictures = ThemeSet(LoadThemeName(registry_))) ShowThemePictures(*pictures);
}

void MainWindow::ShowThemePictures(const ThemePictures& pictures) {
  image3_->SetPicture(bitmaps_.Get(pictures.header));
  image4_->SetPicture(bitmaps_.Get(pictures.footer));
  // A title bitmap missing from the executable keeps the current title, whereas the header and
  // footer are passed on even when the lookup answers null.
  if (HBITMAP title = bitmaps_.Get(pictures.title)) formPicture_ = title;
  // Both surfaces repaint: the title is drawn by the form's background painter, and the header and
  // footer are drawn on the panel.
  InvalidateRect(form_, nullptr, FALSE);
  InvalidateRect(picBase_, nullptr, FALSE);
}

void MainWindow::AddToTray() { tray_.Add(form_, icon_); }

void MainWindow::RemoveFromTray() { tray_.Remove(); }

void MainWindow::AskExit() {
  // MB_DEFBUTTON2 makes No the default button, so pressing Enter does not exit.
  if (MessageBoxA(form_, "Are you sure you want to exit?", "Confirmation",
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  RemoveFromTray();
  // Destroying the window runs WM_DESTROY, which ends the message loop.
  DestroyWindow(form_);
}

// --- Commands ---------------------------------------------------------------------

void MainWindow::cmdApply_Click() {
  // Only visible pages are applied. The callbacks give each page's visibility and model, and the
  // elevation decides how refused keys are reported.
  const ApplyNotice notice = ApplyVisiblePages(
      [this](std::size_t page) { return pages_.Visible(page); },
      [this](std::size_t page) -> const tweaks::PageModel& { return pages_.Model(page); },
      TweakObject(), win32::RunsElevated() ? Elevation::kElevated : Elevation::kNotElevated);
  const auto icon = static_cast<UINT>(notice.warning ? MB_ICONWARNING : MB_ICONINFORMATION);
  MessageBoxA(form_, notice.text.c_str(), kProductTitle, MB_OK | icon);
}

tweaks::Procedure& MainWindow::TweakObject() {
  // Built from the registry API member, which is declared earlier and therefore outlives it.
  if (!procedure_) procedure_.emplace(registryApi_);
  return *procedure_;
}

void MainWindow::Image2_Click() {
  // Hidden, the window comes back only through the tray icon: never hide it without one.
  if (!tray_.Present()) AddToTray();
  // Checked again because adding the icon can fail; the window then stays shown.
  if (tray_.Present()) ShowWindow(form_, SW_HIDE);
}

void MainWindow::cmdTheme_Click() { InfoWindow().PopupThemeMenu(form_); }

void MainWindow::cmdHelp_Click() { InfoWindow().PopupHelpMenu(form_); }

FrmInfo& MainWindow::InfoWindow() {
  // The window itself is the host that receives the menus' results.
  if (!frmInfo_) frmInfo_ = std::make_unique<FrmInfo>(*this, registry_);
  return *frmInfo_;
}

void MainWindow::ShowAboutBox() { aboutBox_.Show(); }

void MainWindow::ShowWindowAgain() {
  // A minimized window is restored first; SW_SHOW alone would leave it minimized.
  if (IsIconic(form_)) ShowWindow(form_, SW_RESTORE);
  SetForegroundWindow(form_);
  ShowWindow(form_, SW_SHOW);
}

void MainWindow::OnTrayCallback(UINT mouseMessage) {
  // The tray callback's lParam carries the mouse message. A left click or double click brings the
  // window back, and a right button release opens the tray menu.
  if (mouseMessage == WM_LBUTTONUP || mouseMessage == WM_LBUTTONDBLCLK) {
    ShowWindowAgain();
  } else if (mouseMessage == WM_RBUTTONUP) {
    // Taking the foreground first lets the popup close when the user clicks elsewhere.
    SetForegroundWindow(form_);
    const MenuItem* item = FindMenuItem(kTrayMenu, dynamicMenu1_->Popup(kTrayMenuList));
    // A caption not found in the tray table, including the empty text of a dismissal, counts as a
    // separator and does nothing.
    const MenuAction action = item ? item->action : MenuAction::kSeparator;
    if (action == MenuAction::kShowApplication) ShowWindow(form_, SW_SHOW);
    if (action == MenuAction::kOpen)
      OpenWithShell(form_, "Open", OpenTarget(*item, ProgramFolder()), "C:\\", SW_SHOWNORMAL);
    if (action == MenuAction::kAskExit) {
      AskExit();
      // After a confirmed exit the window is gone, so the picture reset below is skipped.
      if (!IsWindow(form_)) return;
    }
  }
  // Every other tray event ends with all pictures back in their normal state.
  ResetAllPictures();
}

// --- Pictures and mouse -----------------------------------------------------------

void MainWindow::ResetButtons() {
  cmdApply_.SetPicture(bitmaps_.Get(IDB_APPLY_NORMAL));
  cmdClose_.SetPicture(bitmaps_.Get(IDB_CLOSE_NORMAL));
  cmdHelp_.SetPicture(bitmaps_.Get(IDB_HELP_NORMAL));
  cmdTheme_.SetPicture(bitmaps_.Get(IDB_THEME_NORMAL));
}

void MainWindow::ResetAllPictures() {
  SetSpotPicture(*image2_, IDB_MINIMIZE_NORMAL);
  SetSpotPicture(*image1_, IDB_CLOSE_SPOT_NORMAL);
  ResetButtons();
}

void MainWindow::SetSpotPicture(ImageItem& spot, int bitmap) {
  // The spot takes the picture's size, so its tip area is moved to match.
  formItems_.ChangePicture(form_, spot, bitmaps_.Get(bitmap));
  PlaceSpotTips();
}

void MainWindow::DragWindow() {
  // Releasing the capture and faking a press on the caption lets the system move the borderless
  // window as if its title bar were dragged.
  ReleaseCapture();
  SendMessageA(form_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// --- Window procedures ------------------------------------------------------------

LRESULT MainWindow::HandleForm(UINT message, WPARAM wParam, LPARAM lParam) {
  // The tray and taskbar messages are handled before the windowless items see any message.
  if (message == TrayIcon::kCallbackMessage) {
    OnTrayCallback(static_cast<UINT>(lParam));
    return 0;
  }
  // A zero id stands for no known message; without this check, WM_NULL would add the icon again.
  if (taskbarCreated_ && message == taskbarCreated_) {
    AddToTray();
    return 0;
  }
  // The first mouse move over the form, once the spots exist, builds the tips window and hands it
  // this move.
  if (message == WM_MOUSEMOVE && !tooltips_ && image1_) RelayFirstMove(wParam, lParam);
  // A message that the form's windowless items handle ends here.
  if (formItems_.HandleMessage(form_, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_SIZE:
      // A minimize changes no layout. The panel check skips sizes sent before CreateControls has
      // made the panel.
      if (wParam != SIZE_MINIMIZED && picBase_) Form_Resize();
      return 0;
    case WM_DESTROY:
      RemoveFromTray();
      // Cleared so that the destructor does not destroy the window a second time.
      form_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(form_, message, wParam, lParam);
  }
}

LRESULT MainWindow::HandlePanel(UINT message, WPARAM wParam, LPARAM lParam) {
  if (panelItems_.HandleMessage(picBase_, message, wParam, lParam)) return 0;
  // Posted after a tree click; the focus moves only to a list that is still visible.
  if (message == kFocusShownList) {
    if (shownList_ && IsWindowVisible(shownList_)) SetFocus(shownList_);
    return 0;
  }
  switch (message) {
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      // Notifications from the tree drive navigation; every other notification goes to the page
      // lists.
      if (header.hwndFrom == treeView1_)
        OnTreeNotify(header);
      else
        pages_.OnNotify(header);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      // Static children, including the separator bars, get the grey brush as their background.
      return reinterpret_cast<LRESULT>(frameBrush_.get());
    default:
      return DefWindowProcA(picBase_, message, wParam, lParam);
  }
}

}  // namespace shell
