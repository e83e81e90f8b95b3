#include "shell/main_window.h"

#include <commctrl.h>

#include "navigation/tree_view.h"
#include "refresh/page_states.h"
#include "resources/resource_ids.h"
#include "shell/apply_notice.h"
#include "shell/shell_open.h"
#include "shell/web_addresses.h"
#include "tweaks/page_procedures.h"

namespace shell {
namespace {

constexpr const char* kFormClass = "DranwickSystem";
constexpr const char* kPanelClass = "DranwickPanel";
constexpr int kClientWidth = 860;
constexpr int kClientHeight = 642;
constexpr COLORREF kPanelColour = RGB(224, 224, 224);
constexpr COLORREF kStatusColour = RGB(192, 192, 192);
constexpr COLORREF kLogoGrey = RGB(64, 64, 64);
// Posted after a click on the tree, to give the shown list the focus.
constexpr UINT kFocusShownList = WM_APP + 2;
constexpr const char* kTrayMenu = "Show Application, HomePage, Help,-,Exit";
constexpr const char* kOwnerPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\RegisteredOwner";

struct InfoListDesign {
  const char* name;
  DWORD style;
  double secondColumn;  // twips; 0: no columns
};
// In the order of InfoList.
constexpr InfoListDesign kInfoLists[kInfoListCount] = {
    {"LV1", LVS_REPORT, 20000},        {"LstFake", 0, 0},
    {"LstSysIn", LVS_REPORT, 8000},    {"lvwHD", LVS_ICON, 0},
    {"LstBIOS", LVS_REPORT, 8000},     {"LstSysInfo", LVS_REPORT, 8000},
    {"LstProcesses", LVS_REPORT, 8000}};
constexpr const char* kInfoListTip = "Graphic report, with icons.";

ATOM RegisterWindowClass(const char* name, WNDPROC proc, HICON icon) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = Instance();
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass);
}

