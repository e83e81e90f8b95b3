// The main window's design: every control with its place, stacking order,
// fonts, colours, texts and pictures.
#include "shell/main_window.h"

#include <commctrl.h>

#include <utility>

#include "info/info_list.h"
#include "resources/resource_ids.h"
#include "services/win32_window.h"
#include "shell/main_window_labels.h"

namespace shell {
namespace {

// The panel's background fill; the status grey is the colour of the separator bars' brush.
constexpr COLORREF kPanelColour = RGB(224, 224, 224);
constexpr COLORREF kStatusColour = RGB(192, 192, 192);

// How each information list is created: its window name, its list-view style and the width of its
// second column.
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
// The tip shown over each information list that has columns.
constexpr const char* kInfoListTip = "Graphic report, with icons.";

// With an area, the tip covers that rectangle of the owner under the given id. Without one, it
// covers the whole owner window and the window handle serves as the id. TTF_SUBCLASS makes the
// tips window watch the owner's mouse messages itself.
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

void MainWindow::CreateControls() {
  // The font is made before any child window, because CreatePanelChild sets it on each one.
  listFont_ = win32::MakeFont("Arial", 9);
  // The panel starts 360 twips below the form's top, under the title strip; Form_Load later fits
  // its size to the client area.
  picBase_ = CreateWindowExA(0, kPanelClass, "PicBase",
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                             0, units::Px(360), units::Px(12885), units::Px(10309), form_, nullptr,
                             win32::Instance(), this);
  // The panel must exist before the windows and items placed on it.
  CreateFormItems();
  CreatePanelWindows();
  CreatePanelItems();
  // The menu's messages go to the form, which also owns the tray icon the menu serves.
  dynamicMenu1_ = std::make_unique<DynamicPopupMenu>(form_);
}

void MainWindow::CreateFormItems() {
  // The form's background is the system scroll-bar colour, with the title picture drawn over it
  // from the top-left corner.
  formItems_.paintBackground = [this](HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_SCROLLBAR));
    win32::DrawBitmap(dc, formPicture_, 0, 0);
  };
  // Moving over the bare form returns every picture to normal, and pressing on it drags the
  // window.
  formItems_.onMouseMove = [this] { ResetAllPictures(); };
  formItems_.onMouseDown = [this] { DragWindow(); };

  // Rectangles are in twips, as left, top, width, height.
  formItems_.Add<ImageItem>("Image6", {120, 80, 270, 270}).SetIcon(smallIcon_, 18);
  image1_ = &formItems_.Add<ImageItem>("Image1", {12360, 83, 360, 195});
  // Hovering shows the spot's hover picture; the form's own move handler puts it back when the
  // mouse leaves.
  image1_->onMouseMove = [this] { SetSpotPicture(*image1_, IDB_CLOSE_SPOT_HOVER); };
  image1_->onClick = [this] { AskExit(); };
  image2_ = &formItems_.Add<ImageItem>("Image2", {11880, 90, 360, 180});
  image2_->onMouseMove = [this] { SetSpotPicture(*image2_, IDB_MINIMIZE_HOVER); };
  image2_->onClick = [this] { Image2_Click(); };

  for (const LabelDesign& design : TitleStripLabels()) AddLabel(formItems_, design);
}

HWND MainWindow::Tips() {
  // Built once; later calls answer the same window.
  if (tooltips_) return tooltips_;
  // TTS_ALWAYSTIP shows tips even while the form is inactive. The form owns the tips window, which
  // goes with it.
  tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                              0, 0, 0, form_, nullptr, win32::Instance(), nullptr);
  // The tip areas are the spots' rectangles in pixels at this moment; PlaceSpotTips keeps them
  // current afterwards.
  const RECT closeSpot = win32::Pixels(image1_->rect);
  const RECT minimizeSpot = win32::Pixels(image2_->rect);
  AddTip(tooltips_, form_, kCloseSpotTip, &closeSpot, "Close Window");
  AddTip(tooltips_, form_, kMinimizeSpotTip, &minimizeSpot, "Minimize Window");
  return tooltips_;
}

