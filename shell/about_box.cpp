/*
 * Builds the about window from a twip layout: labels, two grey rules, three link boxes and a
 * picture OK button. LinkBox paints its own text and uses mouse capture to notice the pointer
 * entering and leaving, switching between red and blue. AboutWindow fills its controls in
 * Form_Load, widens labels to their measured text, and forgets its handle on WM_NCDESTROY so
 * AboutBox::Show builds a new window after a close.
 */
#include "shell/about_box.h"

#include <windowsx.h>

#include "dranwick_version.h"  // made by CMake from the project version
#include "resources/resource_ids.h"
#include "services/win32_window.h"
#include "shell/apply_notice.h"
#include "shell/registered_owner.h"
#include "shell/shell_open.h"
#include "shell/web_addresses.h"

namespace shell {
namespace {

constexpr const char* kAboutClass = "DranwickAbout";
constexpr const char* kLinkClass = "DranwickLink";
constexpr COLORREF kBackground = RGB(224, 224, 224);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Widens a label to its text in the font it has, where the design gave it
// too little room; answers its right edge in its parent's client pixels.
int FitToText(HWND label) {
  const SIZE extent = win32::TextExtent(label);
  const RECT area = win32::RectInParent(label);
  // Example: text measuring 95 pixels in an 89-pixel label widens it to 95, keeping its left edge,
  // and answers left plus 95.
  if (extent.cx <= area.right - area.left) return area.right;
  SetWindowPos(label, nullptr, 0, 0, extent.cx, area.bottom - area.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return area.left + extent.cx;
}

}  // namespace

// --- LinkBox ---------------------------------------------------------------------

void LinkBox::Create(HWND parent, const char* name, const units::TwipsRect& rect,
                     std::string text) {
  // Messages sent while CreateWindowExA runs go to the default procedure, since window_ holds the
  // handle only once it returns.
  win32::RegisterWindowClass(kLinkClass,
                             win32::ServedWindowProc<&LinkBox::window_, &LinkBox::OnMessage>);
  text_ = std::move(text);
  plainFont_ = win32::MakeFont("Verdana", 8.25, true, false);
  underlinedFont_ = win32::MakeFont("Verdana", 8.25, true, true);
  const RECT area = win32::Pixels(rect);
  window_.reset(CreateWindowExA(0, kLinkClass, name, WS_CHILD | WS_VISIBLE, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, parent, nullptr,
                                win32::Instance(), this));
}

void LinkBox::Print(COLORREF colour) {
  // The font's underline is read now, so a later SetUnderline waits for the next Print.
  shownColour_ = colour;
  shownUnderline_ = underline_;
  InvalidateRect(window_.get(), nullptr, TRUE);
  UpdateWindow(window_.get());
}

void LinkBox::SetUnderline(bool underline) { underline_ = underline; }

// The font's underline is switched only after each print, so every change
// shows on the print that follows it.
void LinkBox::OnMouseMove(POINT point) {
  HWND window = window_.get();
  // On the first move over the box, capture keeps move messages coming after the pointer leaves,
  // so the exit below can be seen.
  if (GetCapture() != window) {
    SetCapture(window);
    // Entering prints red with the underline chosen at the last exit: the first hover shows plain
    // red text, later hovers red underlined text.
    Print(kRed);
    SetUnderline(false);
  }
  RECT client;
  GetClientRect(window, &client);
  // Edges count as outside: with a 249-pixel-wide client, an x of 0 or 249 ends the hover.
  const bool outside =
      point.x <= 0 || point.x >= client.right || point.y <= 0 || point.y >= client.bottom;
  if (outside && GetCapture() == window) {
    ReleaseCapture();
    Print(kBlue);
    SetUnderline(true);
  }
}

LRESULT LinkBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_.get();
  switch (message) {
    case WM_ERASEBKGND:
      // The background is skipped here because WM_PAINT fills the whole client area first.
      return 1;
    case WM_PAINT: {
      win32::PaintScope paint(window);
      RECT client;
      GetClientRect(window, &client);
      win32::UniqueBrush brush(CreateSolidBrush(kBackground));
      FillRect(paint.Dc(), &client, brush.get());
      win32::SelectIn font(paint.Dc(), shownUnderline_ ? underlinedFont_.get() : plainFont_.get());
      SetBkMode(paint.Dc(), TRANSPARENT);
      SetTextColor(paint.Dc(), shownColour_);
      TextOutA(paint.Dc(), 0, 0, text_.c_str(), static_cast<int>(text_.size()));
      return 0;
    }
    case WM_MOUSEMOVE:
      OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP: {
      RECT client;
      GetClientRect(window, &client);
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (PtInRect(&client, point) && onClick) onClick();
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// --- AboutWindow -----------------------------------------------------------------

AboutWindow::AboutWindow(BitmapCache& bitmaps, reg::clsRegistry& registry)
    : bitmaps_(bitmaps), registry_(registry) {
  win32::RegisterWindowClass(
      kAboutClass, win32::ServedWindowProc<&AboutWindow::window_, &AboutWindow::OnMessage>);
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
  // 426 by 277 is the client size; AdjustWindowRectEx grows it to the outer frame for this style.
  RECT frame{0, 0, 426, 277};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Centres the frame: on a 1920-pixel screen a 440-pixel frame starts at x 740.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  window_ = CreateWindowExA(kExStyle, kAboutClass, "About Velquist", kStyle, x, y, width, height,
                            nullptr, nullptr, win32::Instance(), this);
  // When creation fails window_ stays null, no controls are built, and Show tries again on its
  // next call.
  if (!window_) return;
  Form_Load();
  ShowWindow(window_, SW_SHOW);
}

AboutWindow::~AboutWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void AboutWindow::Form_Load() {
  HBITMAP banner = bitmaps_.Get(IDB_ABOUT_BANNER);
  items_.paintBackground = [banner](HDC dc, const RECT& client) {
    win32::UniqueBrush brush(CreateSolidBrush(kBackground));
    FillRect(dc, &client, brush.get());
    win32::DrawBitmap(dc, banner, 0, 0);
  };
  // A move the container receives puts the OK button back to its normal face, ending its hover
  // look.
  items_.onMouseMove = [this] { cmdOK_.SetPicture(bitmaps_.Get(IDB_OK_NORMAL)); };

  // Labels are static windows that take the mouse, so a move over one leaves
  // the OK button's face as it is.
  // A label's control id is the number in its name.
  auto label = [this](int id, units::TwipsRect rect, const char* caption, double points) {
    // Example: {240, 1560, 2295, 255} becomes left 16, top 104, width 153 and height 17 pixels.
    const RECT area = win32::Pixels(rect);
    HWND item = CreateWindowExA(
        0, "STATIC", caption, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP,
        area.left, area.top, area.right - area.left, area.bottom - area.top, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), win32::Instance(), nullptr);
    // Each label gets its own font, kept in fonts_ for the window's lifetime, since WM_SETFONT
    // does not take ownership.
    fonts_.push_back(win32::MakeFont("Times New Roman", points));
    SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.back().get()), FALSE);
    return item;
  };
  HWND label1 = label(1, {240, 1560, 2295, 255}, "Marquent", 9);
  HWND label2 = label(2, {240, 1800, 1095, 255}, "Version: " DRANWICK_VERSION_TEXT, 9);
  HWND label4 = label(4, {240, 2760, 1335, 255}, "Registered User:  ", 9);
  label8_ = label(8, {1560, 2760, 2775, 255}, "", 8.25);
  // A grey rule from 16 to 408 pixels across at y 160; the next one lies at y 208.
  items_.AddLine({units::Px(240), units::Px(2400)}, {units::Px(6120), units::Px(2400)},
                 RGB(128, 128, 128));
  items_.AddLine({units::Px(240), units::Px(3120)}, {units::Px(6120), units::Px(3120)},
                 RGB(128, 128, 128));