void AddTip(HWND tips, HWND owner, UINT_PTR id, const RECT* area, const char* text) {
  TOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS | (area ? 0u : TTF_IDISHWND);
  tool.hwnd = owner;
  tool.uId = area ? id : reinterpret_cast<UINT_PTR>(owner);
  if (area) tool.rect = *area;
  tool.lpszText = const_cast<char*>(text);
  SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

MainWindow::MainWindow() : aboutBox_(bitmaps_) {}

MainWindow::~MainWindow() {
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  if (treePictures_) ImageList_Destroy(treePictures_);
}

bool MainWindow::Create(int showCommand) {
  icon_ = static_cast<HICON>(
      LoadImageA(Instance(), MAKEINTRESOURCEA(IDI_DRANWICK), IMAGE_ICON, 32, 32, LR_SHARED));
  smallIcon_ = static_cast<HICON>(
      LoadImageA(Instance(), MAKEINTRESOURCEA(IDI_TITLE_SMALL), IMAGE_ICON, 18, 18, LR_SHARED));
  if (!RegisterWindowClass(kFormClass, FormProc, icon_) ||
      !RegisterWindowClass(kPanelClass, PanelProc, nullptr))
    return false;

  // Borderless, and a tool window so that it has no taskbar button.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kClientWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kClientHeight) / 2;
  form_ = CreateWindowExA(WS_EX_TOOLWINDOW, kFormClass, "Form1", WS_POPUP | WS_CLIPCHILDREN, x, y,
                          kClientWidth, kClientHeight, nullptr, nullptr, Instance(), this);
  if (!form_) return false;
  taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
  CreateControls();
  Form_Load();
  ShowWindow(form_, showCommand == SW_HIDE ? SW_SHOW : showCommand);
  UpdateWindow(form_);
  return true;
}

// --- Start-up and exit ------------------------------------------------------------

void MainWindow::Form_Load() {
  LoadTheme();
  RECT frame;
  GetClientRect(form_, &frame);
  const double formHeight = Twips(frame.bottom);
  const double formWidth = Twips(frame.right);
  SetWindowPos(picBase_, nullptr, 0, 0, Px(formWidth - 7), Px(formHeight - 370),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  pages_.SetRect(0, PageRectangle());
  HidePages();
  treePictures_ = navigation::LoadTreePictures();
  navigation::DrawOptions(treeView1_, treePictures_);
  FillAllPages();
  refresh::ReadPageStates(
      [this](std::size_t page) -> tweaks::PageModel& { return pages_.Model(page); }, TweakObject());
  pages_.ShowModels();  // the first page's list was built before its rows existed
  ShowUser();
  resizer_.emplace();
  resizer_->Init({formHeight, formWidth}, CurrentGeometry());
  AddToTray();
}

TwipsRect MainWindow::PageRectangle() const {
  RECT frame;
  GetClientRect(form_, &frame);
  return {2945, 1075, Twips(frame.right) - 3005, 6855};
}

void MainWindow::HidePages() {
  for (HWND list : infoLists_)
    if (list) ShowWindow(list, SW_HIDE);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) pages_.SetVisible(page, false);
  pages_.SetVisible(0, true);
}

void MainWindow::FillAllPages() {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    tweaks::FillPage(page, pages_.Model(page));
}

void MainWindow::ShowUser() {
  lblUser_->caption += " User: " + registry_.ReadKey(kOwnerPath);
  panelItems_.Invalidate(picBase_, *lblUser_);
  image1_->SetPicture(bitmaps_.Get(IDB_CLOSE_SPOT_NORMAL));
  image2_->SetPicture(bitmaps_.Get(IDB_MINIMIZE_NORMAL));
  InvalidateRect(form_, nullptr, FALSE);
}

void MainWindow::LoadTheme() {
  if (const auto pictures = ThemeSet(LoadThemeName(registry_))) ShowThemePictures(*pictures);
}

void MainWindow::ShowThemePictures(const ThemePictures& pictures) {
  image3_->SetPicture(bitmaps_.Get(pictures.header));
  image4_->SetPicture(bitmaps_.Get(pictures.footer));
  if (HBITMAP title = bitmaps_.Get(pictures.title)) formPicture_ = title;
  InvalidateRect(form_, nullptr, FALSE);
  InvalidateRect(picBase_, nullptr, FALSE);
}

void MainWindow::AddToTray() { tray_.Add(form_, icon_); }

void MainWindow::RemoveFromTray() { tray_.Remove(); }

void MainWindow::AskExit() {
  if (MessageBoxA(form_, "Are you sure you want to exit?", "Confirmation",
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  RemoveFromTray();
  DestroyWindow(form_);
}

// --- Commands ---------------------------------------------------------------------

void MainWindow::cmdApply_Click() {
  std::vector<std::string> failedRows;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    if (!pages_.Visible(page)) continue;
    const std::vector<std::string> failed = tweaks::ApplyPage(pages_.Model(page), TweakObject());
    failedRows.insert(failedRows.end(), failed.begin(), failed.end());
  }
  const ApplyNotice notice = ComposeApplyNotice(failedRows);
  const auto icon = static_cast<UINT>(notice.warning ? MB_ICONWARNING : MB_ICONINFORMATION);
  MessageBoxA(form_, notice.text.c_str(), kProductTitle, MB_OK | icon);
}

tweaks::Procedure& MainWindow::TweakObject() {
  if (!procedure_) procedure_.emplace(registryApi_);
  return *procedure_;
}

void MainWindow::Image2_Click() {
  // Hidden, the window comes back only through the tray icon: never hide it without one.
  if (!tray_.Present()) AddToTray();
  if (tray_.Present()) ShowWindow(form_, SW_HIDE);
}

void MainWindow::cmdTheme_Click() {
  if (!frmInfo_) frmInfo_ = std::make_unique<FrmInfo>(*this);
  frmInfo_->PopupThemeMenu(form_);
}

void MainWindow::cmdHelp_Click() {
  if (!frmInfo_) frmInfo_ = std::make_unique<FrmInfo>(*this);
  frmInfo_->PopupHelpMenu(form_);
}

void MainWindow::ShowAboutBox() { aboutBox_.Show(); }

void MainWindow::ShowWindowAgain() {
  if (IsIconic(form_)) ShowWindow(form_, SW_RESTORE);
  SetForegroundWindow(form_);
  ShowWindow(form_, SW_SHOW);
}

void MainWindow::OnTrayCallback(UINT mouseMessage) {
  if (mouseMessage == WM_LBUTTONUP || mouseMessage == WM_LBUTTONDBLCLK) {
    ShowWindowAgain();
  } else if (mouseMessage == WM_RBUTTONUP) {
    SetForegroundWindow(form_);
    const std::string choice = dynamicMenu1_->Popup(kTrayMenu);
    if (choice == "Show Application") {
      ShowWindow(form_, SW_SHOW);
    } else if (choice == "HomePage") {
      OpenWithShell(form_, "Open", web::kProductHome, "C:\\", SW_SHOWNORMAL);
    } else if (choice == "Help") {
      OpenWithShell(form_, "Open", ProgramFolder() + "\\Help.txt", "C:\\", SW_SHOWNORMAL);
    } else if (choice == "Exit") {
      AskExit();
      if (!IsWindow(form_)) return;
    }
  }
  ResetAllPictures();
}

// --- Navigation -------------------------------------------------------------------

bool MainWindow::TreeView1_NodeClick(const std::string& nodeText) {
  const navigation::ClickTarget target = navigation::Dispatch(nodeText);
  if (target.page) ShowPage(*target.page);
  if (target.view) ShowInformationView(*target.view);
  return target.page || target.view;
}

void MainWindow::ShowPage(std::size_t page) {
  for (HWND list : infoLists_)
    if (list) ShowWindow(list, SW_HIDE);
  for (std::size_t other = 0; other < tweaks::kPageCount; ++other) pages_.SetVisible(other, false);
  pages_.SetVisible(page, true);
  shownList_ = pages_.Handle(page);
  SetFocus(shownList_);
  pages_.SetRect(page, PageRectangle());
}

void MainWindow::ShowInformationView(navigation::InfoView view) {
  InfoList list = InfoList::kLstSysIn;
  switch (view) {
    case navigation::InfoView::kComputer:
      list = InfoList::kLstSysInfo;
      break;
    case navigation::InfoView::kProcesses:
      list = InfoList::kLstProcesses;
      break;
    case navigation::InfoView::kBios:
      list = InfoList::kLstBIOS;
      break;
    case navigation::InfoView::kDrives:
      list = InfoList::kLvwHD;
      break;
    case navigation::InfoView::kSystem:
      list = InfoList::kLstSysIn;
      break;
    case navigation::InfoView::kInstalledPrograms:
      list = InfoList::kLV1;
      break;
  }
  for (HWND other : infoLists_)
    if (other) ShowWindow(other, SW_HIDE);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) pages_.SetVisible(page, false);
  HWND shown = InfoListWindow(list);
  ShowWindow(shown, SW_SHOW);
  shownList_ = shown;
  SetFocus(shown);
  PlaceInfoList(list, PageRectangle());
  switch (view) {
    case navigation::InfoView::kInstalledPrograms:
      info::getAllKeys(shown, registryApi_);
      break;
    case navigation::InfoView::kSystem:
      info::systeminfolisting(shown, registry_);
      break;
    case navigation::InfoView::kDrives:
      info::checkHDSpace(shown, lblCheckedHDSPACE_->caption);
      break;
    case navigation::InfoView::kBios: {
      info::WmiBiosSource bios;
      info::initBIOSList(shown, bios);
      break;
    }
    case navigation::InfoView::kProcesses:
      info::processeslisting(shown);
      break;
    case navigation::InfoView::kComputer:
      info::computerinfolisting(shown, registry_);
      break;
  }
}

void MainWindow::OnTreeNotify(const NMHDR& header) {
  if (header.code == NM_CLICK) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(treeView1_, &cursor);
    // The tree takes the focus back when it has finished with the click.
    if (TreeView1_NodeClick(navigation::NodeTextAt(treeView1_, cursor)))
      PostMessageA(picBase_, kFocusShownList, 0, 0);
  } else if (header.code == TVN_SELCHANGEDA) {
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    if (change.action == TVC_BYKEYBOARD)
      TreeView1_NodeClick(navigation::NodeText(treeView1_, change.itemNew.hItem));
  }
}

