/*
 * Drives one running copy of the program from outside and judges it by its windows and screen
 * pixels. The constructor waits for any earlier copy to release the single-instance mutex, starts
 * the process and polls for its main form. The panel found inside that form is the parent that
 * Button, Tree and List search, so they return null when it was not found. Commands wait until the
 * target really takes a click at its point, click with the real mouse, then wait for the visible
 * effect. The destructor ends the program as a user would before falling back to WM_CLOSE and
 * termination. The free functions compare colour means or shares of screen captures with an
 * expected theme or face, retrying until a timeout.
 */
#include "e2e/dranwick_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "services/token_elevation.h"
#include "services/win32_handles.h"

namespace e2e {
namespace {

// FindWindowExA matches both class and caption, so each window is found by the pair.
constexpr const char* kFormClass = "DranwickSystem";
constexpr const char* kFormText = "Form1";
constexpr const char* kPanelClass = "DranwickPanel";
constexpr const char* kPanelText = "PicBase";
constexpr const char* kButtonClass = "DranwickPictureBox";
constexpr const char* kAboutClass = "DranwickAbout";
constexpr const char* kTreeText = "TreeView1";
constexpr const char* kProductTitle = "Dranwick";
// The mutex a running copy holds; a copy started while it is held ends at once.
constexpr const char* kInstanceMutex = "Dranwick.SingleInstance";
// The pages' and information views' lists; one view is a plain list box.
constexpr const char* kListClasses[] = {WC_LISTVIEWA, "ListBox"};
// How long ShowsLook, ShowsFace and CloseSpotLit retry a colour check before reporting the last
// thing they saw.
constexpr DWORD kLookTimeoutMs = 5000;

// Formats a share in 0..1 as a whole percentage: 0.034 gives "3%" and 0.5 gives "50%".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", share * 100.0);
  return text;
}

// Used only in failure messages; "?" covers a value outside the enum.
const char* Name(Look look) {
  switch (look) {
    case Look::kBlue:
      return "Blue";
    case Look::kBlack:
      return "Black";
    case Look::kWhite:
      return "White";
    case Look::kDesign:
      return "design";
  }
  return "?";
}

const char* Name(Face face) {
  switch (face) {
    case Face::kNormal:
      return "normal (light blue)";
    case Face::kHover:
      return "hover (yellow)";
    case Face::kPressed:
      return "pressed (orange)";
    case Face::kUnknown:
      return "unknown";
  }
  return "?";
}

// The mean colours of the three themed pictures where no label covers them.
struct Bands {
  Rgb header, title, footer;

  std::string Describe() const {
    return "header " + e2e::Describe(header) + ", title strip " + e2e::Describe(title) +
           ", footer " + e2e::Describe(footer);
  }
};

// One capture of the whole form serves all three means, so they come from the same moment.
Bands MeasureBands(const Dranwick& app) {
  const ScreenCapture shot(ScreenRect(app.Form()));
  return {shot.Mean(app.HeaderBand()), shot.Mean(app.TitleStrip()), shot.Mean(app.FooterBand())};
}

// Only the combination tells the looks apart: White and the design look share a near-white header
// and a grey title strip, and differ only in the footer.
bool Matches(const Bands& s, Look look) {
  switch (look) {
    case Look::kBlue:
      return IsBlueTint(s.header) && IsBlueTint(s.title) && IsBlueTint(s.footer);
    case Look::kBlack:
      return IsNeutralGrey(s.header) && IsNeutralGrey(s.title) && IsNeutralGrey(s.footer);
    case Look::kWhite:
      return IsNearWhite(s.header) && IsNeutralGrey(s.title) && IsNearWhite(s.footer);
    case Look::kDesign:  // white header, grey title strip, and the Black theme's footer
      return IsNearWhite(s.header) && IsNeutralGrey(s.title) && IsNeutralGrey(s.footer);
  }
  return false;
}

// Whether a running copy, perhaps one still ending, holds the program's mutex.
bool CopyRuns() {
  // OpenMutexA succeeds only while some handle to the named mutex is still open. The handle is
  // closed at once so this check never keeps the mutex alive itself.
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, kInstanceMutex);
  if (!mutex) return false;
  CloseHandle(mutex);
  return true;
}

// Whether a click at `screen` reaches `target` now: its window takes input (no
// modal message is open over it) and no other window covers the point.
bool Reaches(HWND form, HWND target, POINT screen) {
  // While a modal box is open the form is disabled. WindowFromPoint gives the topmost window at
  // the point, so a tooltip or popup over it also makes this false.
  return IsWindowEnabled(form) && IsWindowVisible(target) && WindowFromPoint(screen) == target;
}