// The tips start listening to the form (TTF_SUBCLASS) only after the move
// that made them: it is handed on so that a tip still shows for it.
void MainWindow::RelayFirstMove(WPARAM wParam, LPARAM lParam) {
  MSG move{};
  move.hwnd = form_;
  move.message = WM_MOUSEMOVE;
  move.wParam = wParam;
  move.lParam = lParam;
  // The relayed message carries the current message's time and screen position, as a queued move
  // would.
  move.time = static_cast<DWORD>(GetMessageTime());
  const DWORD at = GetMessagePos();
  // Casting through short keeps positions left of or above the primary screen negative.
  move.pt = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  SendMessageA(Tips(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

// A spot takes its picture's size: its tip's area follows.
void MainWindow::PlaceSpotTips() {
  if (!tooltips_) return;  // made later, from the pictures' places then
  const std::pair<const ImageItem*, UINT_PTR> spots[] = {{image1_, kCloseSpotTip},
                                                         {image2_, kMinimizeSpotTip}};
  // Each tip's area is replaced by its spot's present rectangle, looked up by the id it was added
  // under.
  for (const auto& [spot, id] : spots) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_;
    tool.uId = id;
    tool.rect = win32::Pixels(spot->rect);
    SendMessageA(tooltips_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void MainWindow::CreatePanelWindows() {
  // The picture buttons are backed by the system window colour.
  const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
  struct Button {
    PictureBox& box;
    const char* name;
    units::TwipsRect rect;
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
  // Each button swaps between three pictures: hover on move, pressed on press and normal on
  // release. The lambdas hold a pointer to the member box, which lives as long as this window.
  for (Button& b : buttons) {
    b.box.Create(picBase_, b.rect, windowColour);
    SetWindowTextA(b.box.Handle(), b.name);
    b.box.SetPicture(bitmaps_.Get(b.normal));
    PictureBox* box = &b.box;
    // The ids are copied into the lambdas because the Button array is local to this function.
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

  // Every child made through this helper is visible. The information lists call CreatePanelChild
  // without WS_VISIBLE, so they start hidden.
  auto child = [this](DWORD exStyle, const char* windowClass, const char* name, DWORD style,
                      const units::TwipsRect& rect) {
    return CreatePanelChild(exStyle, windowClass, name, WS_VISIBLE | style, rect);
  };
  // Created front to back: a new child window goes below its elder siblings.
  // The information lists are built when first shown, below everything else.
  infoRects_ = {units::TwipsRect{4300, 1500, 900, 600},
                {4680, 6720, 735, 285},
                {8300, 1500, 900, 600},
                {3300, 1500, 900, 600},
                {5300, 1500, 900, 600},
                {6300, 1500, 900, 600},
                {7300, 1500, 900, 600}};
  // The separator bars take the mouse (SS_NOTIFY) so that it never reaches
  // the panel through them: no picture resets and no drag there.
  frameBrush_.reset(CreateSolidBrush(kStatusColour));  // the separator bars' grey
  // Two bars span the panel, each 135 twips high: one under the header at 960 twips and one above
  // the buttons at 7920 twips.
  frames_[0] = child(0, "STATIC", "", WS_BORDER | SS_NOTIFY, {0, 960, 12855, 135});   // Frame2(2)
  frames_[1] = child(0, "STATIC", "", WS_BORDER | SS_NOTIFY, {0, 7920, 12855, 135});  // Frame2(0)
  // The tree sits left of the page rectangle and shares its height of 6855 twips.
  treeView1_ =
      child(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "TreeView1",
            WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, {0, 1080, 2955, 6855});
  // The page lists get the panel as their parent and the shared list font.
  pages_.Init(picBase_, listFont_.get());
}

HWND MainWindow::CreatePanelChild(DWORD exStyle, const char* windowClass, const char* name,
                                  DWORD style, const units::TwipsRect& rect) {
  // The rectangle is in twips; window creation takes pixels, with the width and height taken from
  // the converted corners.
  const RECT area = win32::Pixels(rect);
  HWND window = CreateWindowExA(exStyle, windowClass, name, WS_CHILD | style, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, picBase_, nullptr,
                                win32::Instance(), nullptr);
  // FALSE skips a redraw, since the window has only just been made.
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
  return window;
}

HWND MainWindow::InfoListWindow(InfoList which) {
  const auto index = static_cast<std::size_t>(which);
  // Built once; later calls answer the same window, so the fill callers run on a list that already
  // exists.
  if (infoLists_[index]) return infoLists_[index];
  const InfoListDesign& design = kInfoLists[index];
  // LstFake is a plain list box with no columns and no tip.
  if (which == InfoList::kLstFake) {
    infoLists_[index] = CreatePanelChild(0, "LISTBOX", design.name,
                                         WS_BORDER | LBS_NOINTEGRALHEIGHT, infoRects_[index]);
    return infoLists_[index];
  }
  HWND list = CreatePanelChild(WS_EX_CLIENTEDGE, WC_LISTVIEWA, design.name,
                               design.style | LVS_SHOWSELALWAYS | WS_TABSTOP, infoRects_[index]);
  infoLists_[index] = list;
  // A list with no second column, such as the icon view, gets neither columns nor a tip.
  if (design.secondColumn == 0) return list;
  const info::InfoColumn columns[] = {{"Application Name", 5000},
                                      {"Uninstall Path", design.secondColumn}};
  info::SetColumns(list, columns);
  // The tip covers the whole list. Tips() builds the tips window here if no mouse move has built
  // it yet.
  AddTip(Tips(), list, 0, nullptr, kInfoListTip);
  return list;
}

void MainWindow::CreatePanelItems() {
  panelItems_.paintBackground = [](HDC dc, const RECT& client) {
    // A brush is made and freed on every paint.
    win32::UniqueBrush brush(CreateSolidBrush(kPanelColour));
    FillRect(dc, &client, brush.get());
  };
  panelItems_.onMouseMove = [this] { ResetButtons(); };
  panelItems_.onMouseDown = [this] { DragWindow(); };

  for (const LabelDesign& design : PanelLabels()) {
    LabelItem& label = AddLabel(panelItems_, design);
    if (label.name == "lblUser") lblUser_ = &label;
    if (label.name == "lblCheckedHDSPACE") lblCheckedHDSPACE_ = &label;
  }
  panelItems_.Add<ImageItem>("Image5", {240, 150, 480, 480}).SetIcon(icon_, 32);
  // The footer starts 480 twips left of the panel and runs past its right edge, so its picture is
  // clipped on both sides.
  image4_ = &panelItems_.Add<ImageItem>("Image4", {-480, 8040, 13890, 1185});
  image4_->SetPicture(bitmaps_.Get(IDB_BLACK_FOOTER));
  // Over the footer only the buttons reset, as over the bare panel.
  image4_->onMouseMove = [this] { ResetButtons(); };
  image3_ = &panelItems_.Add<ImageItem>("Image3", {0, 0, 13890, 1035});
  image3_->SetPicture(bitmaps_.Get(IDB_DESIGN_HEADER));
  image3_->enabled = false;  // the pointer passes through to the panel: it drags the window
  // The form's title picture starts as the design's; a theme can replace it later.
  formPicture_ = bitmaps_.Get(IDB_DESIGN_TITLE);
}

void MainWindow::PlaceInfoList(InfoList list, const units::TwipsRect& rect) {
  const auto index = static_cast<std::size_t>(list);
  // The rectangle is kept even for a list that is not built yet, so InfoListWindow creates the
  // list in place.
  infoRects_[index] = rect;
  const RECT area = win32::Pixels(rect);
  if (!infoLists_[index]) return;  // placed when it is built
  // TRUE repaints the list at its new place.
  MoveWindow(infoLists_[index], area.left, area.top, area.right - area.left, area.bottom - area.top,
             TRUE);
}

}  // namespace shell