// --- Pictures and mouse -----------------------------------------------------------

void MainWindow::ResetButtons() {
  cmdApply_.SetPicture(bitmaps_.Get(IDB_APPLY_NORMAL));
  cmdClose_.SetPicture(bitmaps_.Get(IDB_CLOSE_NORMAL));
  cmdHelp_.SetPicture(bitmaps_.Get(IDB_HELP_NORMAL));
  cmdTheme_.SetPicture(bitmaps_.Get(IDB_THEME_NORMAL));
}

void MainWindow::ResetAllPictures() {
  const HBITMAP spot2 = image2_->Picture();
  const HBITMAP spot1 = image1_->Picture();
  image2_->SetPicture(bitmaps_.Get(IDB_MINIMIZE_NORMAL));
  image1_->SetPicture(bitmaps_.Get(IDB_CLOSE_SPOT_NORMAL));
  if (spot1 != image1_->Picture()) formItems_.Invalidate(form_, *image1_);
  if (spot2 != image2_->Picture()) formItems_.Invalidate(form_, *image2_);
  ResetButtons();
}

void MainWindow::DragWindow() {
  ReleaseCapture();
  SendMessageA(form_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// --- Layout -----------------------------------------------------------------------

void MainWindow::CreateControls() {
  panelFont_ = MakeFont("MS Sans Serif", 8.25);
  listFont_ = MakeFont("Arial", 9);
  picBase_ = CreateWindowExA(0, kPanelClass, "PicBase",
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                             0, Px(360), Px(12885), Px(10309), form_, nullptr, Instance(), this);
  tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                              0, 0, 0, form_, nullptr, Instance(), nullptr);
  CreateFormItems();
  CreatePanelWindows();
  CreatePanelItems();
  dynamicMenu1_ = std::make_unique<DynamicPopupMenu>(form_);
}

void MainWindow::CreateFormItems() {
  formItems_.paintBackground = [this](HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_SCROLLBAR));
    DrawBitmap(dc, formPicture_, 0, 0);
  };
  formItems_.onMouseMove = [this] { ResetAllPictures(); };
  formItems_.onMouseDown = [this] { DragWindow(); };

  formItems_.Add<ImageItem>("Image6", {120, 80, 270, 270}).SetIcon(smallIcon_, 18);
  image1_ = &formItems_.Add<ImageItem>("Image1", {12360, 83, 360, 195});
  image1_->onMouseMove = [this] {
    image1_->SetPicture(bitmaps_.Get(IDB_CLOSE_SPOT_HOVER));
    formItems_.Invalidate(form_, *image1_);
  };
  image1_->onClick = [this] { AskExit(); };
  image2_ = &formItems_.Add<ImageItem>("Image2", {11880, 90, 360, 180});
  image2_->onMouseMove = [this] {
    image2_->SetPicture(bitmaps_.Get(IDB_MINIMIZE_HOVER));
    formItems_.Invalidate(form_, *image2_);
  };
  image2_->onClick = [this] { Image2_Click(); };

  LabelItem& label1 = formItems_.Add<LabelItem>("Label1", {480, 55, 3255, 255});
  label1.SetStyle({"Times New Roman", 11.25, true, RGB(255, 255, 255), std::nullopt, false});
  label1.caption = "Marquent";

  const RECT closeSpot = image1_->rect.Pixels();
  const RECT minimizeSpot = image2_->rect.Pixels();
  AddTip(tooltips_, form_, 1, &closeSpot, "Close Window");
  AddTip(tooltips_, form_, 2, &minimizeSpot, "Minimize Window");
}