// Only for failure text, such as the class and quoted caption of whatever covers a button.
std::string Described(HWND window) {
  if (!window) return "no window";
  return ClassOf(window) + " \"" + TextOf(window) + "\"";
}

}  // namespace

// Deleting the whole settings tree drops every value a previous test stored. The nested marker key
// is created too, since the start-up test expects both keys after a first start.
void SeedTheme(const char* name) {
  DeleteTree(kSettingsKey);
  CreateKey(kThemeMarkerKey);
  SetString(kThemeKey, "Theme", name);
}

// --- Dranwick ---------------------------------------------------------------------

Dranwick::Dranwick(std::optional<WORD> showCommand)
    : earlierCopyEnded_(WaitUntil([] { return !CopyRuns(); }, kStepTimeoutMs)),
      process_(ProgramPath(), showCommand) {
  // Members initialise in declaration order, and earlierCopyEnded_ comes before process_, so the
  // wait for the mutex finishes before the new copy launches. A copy launched while the mutex is
  // held would end at once.
  if (!process_.Started()) {
    why_ = "Dranwick.exe did not start";
    return;
  }
  HWND form = nullptr;
  // The poll also stops when the process ends, so a start-up crash is reported at once with its
  // exit code instead of after the full timeout.
  const bool shown = WaitUntil(
      [&] {
        form = TopWindow(process_.Id(), kFormClass, kFormText);
        return form != nullptr || !process_.Running();
      },
      kStepTimeoutMs);
  if (!form) {
    why_ = !shown ? "its main window did not show within " + std::to_string(kStepTimeoutMs) + " ms"
                  : "it ended with code " + std::to_string(process_.ExitCode()) +
                        " before its main window showed";
    // A held mutex explains the end, because a second copy quits without a window.
    if (!earlierCopyEnded_) why_ += ", while an earlier copy still ran";
    return;
  }
  // May be null; Button, Tree, List and the area helpers then give null or meaningless places.
  panel_ = FindWindowExA(form, nullptr, kPanelClass, kPanelText);
  form_ = form;
  RoundTrip(form_);  // start-up done, first paint queued
}

Dranwick::~Dranwick() {
  if (!process_.Running()) return;
  // An open menu would take the click meant for the close spot.
  if (VisiblePopupMenu()) PressKeys({VK_ESCAPE, VK_ESCAPE});
  bool agreed = false;  // to the exit question: then the program ends of itself
  // The user's way is tried only when the form shows and no dialog (#32770) is already open, since
  // a modal box would block the click.
  if (form_ && IsWindowVisible(form_) && !TopWindow(Id(), "#32770")) {
    ClickCloseSpot();
    if (const auto box = WaitForMessageBox("Confirmation", kStepTimeoutMs))
      agreed = box->Press("&Yes");
  }
  // After Yes the program is given the full step timeout; otherwise 3 s before WM_CLOSE is posted.
  if (!process_.WaitForExit(agreed ? kStepTimeoutMs : 3000) && form_ && IsWindow(form_)) {
    PostMessageA(form_, WM_CLOSE, 0, 0);
    process_.WaitForExit(3000);
  }
  process_.Terminate();  // waits until it has ended, so the next copy may start
  ParkPointer();
}

HWND Dranwick::Button(const char* name) const {
  return panel_ ? FindWindowExA(panel_, nullptr, kButtonClass, name) : nullptr;
}

HWND Dranwick::Tree() const {
  return panel_ ? FindWindowExA(panel_, nullptr, WC_TREEVIEWA, kTreeText) : nullptr;
}

// Returns the first match in kListClasses order. Null when there is no panel or no child has that
// name.
HWND Dranwick::List(const char* name) const {
  if (!panel_) return nullptr;
  for (const char* listClass : kListClasses)
    if (HWND list = FindWindowExA(panel_, nullptr, listClass, name)) return list;
  return nullptr;
}

// List views come before list boxes in the result, which ShowsAlone compares as a vector.
std::vector<std::string> Dranwick::ShownLists() const {
  std::vector<std::string> names;
  for (const char* listClass : kListClasses)
    for (HWND list : Descendants(panel_, listClass))
      if (IsWindowVisible(list)) names.push_back(TextOf(list));
  return names;
}

bool Dranwick::ClickTreeNode(const std::vector<const char*>& path) const {
  HWND tree = Tree();
  HTREEITEM node = TreeItem(tree, path);
  const std::optional<POINT> label = TreeLabelPoint(tree, node);
  if (!label) return false;
  const POINT screen = ClientToScreenPoint(tree, label->x, label->y);
  // Waiting for Reaches keeps a message box or an overlapping window from swallowing the click.
  if (!WaitUntil([&] { return Reaches(form_, tree, screen); }, kStepTimeoutMs)) return false;
  ClickAt(screen);
  // The tree selects the node after it has told the program of the click.
  return WaitUntil([&] { return TreeSelection(tree) == node; }, kStepTimeoutMs) && RoundTrip(tree);
}