  links_[0].Create(window_, "Picture1", {240, 3360, 3735, 255}, web::kMakerHome);
  links_[1].Create(window_, "Picture2", {240, 3720, 4095, 255}, web::kMakerSupportText);
  links_[2].Create(window_, "Picture3", {240, 2520, 3735, 255}, "End-User License Aggrement");
  links_[0].onClick = [this] { OpenWebLink(links_[0], web::kMakerHome); };
  links_[1].onClick = [this] { OpenWebLink(links_[1], web::kMakerSupport); };
  links_[2].onClick = [this] {
    links_[2].SetUnderline(false);
    links_[2].Print(kBlue);
    OpenWithShell(window_, "Open", ProgramFolder() + "\\License.txt", "C:\\", SW_SHOWNORMAL);
  };

  cmdOK_.Create(window_, {5160, 3480, 975, 400}, kBackground);
  SetWindowTextA(cmdOK_.Handle(), "cmdOK");
  cmdOK_.SetPicture(bitmaps_.Get(IDB_OK_NORMAL));
  cmdOK_.onMouseMove = [this] { cmdOK_.SetPicture(bitmaps_.Get(IDB_OK_HOVER)); };
  cmdOK_.onMouseDown = [this] { cmdOK_.SetPicture(bitmaps_.Get(IDB_OK_PRESSED)); };
  // Destroying the window leads to WM_NCDESTROY, which clears window_, so the next Show builds
  // anew.
  cmdOK_.onClick = [this] { DestroyWindow(window_); };

  // The owner text must be set before the label is measured below.
  SetWindowTextA(label8_, RegisteredOwner(registry_).c_str());
  FitToText(label1);
  FitToText(label2);
  // The owner follows its caption wherever the caption now ends.
  const RECT owner = win32::RectInParent(label8_);
  // Example: the caption starts at 16; if its text measures 95 it ends at 111, past the owner's
  // 104, so the owner moves right to 111.
  if (const int captionEnd = FitToText(label4); captionEnd > owner.left)
    SetWindowPos(label8_, nullptr, captionEnd, owner.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  FitToText(label8_);
  for (LinkBox& link : links_) link.Print(kBlue);
}

void AboutWindow::OpenWebLink(LinkBox& box, const char* target) {
  if (!OpenWithShell(window_, "open", target, nullptr, SW_SHOWMAXIMIZED))
    MessageBoxA(window_, "There was an error when trying to open a default browser", kProductTitle,
                MB_OK | MB_ICONEXCLAMATION);
  box.SetUnderline(false);
  box.Print(kBlue);
}

LRESULT AboutWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  // The container goes first; a message it handles answers 0 and goes no further.
  if (items_.HandleMessage(window, message, wParam, lParam)) return 0;
  if (message == WM_CTLCOLORSTATIC) {
    SetBkColor(reinterpret_cast<HDC>(wParam), kBackground);
    // The brush lives as long as this object, so the label may keep using it; SetBkColor gives the
    // text's own background the same grey.
    return reinterpret_cast<LRESULT>(background_.get());
  }
  if (message == WM_NCDESTROY) {
    // Unhooking the object first sends later messages to the default procedure, and the null
    // handle tells AboutBox::Show the window is gone.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    window_ = nullptr;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void AboutBox::Show() {
  // A live window is only brought to the front; otherwise the old object is replaced, and its
  // destructor, finding no handle, destroys nothing.
  if (window_ && window_->Handle()) {
    SetForegroundWindow(window_->Handle());
    return;
  }
  window_ = std::make_unique<AboutWindow>(bitmaps_, registry_);
}

}  // namespace shell