void MainWindow::CreatePanelWindows() {
  const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
  struct Button {
    PictureBox& box;
    const char* name;
    TwipsRect rect;
    int normal, hover, pressed;
  };
  Button buttons[] = {
      {cmdTheme_,
       "cmdTheme",
       {9500, 240, 1360, 420},
       IDB_THEME_NORMAL,
       IDB_THEME_HOVER,
       IDB_THEME_PRESSED},
      {cmdHelp_,
       "cmdHelp",
       {11040, 240, 1330, 410},
       IDB_HELP_NORMAL,
       IDB_HELP_HOVER,
       IDB_HELP_PRESSED},
      {cmdClose_,
       "cmdClose",
       {4500, 8280, 1350, 420},
       IDB_CLOSE_NORMAL,
       IDB_CLOSE_HOVER,
       IDB_CLOSE_PRESSED},
      {cmdApply_,
       "cmdApply",
       {3000, 8280, 1350, 420},
       IDB_APPLY_NORMAL,
       IDB_APPLY_HOVER,
       IDB_APPLY_PRESSED},
  };
  for (Button& b : buttons) {
    b.box.Create(picBase_, b.rect, windowColour);
    SetWindowTextA(b.box.Handle(), b.name);
    b.box.SetPicture(bitmaps_.Get(b.normal));
    PictureBox* box = &b.box;
    const int hover = b.hover, pressed = b.pressed, normal = b.normal;
    box->onMouseMove = [this, box, hover] { box->SetPicture(bitmaps_.Get(hover)); };
    box->onMouseDown = [this, box, pressed] { box->SetPicture(bitmaps_.Get(pressed)); };
    box->onMouseUp = [this, box, normal] { box->SetPicture(bitmaps_.Get(normal)); };
  }
  cmdHelp_.SetPicture(bitmaps_.Get(IDB_DESIGN_HELP_FACE));  // its own face until the first change
  cmdApply_.onClick = [this] { cmdApply_Click(); };
  cmdClose_.onClick = [this] { AskExit(); };
  cmdClose_.onKeyPress = [this] { cmdClose_.SetPicture(bitmaps_.Get(IDB_CLOSE_PRESSED)); };
  cmdHelp_.onClick = [this] { cmdHelp_Click(); };
  cmdTheme_.onClick = [this] { cmdTheme_Click(); };

  auto child = [this](DWORD exStyle, const char* windowClass, const char* name, DWORD style,
                      const TwipsRect& rect) {
    return CreatePanelChild(exStyle, windowClass, name, WS_VISIBLE | style, rect);
  };
  // Created front to back: a new child window goes below its elder siblings.
  // The information lists are built when first shown, below everything else.
  infoRects_ = {TwipsRect{4300, 1500, 900, 600}, {4680, 6720, 735, 285}, {8300, 1500, 900, 600},
                {3300, 1500, 900, 600},          {5300, 1500, 900, 600}, {6300, 1500, 900, 600},
                {7300, 1500, 900, 600}};
  frames_[0] = child(0, "STATIC", "", WS_BORDER, {0, 960, 12855, 135});   // Frame2(2)
  frames_[1] = child(0, "STATIC", "", WS_BORDER, {0, 7920, 12855, 135});  // Frame2(0)
  treeView1_ =
      child(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "TreeView1",
            WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, {0, 1080, 2955, 6855});
  pages_.Init(picBase_, listFont_.get());
}