bool Dranwick::ClickTreeButton(const std::vector<const char*>& path) const {
  HWND tree = Tree();
  HTREEITEM node = TreeItem(tree, path);
  const std::optional<POINT> button = TreeButtonPoint(tree, node);
  if (!button) return false;
  // The state is read before the click, so success means it flipped either way.
  const bool expanded = TreeExpanded(tree, node);
  const POINT screen = ClientToScreenPoint(tree, button->x, button->y);
  if (!WaitUntil([&] { return Reaches(form_, tree, screen); }, kStepTimeoutMs)) return false;
  ClickAt(screen);
  return WaitUntil([&] { return TreeExpanded(tree, node) != expanded; }, kStepTimeoutMs) &&
         RoundTrip(tree);
}

std::optional<Dranwick::Notice> Dranwick::Apply(std::string* why) const {
  // Returns std::nullopt_t, which converts to the empty optional<Notice> at each return fail(...).
  const auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
  };
  HWND apply = Button("cmdApply");
  const POINT centre = CentreOf(apply);
  if (!WaitUntil([&] { return Reaches(form_, apply, centre); }, kStepTimeoutMs))
    return fail("the Apply button did not take clicks within " + std::to_string(kStepTimeoutMs) +
                " ms: " + Described(WindowFromPoint(centre)) + " lies under its centre" +
                (IsWindowEnabled(form_) ? "" : ", the window is disabled"));
  ClickAt(centre);
  const auto box = WaitForMessageBox(kProductTitle, kStepTimeoutMs);
  if (!box)
    return fail(std::string("no notice within ") + std::to_string(kStepTimeoutMs) + " ms" +
                (process_.Running() ? "" : ", the program has ended"));
  // Text and icon are read before OK is pressed, because the box is gone afterwards.
  const std::string text = box->Message();
  const std::optional<bool> warning = box->ShowsWarningIcon();
  if (!box->Press("OK")) return fail("the notice did not close when OK was pressed");
  // Checked only after the box has closed, so an unpainted icon still leaves no box open.
  if (!warning) return fail("the notice's icon was not painted");
  return Notice{text, *warning};
}

// A picture the executable lacks gives a zero-size area at the corner.
RECT Dranwick::SpotArea(POINT corner, int picture) const {
  const SIZE size = PictureSize(picture).value_or(SIZE{0, 0});
  return FormArea(corner.x, corner.y, corner.x + size.cx, corner.y + size.cy);
}

std::vector<HWND> Dranwick::SeparatorBars() const {
  std::vector<HWND> bars;
  for (HWND child : Descendants(panel_, "Static"))
    if (GetParent(child) == panel_ && TextOf(child).empty()) bars.push_back(child);
  std::sort(bars.begin(), bars.end(),
            [](HWND a, HWND b) { return ScreenRect(a).top < ScreenRect(b).top; });
  return bars;
}

std::optional<Dranwick::Tip> Dranwick::TipAt(POINT client) const {
  // TTM_HITTESTA reads and writes a structure at an address in the tooltip's own process. The
  // question is therefore copied into memory there, the message is sent, and the answer is read
  // back from the same place. The first tooltip window that reports a hit wins.
  for (HWND tips : TopWindows(process_.Id(), TOOLTIPS_CLASSA, nullptr, false)) {
    TTHITTESTINFOA question{};
    question.hwnd = form_;
    question.pt = client;
    question.ti.cbSize = sizeof question.ti;
    const RemoteMemory remote(tips, sizeof question);
    if (!remote.Write(&question, sizeof question)) continue;
    if (!Ask(tips, TTM_HITTESTA, 0, remote.At())) continue;
    TTHITTESTINFOA answer{};
    if (remote.Read(&answer, sizeof answer))
      return Tip{answer.ti.uId, ToolTipText(tips, form_, answer.ti.uId)};
  }
  return std::nullopt;
}

std::string Dranwick::ShownTip() const {
  // Returns the first tooltip of the process whose window text is not empty.
  for (HWND tips : TopWindows(process_.Id(), TOOLTIPS_CLASSA))
    if (std::string text = TextOf(tips); !text.empty()) return text;
  return {};
}

RECT Dranwick::FormArea(int left, int top, int right, int bottom) const {
  const POINT from = FormPoint(left, top), to = FormPoint(right, bottom);
  return {from.x, from.y, to.x, to.y};
}

RECT Dranwick::PanelArea(int left, int top, int right, int bottom) const {
  const POINT from = PanelPoint(left, top), to = PanelPoint(right, bottom);
  return {from.x, from.y, to.x, to.y};
}