HWND MainWindow::CreatePanelChild(DWORD exStyle, const char* windowClass, const char* name,
                                  DWORD style, const TwipsRect& rect) {
  const RECT area = rect.Pixels();
  HWND window = CreateWindowExA(exStyle, windowClass, name, WS_CHILD | style, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, picBase_, nullptr,
                                Instance(), nullptr);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
  return window;
}

HWND MainWindow::InfoListWindow(InfoList which) {
  const auto index = static_cast<std::size_t>(which);
  if (infoLists_[index]) return infoLists_[index];
  const InfoListDesign& design = kInfoLists[index];
  if (which == InfoList::kLstFake) {
    infoLists_[index] = CreatePanelChild(0, "LISTBOX", design.name,
                                         WS_BORDER | LBS_NOINTEGRALHEIGHT, infoRects_[index]);
    return infoLists_[index];
  }
  HWND list = CreatePanelChild(WS_EX_CLIENTEDGE, WC_LISTVIEWA, design.name,
                               design.style | LVS_SHOWSELALWAYS | WS_TABSTOP, infoRects_[index]);
  infoLists_[index] = list;
  if (design.secondColumn == 0) return list;
  const double widths[] = {5000, design.secondColumn};
  const char* titles[] = {"Application Name", "Uninstall Path"};
  for (int c = 0; c < 2; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = Px(widths[c]);
    column.pszText = const_cast<char*>(titles[c]);
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c),
                 reinterpret_cast<LPARAM>(&column));
  }
  AddTip(tooltips_, list, 0, nullptr, kInfoListTip);
  return list;
}

void MainWindow::CreatePanelItems() {
  panelItems_.paintBackground = [](HDC dc, const RECT& client) {
    UniqueBrush brush(CreateSolidBrush(kPanelColour));
    FillRect(dc, &client, brush.get());
  };
  panelItems_.onMouseMove = [this] { ResetButtons(); };
  panelItems_.onMouseDown = [this] { DragWindow(); };

  auto label = [this](const char* name, TwipsRect rect, const char* caption,
                      const LabelItem::Style& style) -> LabelItem& {
    LabelItem& item = panelItems_.Add<LabelItem>(name, rect);
    item.SetStyle(style);
    item.caption = caption;
    return item;
  };
  const LabelItem::Style logo{"Cambria", 15.75, true, kLogoGrey, std::nullopt, false};
  LabelItem::Style orange = logo;
  orange.fore = RGB(192, 64, 0);
  const LabelItem::Style status{"Times New Roman", 8.25, false, GetSysColor(COLOR_WINDOWTEXT),
                                kStatusColour,     true};

  label("Label11", {10920, 8160, 255, 375}, "L", logo);
  label("Label10", {10680, 8160, 255, 375}, "E", orange);
  label("Label9", {10440, 8160, 255, 375}, "P", logo);
  label("Label8", {10485, 8520, 2295, 255}, "Registry care since 2002",
        {"Cambria", 8.25, true, RGB(0, 0, 0), std::nullopt, false});
  label("Label7", {11280, 8160, 1335, 375}, "MITH", logo);
  lblUser_ = &label("lblUser", {9840, 8898, 3020, 285}, "", status);
  label("Label5", {3000, 8898, 6855, 285}, " Copyright (c) Pelmith Software. All rights reserved.",
        status);
  label("Label3", {20, 8898, 3015, 285}, " Marquent", status);
  panelItems_.Add<ImageItem>("Image5", {240, 150, 480, 480}).SetIcon(icon_, 32);
  lblCheckedHDSPACE_ = &label("lblCheckedHDSPACE", {8280, 6360, 135, 255}, "0", LabelItem::Style{});
  label("Label2", {1080, 75, 4215, 330}, "Marquent",
        {"Times New Roman", 15, true, RGB(0, 0, 0), std::nullopt, false});
  label("Label6", {1080, 460, 5535, 495},
        "Provides an extensive range of registry tips, tricks and tweaks for   optimizing, "
        "enhancing and securing the Windows operating system ",
        {"Times New Roman", 9.75, false, RGB(0, 0, 0), std::nullopt, false});
  image4_ = &panelItems_.Add<ImageItem>("Image4", {-480, 8040, 13890, 1185});
  image4_->SetPicture(bitmaps_.Get(IDB_BLACK_FOOTER));
  image4_->onMouseMove = [this] { ResetButtons(); };
  image3_ = &panelItems_.Add<ImageItem>("Image3", {0, 0, 13890, 1035});
  image3_->SetPicture(bitmaps_.Get(IDB_DESIGN_HEADER));
  image3_->enabled = false;  // the pointer passes through to the panel: it drags the window
  formPicture_ = bitmaps_.Get(IDB_DESIGN_TITLE);
}

void MainWindow::PlaceInfoList(InfoList list, const TwipsRect& rect) {
  const auto index = static_cast<std::size_t>(list);
  infoRects_[index] = rect;
  const RECT area = rect.Pixels();
  if (!infoLists_[index]) return;  // placed when it is built
  MoveWindow(infoLists_[index], area.left, area.top, area.right - area.left, area.bottom - area.top,
             TRUE);
}

// --- Proportional layout ----------------------------------------------------------

std::vector<ControlGeometry> MainWindow::CurrentGeometry() {
  std::vector<ControlGeometry> geometry;
  auto window = [&](HWND control, std::optional<double> font) {
    RECT area;
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
    geometry.push_back({false, Twips(area.top), Twips(area.left), Twips(area.bottom - area.top),
                        Twips(area.right - area.left), font});
  };
  auto items = [&](const Container& container) {
    for (const auto& item : container.Items()) {
      const TwipsRect& r = item->rect;
      geometry.push_back({false, r.top, r.left, r.height, r.width, item->FontSize()});
    }
  };
  items(formItems_);
  window(picBase_, 8.25);
  for (PictureBox* box : {&cmdTheme_, &cmdHelp_, &cmdClose_, &cmdApply_})
    window(box->Handle(), 8.25);
  for (HWND frame : frames_) window(frame, 9);
  window(treeView1_, 9);
  for (std::size_t i = 0; i < kInfoListCount; ++i) {
    const TwipsRect& r = infoRects_[i];
    geometry.push_back({false, r.top, r.left, r.height, r.width, 9.0});
  }
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const TwipsRect& r = pages_.Rect(page);
    geometry.push_back({false, r.top, r.left, r.height, r.width, 9.0});
  }
  items(panelItems_);
  return geometry;
}