// Posted in the shape the shell uses: icon id 1 in wParam and the mouse message in lParam.
void Dranwick::PostTrayCallback(UINT mouseMessage) const {
  PostMessageA(form_, kTrayCallback, 1, static_cast<LPARAM>(mouseMessage));
}

bool Dranwick::ChooseFromMenu(std::initializer_list<WORD> keys) const {
  // Each wait has its own 5 s limit, one for the menu to appear and one for it to close.
  if (!WaitUntil([] { return VisiblePopupMenu() != nullptr; }, 5000)) return false;
  PressKeys(keys);
  return WaitUntil([] { return VisiblePopupMenu() == nullptr; }, 5000);
}

std::optional<MessageBoxWindow> Dranwick::WaitForMessageBox(const char* title,
                                                            DWORD timeoutMs) const {
  return e2e::WaitForMessageBox(process_.Id(), title, timeoutMs);
}

bool Dranwick::RunsElevated() const {
  // A process that cannot be opened counts as not elevated.
  const win32::UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, Id()));
  return process && win32::ProcessIsElevated(process.get());
}

std::vector<HWND> Dranwick::AboutBoxes() const {
  return TopWindows(process_.Id(), kAboutClass, "About Velquist");
}

HWND Dranwick::OpenAboutBox() const {
  ClickButton("cmdHelp");
  // Home, Down, Return picks the menu's second item. An about box that is already open is found
  // and returned again.
  if (!ChooseFromMenu({VK_HOME, VK_DOWN, VK_RETURN})) return nullptr;  // About Product
  HWND about = nullptr;
  WaitUntil([&] {
    const std::vector<HWND> boxes = AboutBoxes();
    about = boxes.empty() ? nullptr : boxes.front();
    return about != nullptr;
  });
  return about;
}

// --- How it looks -----------------------------------------------------------------

std::optional<SIZE> PictureSize(int number) {
  // Loaded only as data and resources, so none of its code runs. The module is freed on every
  // call.
  HMODULE module = LoadLibraryExA(ProgramPath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return std::nullopt;
  std::optional<SIZE> size;
  // A bitmap resource is a BITMAPINFOHEADER and its pixels.
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(number), MAKEINTRESOURCEA(2)))
    if (const auto* header =
            static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found))))
      size = SIZE{header->biWidth, std::abs(header->biHeight)};
  FreeLibrary(module);
  return size;
}

::testing::AssertionResult ShowsLook(const Dranwick& app, Look look) {
  // seen is kept from the last poll, so a failure reports what was actually measured.
  Bands seen{};
  if (WaitUntil([&] { return Matches(seen = MeasureBands(app), look); }, kLookTimeoutMs))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected the " << Name(look) << " look, saw " << seen.Describe();
}

Face FaceOf(HWND button) {
  const RECT area = ScreenRect(button);
  const ScreenCapture shot(area);
  const double normal = shot.Share(area, IsLightBlue);
  const double hover = shot.Share(area, IsYellow);
  const double pressed = shot.Share(area, IsOrange);
  constexpr double kEnough = 0.10;
  // Each face needs at least a 10% share and must beat the later ones. Normal 0.25 and hover 0.20
  // give kNormal; normal 0.20 and hover 0.20 give kHover, because the tie fails the strict
  // comparison.
  if (normal >= kEnough && normal > hover && normal > pressed) return Face::kNormal;
  if (hover >= kEnough && hover > pressed) return Face::kHover;
  if (pressed >= kEnough) return Face::kPressed;
  return Face::kUnknown;
}

::testing::AssertionResult ShowsFace(HWND button, Face face) {
  Face seen = Face::kUnknown;
  if (WaitUntil([&] { return (seen = FaceOf(button)) == face; }, kLookTimeoutMs))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << TextOf(button) << " shows " << Name(seen) << ", expected " << Name(face);
}

::testing::AssertionResult CloseSpotLit(const Dranwick& app, bool lit) {
  double bright = 0, dark = 0;
  const auto matches = [&] {
    // Re-read on every poll because the spot is converted from client to screen pixels each time
    // and follows a moved window. A 3% share is enough for the thin cross.
    const RECT spot = app.CloseSpot();
    const ScreenCapture shot(spot);
    bright = shot.Share(spot, IsBrightRed);
    dark = shot.Share(spot, IsDarkRed);
    constexpr double kEnough = 0.03;
    return lit ? bright >= kEnough && bright > dark : dark >= kEnough && dark > bright;
  };
  if (WaitUntil(matches, kLookTimeoutMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "close spot expected " << (lit ? "bright" : "dark") << " red, saw bright red "
         << Percent(bright) << ", dark red " << Percent(dark);
}

}  // namespace e2e