void MainWindow::ApplyGeometry(const std::vector<ControlGeometry>& geometry) {
  std::size_t next = 0;
  auto take = [&]() -> const ControlGeometry* {
    return next < geometry.size() ? &geometry[next++] : nullptr;
  };
  auto rectOf = [](const ControlGeometry& g) {
    return TwipsRect{g.left, g.top, g.width, g.height};
  };
  auto window = [&](HWND control) {
    if (const ControlGeometry* g = take()) {
      const RECT area = rectOf(*g).Pixels();
      MoveWindow(control, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 TRUE);
    }
  };
  auto items = [&](Container& container) {
    for (const auto& item : container.Items()) {
      const ControlGeometry* g = take();
      if (!g) return;
      item->rect = rectOf(*g);
      if (g->fontSize) item->SetFontSize(*g->fontSize);
    }
  };
  items(formItems_);
  window(picBase_);
  for (PictureBox* box : {&cmdTheme_, &cmdHelp_, &cmdClose_, &cmdApply_}) window(box->Handle());
  for (HWND frame : frames_) window(frame);
  window(treeView1_);
  std::optional<double> listFontSize;
  for (std::size_t i = 0; i < kInfoListCount; ++i)
    if (const ControlGeometry* g = take()) {
      PlaceInfoList(static_cast<InfoList>(i), rectOf(*g));
      listFontSize = g->fontSize;
    }
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    if (const ControlGeometry* g = take()) pages_.SetRect(page, rectOf(*g));
  items(panelItems_);
  if (listFontSize) {
    listFont_ = MakeFont("Arial", *listFontSize);
    for (HWND list : infoLists_)
      if (list) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), TRUE);
    SendMessageA(treeView1_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), TRUE);
    pages_.SetFont(listFont_.get());
  }
  InvalidateRect(form_, nullptr, FALSE);
  InvalidateRect(picBase_, nullptr, FALSE);
}

void MainWindow::Form_Resize() {
  if (!resizer_) resizer_.emplace();
  RECT client;
  GetClientRect(form_, &client);
  const auto layout = resizer_->FormResize({Twips(client.bottom), Twips(client.right)});
  if (!layout) return;
  if (layout->enforcedSize)
    SetWindowPos(form_, nullptr, 0, 0, Px(layout->enforcedSize->width),
                 Px(layout->enforcedSize->height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyGeometry(layout->controls);
}

// --- Window procedures ------------------------------------------------------------

LRESULT CALLBACK MainWindow::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = AttachedInstance<MainWindow>(window, message, lParam);
  if (!self || !self->form_) return DefWindowProcA(window, message, wParam, lParam);
  return self->HandleForm(message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = AttachedInstance<MainWindow>(window, message, lParam);
  if (!self || !self->picBase_) return DefWindowProcA(window, message, wParam, lParam);
  return self->HandlePanel(message, wParam, lParam);
}

LRESULT MainWindow::HandleForm(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TrayIcon::kCallbackMessage) {
    OnTrayCallback(static_cast<UINT>(lParam));
    return 0;
  }
  if (taskbarCreated_ && message == taskbarCreated_) {
    AddToTray();
    return 0;
  }
  if (formItems_.HandleMessage(form_, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED && picBase_) Form_Resize();
      return 0;
    case WM_DESTROY:
      RemoveFromTray();
      form_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(form_, message, wParam, lParam);
  }
}

LRESULT MainWindow::HandlePanel(UINT message, WPARAM wParam, LPARAM lParam) {
  if (panelItems_.HandleMessage(picBase_, message, wParam, lParam)) return 0;
  if (message == kFocusShownList) {
    if (shownList_ && IsWindowVisible(shownList_)) SetFocus(shownList_);
    return 0;
  }
  switch (message) {
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.hwndFrom == treeView1_)
        OnTreeNotify(header);
      else
        pages_.OnNotify(header);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      static const UniqueBrush kFrameBrush(CreateSolidBrush(kStatusColour));
      return reinterpret_cast<LRESULT>(kFrameBrush.get());
    }
    default:
      return DefWindowProcA(picBase_, message, wParam, lParam);
  }
}

}  // namespace shell
