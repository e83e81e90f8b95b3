// End-to-end: the real Dranwick.exe, started afresh by every test, driven
// with the mouse and keyboard like a user and checked by its windows, the
// registry and the colours on the screen.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/dranwick_app.h"
#include "e2e/e2e_support.h"
#include "resources/resource_ids.h"
#include "services/win32_handles.h"

namespace e2e {
namespace {

constexpr const char* kExitQuestion = "Are you sure you want to exit?";
constexpr const char* kApplyNotice = "Please logoff or restart PC to take effect.";
constexpr const char* kTrayTip = "Dranwick";
constexpr const char* kSoundKey = "Control Panel\\Sound";

// The page area in the panel's client pixels: 2945 and 1075 twips from its
// corner, 6855 twips high, as wide as the form less 3005 twips.
constexpr RECT kPageArea{196, 72, 196 + 659, 72 + 457};
constexpr LONG kPagePlay = 1;  // pixels either way, for rounding twips

constexpr const char* kEnvironmentKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The Hardware page (LstHome(0)) row by row: the value each tweak reads, and
// what its on and off lists store there.
struct HardwareRow {
  const char* caption;
  RegistryValue value;
  ValueData on, off;
};

const std::vector<HardwareRow>& HardwareRows() {
  static const std::vector<HardwareRow> rows{
      {"Disable Universal Plug and Play Services",
       {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\upnphost", "Start"},
       Dword(4),
       Dword(3)},
      {"Show Detailed Information in Device Manager",
       {HKEY_LOCAL_MACHINE, kEnvironmentKey, "DEVMGR_SHOW_DETAILS"},
       Text("1"),
       Text("0")},
      {"Remove the Eject Option from the Start Menu ",
       {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\IDConfigDB\\CurrentDockInfo",
        "EjectableDocks"},
       Dword(0),
       Dword(1)},
      {"Show All Hidden Devices in Device Manager",
       {HKEY_LOCAL_MACHINE, kEnvironmentKey, "DEVMGR_SHOW_NONPRESENT_DEVICES"},
       Text("1"),
       Text("0")},
      {"Disable PC Card Removal Warnings",
       {HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\SysTray",
        "PCMCIAFlags"},
       Dword(0),
       Dword(1)},
      {"Disable PC Speaker Beeping on Errors",
       {HKEY_CURRENT_USER, kSoundKey, "Beep"},
       Text("No"),
       Text("yes")},
      {"Power the Computer Off After Shutdown",
       {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon",
        "PowerdownAfterShutdown"},
       Text("1"),
       Text("0")},
  };
  return rows;
}

// Keeps every value of the Hardware page for one scope and starts each at its off data.
void StartHardwareOff(ScopedValues& kept) {
  for (const HardwareRow& row : HardwareRows()) kept.Set(row.value, row.off);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return "{" + text + "}";
}

std::string Describe(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%ld, %ld) %ld x %ld", r.left, r.top, r.right - r.left,
                r.bottom - r.top);
  return text;
}

// Waits until `name` is the only list of the panel that shows, then checks
// that it fills the page area.
::testing::AssertionResult ShowsAlone(const Dranwick& app, const char* name) {
  std::vector<std::string> shown;
  if (!WaitUntil([&] { return (shown = app.ShownLists()) == std::vector<std::string>{name}; },
                 5000))
    return ::testing::AssertionFailure() << "shows " << Joined(shown) << ", expected " << name;
  HWND list = app.List(name);
  const RECT place = app.InPanel(list);
  const bool placed = std::abs(place.left - kPageArea.left) <= kPagePlay &&
                      std::abs(place.top - kPageArea.top) <= kPagePlay &&
                      std::abs(place.right - kPageArea.right) <= kPagePlay &&
                      std::abs(place.bottom - kPageArea.bottom) <= kPagePlay;
  if (!placed)
    return ::testing::AssertionFailure()
           << name << " lies at " << Describe(place) << ", expected " << Describe(kPageArea);
  return ::testing::AssertionSuccess();
}

// Whether the list `name` has the keyboard focus.
::testing::AssertionResult HasFocus(const Dranwick& app, const char* name) {
  HWND focus = app.Focus();
  if (focus == app.List(name)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the focus is on " << ClassOf(focus) << " \"" << TextOf(focus) << "\", not on " << name;
}

// The Hardware page's list, once it holds the page's rows.
HWND HardwarePage(const Dranwick& app) {
  HWND list = app.List("LstHome(0)");
  return ListCount(list) == static_cast<int>(HardwareRows().size()) ? list : nullptr;
}

// Sets the tick of every row of a page list from outside.
::testing::AssertionResult TickAll(HWND list, bool ticked) {
  for (int item = 0; item < ListCount(list); ++item)
    if (!SetListTicked(list, item, ticked) || ListTicked(list, item) != ticked)
      return ::testing::AssertionFailure() << "row " << item + 1 << " did not take the tick";
  return ::testing::AssertionSuccess();
}

bool TrayHasIcon() {
  const std::vector<std::string> tips = TrayIconTips();
  return std::find(tips.begin(), tips.end(), kTrayTip) != tips.end();
}

bool StillRunsAndShows(Dranwick& app) {
  return app.process().Running() && RoundTrip(app.Form()) && IsWindowVisible(app.Form());
}

// The size in pixels of a text on one line in a font made as the program
// makes its fonts: its width, and the height of the line.
SIZE TextSize(const std::string& text, const char* face, double points) {
  const win32::WindowDc screen(nullptr);
  const win32::UniqueFont font = win32::MakeFont(face, points);
  const win32::SelectIn chosen(screen.get(), font.get());
  SIZE extent{};
  GetTextExtentPoint32A(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent;
}

// What a one-line panel shows inside its edge: how far right its line's
// text reaches, and how many pixels are drawn below that line.
struct PanelInk {
  int lineEnd = -1;  // the rightmost drawn column of the line; -1: nothing drawn
  int room = 0;      // the width inside the edge
  int drawnBelow = 0;
};

PanelInk ReadPanelInk(const RECT& inside, int lineHeight, Rgb background) {
  const ScreenCapture shot(inside);
  PanelInk ink;
  ink.room = shot.Width();
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const Rgb c = shot.At(x, y);
      if (c.r == background.r && c.g == background.g && c.b == background.b) continue;
      if (y < lineHeight)
        ink.lineEnd = std::max(ink.lineEnd, x);
      else
        ++ink.drawnBelow;
    }
  return ink;
}

// Answers the exit question, checking it on the way.
void AnswerExitQuestion(const Dranwick& app, const char* button) {
  const auto box = app.WaitForMessageBox("Confirmation");
  ASSERT_TRUE(box) << "no exit question";
  EXPECT_EQ(box->Message(), kExitQuestion);
  EXPECT_EQ(box->DefaultButton(), "&No");
  ASSERT_TRUE(box->Press(button));
}

class DranwickE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ParkPointer();
    SeedTheme("Blue");
  }
  void TearDown() override { ParkPointer(); }
};

TEST_F(DranwickE2E, SecondCopyEndsAtOnceWithoutWindow) {
  Dranwick first;
  ASSERT_TRUE(first.Ready()) << first.Why();

  Process second(ProgramPath());
  ASSERT_TRUE(second.Started());
  bool showedWindow = false;
  const bool ended = WaitUntil(
      [&] {
        showedWindow = showedWindow || TopWindow(second.Id(), nullptr) != nullptr ||
                       !TopWindows(second.Id(), "DranwickSystem", nullptr, false).empty();
        return !second.Running();
      },
      5000);
  EXPECT_TRUE(ended);
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_FALSE(showedWindow);

  EXPECT_TRUE(StillRunsAndShows(first));
  EXPECT_EQ(TopWindows(0, "DranwickSystem", nullptr, false).size(), 1u);
}

TEST_F(DranwickE2E, FirstStartStoresBlueAndLaterStartsShowTheStoredTheme) {
  ASSERT_TRUE(DeleteTree(kSettingsKey));
  {
    Dranwick app;
    ASSERT_TRUE(app.Ready()) << app.Why();
    EXPECT_TRUE(KeyExists(kThemeKey));
    EXPECT_TRUE(KeyExists(kThemeMarkerKey));
    EXPECT_EQ(GetString(kThemeKey, "Theme").value_or("<none>"), "Blue");
    EXPECT_TRUE(ShowsLook(app, Look::kBlue));
  }
  ASSERT_TRUE(SetString(kThemeKey, "Theme", "White"));
  {
    Dranwick app;
    ASSERT_TRUE(app.Ready()) << app.Why();
    EXPECT_TRUE(ShowsLook(app, Look::kWhite));
  }
  ASSERT_TRUE(SetString(kThemeKey, "Theme", "blue"));  // names are matched exactly
  {
    Dranwick app;
    ASSERT_TRUE(app.Ready()) << app.Why();
    EXPECT_TRUE(ShowsLook(app, Look::kDesign));
    EXPECT_EQ(GetString(kThemeKey, "Theme").value_or("<none>"), "blue");
  }
}

TEST_F(DranwickE2E, ThemeMenuStoresWhiteAndRepaintsAtOnce) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  EXPECT_TRUE(ShowsLook(app, Look::kBlue));

  app.ClickButton("cmdTheme");
  ASSERT_TRUE(app.ChooseFromMenu({VK_END, VK_RETURN}));  // White Theme, the last item
  EXPECT_TRUE(WaitUntil([] { return GetString(kThemeKey, "Theme") == "White"; }, 5000))
      << "stored: " << GetString(kThemeKey, "Theme").value_or("<none>");
  EXPECT_TRUE(app.process().Running());
  EXPECT_TRUE(ShowsLook(app, Look::kWhite));
}

TEST(DranwickPictures, TheExecutableCarriesEveryNumberedPicture) {
  // The faces, spots, bands and strips the colour checks below look for.
  const int numbers[] = {
      IDB_MINIMIZE_NORMAL,   IDB_APPLY_NORMAL,     IDB_CLOSE_NORMAL,   IDB_HELP_NORMAL,
      IDB_APPLY_HOVER,       IDB_CLOSE_HOVER,      IDB_HELP_HOVER,     IDB_CLOSE_PRESSED,
      IDB_APPLY_PRESSED,     IDB_HELP_PRESSED,     IDB_OK_NORMAL,      IDB_OK_PRESSED,
      IDB_OK_HOVER,          IDB_BLUE_HEADER,      IDB_BLUE_FOOTER,    IDB_BLUE_TITLE,
      IDB_BLACK_HEADER,      IDB_BLACK_FOOTER,     IDB_GREY_TITLE,     IDB_WHITE_HEADER,
      IDB_WHITE_FOOTER,      IDB_THEME_NORMAL,     IDB_THEME_HOVER,    IDB_THEME_PRESSED,
      IDB_CLOSE_SPOT_NORMAL, IDB_CLOSE_SPOT_HOVER, IDB_MINIMIZE_HOVER, IDB_DESIGN_HELP_FACE,
      IDB_DESIGN_HEADER,     IDB_DESIGN_TITLE,     IDB_ABOUT_BANNER};
  for (const int number : numbers) EXPECT_TRUE(PictureSize(number)) << "bitmap " << number;
}

TEST_F(DranwickE2E, PictureButtonsAndCloseSpotFollowThePointer) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  const char* const names[] = {"cmdTheme", "cmdHelp", "cmdClose", "cmdApply"};
  HWND apply = app.Button("cmdApply");
  ASSERT_NE(apply, nullptr);

  MoveMouse(CentreOf(apply));
  EXPECT_TRUE(ShowsFace(apply, Face::kHover));
  LeftButton(true);
  EXPECT_TRUE(ShowsFace(apply, Face::kPressed));
  MoveMouse(app.BareHeaderBand());  // dragged off while held, then let go: no click
  LeftButton(false);
  EXPECT_TRUE(ShowsFace(apply, Face::kNormal));

  for (const char* name : names) {
    MoveMouse(CentreOf(app.Button(name)));
    EXPECT_TRUE(ShowsFace(app.Button(name), Face::kHover));
  }
  MoveMouse(app.BareHeaderBand());
  for (const char* name : names) EXPECT_TRUE(ShowsFace(app.Button(name), Face::kNormal));

  const RECT spot = app.CloseSpot();
  MoveMouse({(spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2});
  EXPECT_TRUE(CloseSpotLit(app, true));
  MoveMouse(app.BareTitleStrip());
  EXPECT_TRUE(CloseSpotLit(app, false));

  EXPECT_EQ(TopWindow(app.Id(), "#32770"), nullptr) << "a move or a drag gave a click";
}

// Whether a press of the left button at `from` starts moving the window: the
// system's move loop shows in the GUI state of the window's thread.
bool PressStartsDrag(HWND form, POINT from) {
  MoveMouse(from);
  LeftButton(true);
  GUITHREADINFO state{};
  state.cbSize = sizeof state;
  const DWORD thread = GetWindowThreadProcessId(form, nullptr);
  const bool moving = WaitUntil(
      [&] { return GetGUIThreadInfo(thread, &state) && (state.flags & GUI_INMOVESIZE) != 0; },
      1000);
  LeftButton(false);
  RoundTrip(form);
  return moving;
}

TEST_F(DranwickE2E, SeparatorBarsChangeNoPictureAndDragNothing) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  const std::vector<HWND> bars = app.SeparatorBars();
  ASSERT_EQ(bars.size(), 2u);
  // From a button straight onto the bar beside it: the button keeps its hover face.
  const struct {
    HWND bar;
    const char* button;
  } steps[] = {{bars[0], "cmdTheme"}, {bars[1], "cmdApply"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.button);
    HWND button = app.Button(step.button);
    MoveMouse(CentreOf(button));
    ASSERT_TRUE(ShowsFace(button, Face::kHover));
    const RECT bar = ScreenRect(step.bar);
    const POINT onBar{CentreOf(button).x, (bar.top + bar.bottom) / 2};
    MoveMouse(onBar);
    RoundTrip(app.Form());
    EXPECT_FALSE(WaitUntil([&] { return FaceOf(button) != Face::kHover; }, 700))
        << "the move over the bar reset " << step.button;

    EXPECT_FALSE(PressStartsDrag(app.Form(), onBar)) << "a press on the bar drags the window";
  }
  EXPECT_TRUE(PressStartsDrag(app.Form(), app.BareHeaderBand()));
}

TEST_F(DranwickE2E, MinimizeSpotLeavesNoHoverPixelsBehind) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  const std::optional<SIZE> normal = PictureSize(IDB_MINIMIZE_NORMAL);
  const std::optional<SIZE> hover = PictureSize(IDB_MINIMIZE_HOVER);
  ASSERT_TRUE(normal && hover);
  ASSERT_TRUE(hover->cx > normal->cx && hover->cy > normal->cy);
  // What only the hover picture covers: its right column and bottom row.
  const RECT spot = app.SpotArea(kMinimizeSpotCorner, IDB_MINIMIZE_HOVER);
  const RECT column{spot.left + normal->cx, spot.top, spot.right, spot.bottom};
  const RECT row{spot.left, spot.top + normal->cy, spot.right, spot.bottom};
  WaitUntilStill(app.Form());
  const ScreenCapture strip[] = {ScreenCapture(column), ScreenCapture(row)};

  MoveMouse({spot.left + 2, spot.top + 2});
  EXPECT_TRUE(WaitUntil([&] { return !ScreenCapture(column).SameAs(strip[0]); }, 5000))
      << "the hover picture did not show";
  MoveMouse(app.BareTitleStrip());
  EXPECT_TRUE(WaitUntil(
      [&] { return ScreenCapture(column).SameAs(strip[0]) && ScreenCapture(row).SameAs(strip[1]); },
      5000))
      << "hover pixels left at the spot's right or bottom edge";
}

TEST_F(DranwickE2E, SpotTipsCoverTheirPictures) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  // The very first move over the window, onto a spot, shows that spot's tip.
  MoveMouse(app.FormPoint(836, 12));
  EXPECT_TRUE(WaitUntil([&] { return app.ShownTip() == "Close Window"; }, 5000))
      << "shows \"" << app.ShownTip() << '"';
  // Off the spots, both show their normal pictures, whose areas the tips cover.
  MoveMouse(app.BareTitleStrip());
  ASSERT_TRUE(CloseSpotLit(app, false));
  const struct {
    POINT corner;
    int picture;
    Dranwick::Tip tip;
  } spots[] = {{kCloseSpotCorner, IDB_CLOSE_SPOT_NORMAL, {kCloseSpotTip, "Close Window"}},
               {kMinimizeSpotCorner, IDB_MINIMIZE_NORMAL, {kMinimizeSpotTip, "Minimize Window"}}};
  for (const auto& spot : spots) {
    SCOPED_TRACE(spot.picture);
    const std::optional<SIZE> size = PictureSize(spot.picture);
    ASSERT_TRUE(size);
    const LONG right = spot.corner.x + size->cx - 1, bottom = spot.corner.y + size->cy - 1;
    for (const POINT inside : {spot.corner, POINT{right, spot.corner.y},
                               POINT{spot.corner.x, bottom}, POINT{right, bottom}})
      EXPECT_EQ(app.TipAt(inside), spot.tip) << inside.x << ", " << inside.y;
    EXPECT_NE(app.TipAt({right, bottom + 1}), spot.tip) << "below the picture";
  }
}

TEST_F(DranwickE2E, ExitAsksFirstFromCloseSpotAndCloseButton) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  EXPECT_TRUE(WaitUntil(TrayHasIcon, 5000)) << "no tray icon while running";

  app.ClickCloseSpot();
  ASSERT_NO_FATAL_FAILURE(AnswerExitQuestion(app, "&No"));
  EXPECT_TRUE(StillRunsAndShows(app));

  app.ClickButton("cmdClose");
  ASSERT_NO_FATAL_FAILURE(AnswerExitQuestion(app, "&Yes"));
  ASSERT_TRUE(app.WaitForExit());
  EXPECT_EQ(app.process().ExitCode(), 0u);
  EXPECT_TRUE(WaitUntil([] { return !TrayHasIcon(); }, 5000)) << "tray icon left behind";
}

TEST_F(DranwickE2E, MinimizeSpotHidesAndTrayBringsBack) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND form = app.Form();
  const auto hide = [&] {
    app.ClickMinimizeSpot();
    return WaitUntil([&] { return !IsWindowVisible(form); }, 5000);
  };
  const auto shows = [&] {
    return WaitUntil([&] { return IsWindowVisible(form) != FALSE; }, 5000);
  };

  ASSERT_TRUE(hide());
  EXPECT_TRUE(app.process().Running());
  EXPECT_TRUE(WaitUntil(TrayHasIcon, 5000)) << "hidden without a tray icon";
  app.PostTrayCallback(WM_LBUTTONUP);
  EXPECT_TRUE(shows());

  ASSERT_TRUE(hide());
  app.PostTrayCallback(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(shows());

  // The same through Wine's own tray window, clicked for real.
  ASSERT_TRUE(hide());
  HWND icon = TrayIconWindow(kTrayTip);
  ASSERT_NE(icon, nullptr);
  ClickAt(CentreOf(icon));
  EXPECT_TRUE(shows());
}

TEST_F(DranwickE2E, TheIconComesBackWhenTheTaskbarStartsAgain) {
  Dranwick app;
  ASSERT_TRUE(app.Ready());
  ASSERT_TRUE(WaitUntil(TrayHasIcon, 5000));
  // A taskbar that starts again has lost every icon, then tells every window.
  NOTIFYICONDATAA icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = app.Form();
  icon.uID = 1;
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &icon));
  ASSERT_TRUE(WaitUntil([] { return !TrayHasIcon(); }, 5000));
  PostMessageA(app.Form(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  EXPECT_TRUE(WaitUntil(TrayHasIcon, 5000)) << "the icon was not added again";
  EXPECT_TRUE(StillRunsAndShows(app));
}

TEST_F(DranwickE2E, MouseOverTitleStripIsNoTrayMessage) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND form = app.Form();
  const RECT before = ScreenRect(form);

  // Client x 514, 515 and 517 are the tray's mouse message numbers.
  for (int y : {12, 1, 0})
    for (int x = 514; x <= 517; ++x) MoveMouse(app.FormPoint(x, y));
  RoundTrip(form);

  EXPECT_FALSE(WaitUntil([] { return VisiblePopupMenu() != nullptr; }, 700)) << "a menu opened";
  EXPECT_TRUE(StillRunsAndShows(app));
  const RECT after = ScreenRect(form);
  EXPECT_TRUE(EqualRect(&before, &after)) << "the window moved";
  EXPECT_EQ(TopWindow(app.Id(), "#32770"), nullptr);
}

TEST_F(DranwickE2E, TrayMenuExitAsksFirst) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();

  app.PostTrayCallback(WM_RBUTTONUP);
  ASSERT_TRUE(app.ChooseFromMenu({VK_END, VK_RETURN}));  // Exit, the last item
  ASSERT_NO_FATAL_FAILURE(AnswerExitQuestion(app, "&No"));
  EXPECT_TRUE(StillRunsAndShows(app));

  app.PostTrayCallback(WM_RBUTTONUP);
  ASSERT_TRUE(app.ChooseFromMenu({VK_END, VK_RETURN}));
  ASSERT_NO_FATAL_FAILURE(AnswerExitQuestion(app, "&Yes"));
  ASSERT_TRUE(app.WaitForExit());
  EXPECT_EQ(app.process().ExitCode(), 0u);
}

TEST_F(DranwickE2E, AboutBoxShowsOwnerAndStaysSingle) {
  ScopedString owner(kOwnerKey, "RegisteredOwner", "Ada Tester");
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();

  HWND about = app.OpenAboutBox();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(about, 1)), "Marquent");
  EXPECT_EQ(TextOf(GetDlgItem(about, 2)), "Version: 9.1");
  EXPECT_EQ(TextOf(GetDlgItem(about, 4)), "Registered User:  ");
  EXPECT_EQ(TextOf(GetDlgItem(about, 8)), "Ada Tester");
  // Each label is as wide as its text in its font, and the owner starts after its caption.
  const struct {
    int id;
    double points;
  } labels[] = {{1, 9}, {2, 9}, {4, 9}, {8, 8.25}};
  for (const auto& label : labels) {
    HWND item = GetDlgItem(about, label.id);
    const RECT area = RectIn(about, item);
    const LONG text = TextSize(TextOf(item), "Times New Roman", label.points).cx;
    EXPECT_GE(area.right - area.left, text) << "Label" << label.id << " \"" << TextOf(item) << "\"";
  }
  EXPECT_GE(RectIn(about, GetDlgItem(about, 8)).left,
            RectIn(about, GetDlgItem(about, 4)).left +
                TextSize("Registered User:  ", "Times New Roman", 9).cx);
  for (const char* link : {"Picture1", "Picture2", "Picture3"})
    EXPECT_NE(FindWindowExA(about, nullptr, "DranwickLink", link), nullptr) << link;

  EXPECT_EQ(app.OpenAboutBox(), about);
  RoundTrip(app.Form());
  EXPECT_FALSE(WaitUntil([&] { return app.AboutBoxes().size() > 1; }, 500));
  EXPECT_EQ(app.AboutBoxes().size(), 1u);

  HWND ok = FindWindowExA(about, nullptr, "DranwickPictureBox", "cmdOK");
  ASSERT_NE(ok, nullptr);
  ClickAt(CentreOf(ok));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 5000));
  EXPECT_TRUE(StillRunsAndShows(app));
}

// The status panel that shows the registered owner (lblUser), in the panel's
// client pixels: 9840, 8898 twips from its corner, 3020 x 285, with a sunken
// edge of a pixel and the status grey inside.
constexpr RECT kUserPanel{656, 593, 857, 612};
constexpr Rgb kStatusGrey{192, 192, 192};

TEST_F(DranwickE2E, ALongOwnerShowsOnTheUserPanelsOneLineUpToItsEnd) {
  const SIZE w = TextSize("W", "Times New Roman", 8.25);
  const LONG line = w.cy, widest = w.cx;
  const std::string owners[] = {std::string(60, 'W'),
                                "Contoso Pharmaceuticals International Research Division"};
  for (const std::string& owner : owners) {
    SCOPED_TRACE(owner);
    ScopedString kept(kOwnerKey, "RegisteredOwner", owner);
    Dranwick app;
    ASSERT_TRUE(app.Ready()) << app.Why();
    const RECT inside = app.PanelArea(kUserPanel.left + 1, kUserPanel.top + 1, kUserPanel.right - 1,
                                      kUserPanel.bottom - 1);
    // The line is cut where a character no longer fits: short of the end by less than the
    // widest character.
    PanelInk ink;
    const auto onOneLineToTheEnd = [&] {
      ink = ReadPanelInk(inside, line, kStatusGrey);
      return ink.lineEnd >= ink.room - widest && ink.drawnBelow == 0;
    };
    EXPECT_TRUE(WaitUntil(onOneLineToTheEnd, 5000))
        << "the line's text ends at column " << ink.lineEnd << " of " << ink.room << " (widest "
        << "character " << widest << "); " << ink.drawnBelow << " pixels drawn below its " << line
        << " rows";
  }
}

TEST_F(DranwickE2E, TreeShowsOnePageOrViewAtATimeInThePageArea) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND tree = app.Tree();
  ASSERT_NE(tree, nullptr);
  HTREEITEM hardware = TreeItem(tree, {"Home", "Hardware"});
  ASSERT_NE(hardware, nullptr);
  ASSERT_FALSE(TreeExpanded(tree, hardware));
  ASSERT_TRUE(app.ClickTreeButton({"Home", "Hardware"}));
  EXPECT_TRUE(TreeExpanded(tree, hardware));

  struct Step {
    std::vector<const char*> node;  // clicked; none: the key is pressed instead
    WORD key;
    const char* list;  // what shows afterwards
  };
  const Step steps[] = {
      {{"Home", "Hardware", "Disk Drives"}, 0, "LstHome(1)"},
      {{"Home"}, 0, "LstHome(1)"},    // the root shows nothing of its own
      {{}, VK_DOWN, "LstWndows(0)"},  // the tree has the focus: the next node, "Windows"
      {{"System Information", "Running Processes"}, 0, "LstProcesses"},
      {{"System Information", "System Information"}, 0, "LstSysIn"},
      {{"System Information", "BIOS Information"}, 0, "LstBIOS"},
      {{"Home", "Hardware", "Disk Drives"}, 0, "LstHome(1)"},
      {{"System Information"}, 0, "LstSysIn"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.node.empty() ? "a key" : step.node.back());
    if (step.node.empty()) {
      ASSERT_EQ(FocusOf(tree), tree);
      PressKeys({step.key});
    } else {
      ASSERT_TRUE(app.ClickTreeNode(step.node));
    }
    EXPECT_TRUE(ShowsAlone(app, step.list));
    if (step.node.empty()) {
      EXPECT_TRUE(HasFocus(app, step.list));
    }
  }

  const std::vector<std::string> diskDrives{
      "Convert an IEEE 1394 Device to a Dynamic Disk Drive",
      "Enable 48-bit LBA Support for Large Hard Drives",
      "Enable UDMA66 Mode on Intel Chipsets",
      "Control the CD-ROM Autorun Function",
      "Configure Protected-Mode Hard Disk Interrupt Handling ",
      "Hard Disk Free Space Warning",
      "Disable CD Burning"};
  EXPECT_EQ(ListColumn(app.List("LstHome(1)")), diskDrives);
  const std::vector<std::string> processes = ListColumn(app.List("LstProcesses"));
  EXPECT_TRUE(std::any_of(processes.begin(), processes.end(), [](const std::string& name) {
    return name.find("Dranwick.exe") != std::string::npos;
  })) << Joined(processes);
  // COM and its automation library start only here, not at start-up.
  const std::vector<std::string> bios = ListColumn(app.List("LstBIOS"));
  EXPECT_TRUE(std::find(bios.begin(), bios.end(), "Name") != bios.end()) << Joined(bios);
}

TEST_F(DranwickE2E, StartedMaximizedTheControlsFillTheScreen) {
  Dranwick app(SW_SHOWMAXIMIZED);
  ASSERT_TRUE(app.Ready());
  RECT client{};
  GetClientRect(app.Form(), &client);
  ASSERT_GT(client.right, 860) << "the window did not maximize";
  // Every control keeps its designed share of the window: widths scale with
  // the width, heights with the height less the 400 twips that do not scale.
  const double across = client.right * 15.0 / 12900;
  const double down = (client.bottom * 15.0 - 400) / (9630 - 400);
  const RECT list = app.InPanel(app.List("LstHome(0)"));
  const RECT expected{std::lround(2945 * across / 15), std::lround(1075 * down / 15),
                      std::lround((2945 + 9895) * across / 15),
                      std::lround((1075 + 6855) * down / 15)};
  EXPECT_TRUE(std::abs(list.left - expected.left) <= 1 && std::abs(list.top - expected.top) <= 1 &&
              std::abs(list.right - expected.right) <= 2 &&
              std::abs(list.bottom - expected.bottom) <= 2)
      << "the page lies at " << Describe(list) << ", expected " << Describe(expected);
  // The close spot moved with the layout: closed directly, not by a click where it was.
  PostMessageA(app.Form(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(app.WaitForExit());
}

TEST_F(DranwickE2E, NodeClickGivesTheShownListTheFocus) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  ASSERT_TRUE(app.ClickTreeButton({"Home", "Hardware"}));
  ASSERT_TRUE(app.ClickTreeNode({"Home", "Hardware", "Disk Drives"}));
  ASSERT_TRUE(ShowsAlone(app, "LstHome(1)"));
  EXPECT_TRUE(HasFocus(app, "LstHome(1)"));
  ASSERT_TRUE(app.ClickTreeNode({"System Information", "Running Processes"}));
  ASSERT_TRUE(ShowsAlone(app, "LstProcesses"));
  EXPECT_TRUE(HasFocus(app, "LstProcesses"));
}

TEST_F(DranwickE2E, StartUpTicksFollowTheRegistry) {
  struct Seed {
    std::optional<ValueData> data;  // none: the value is missing
    bool ticked;
  };
  const Seed seeds[] = {
      {Dword(4), true},       // row 1: its on data
      {Text("1"), true},      // row 2
      {Dword(1), false},      // row 3: its off data
      {std::nullopt, false},  // row 4: a missing text reads as empty
      {std::nullopt, true},   // row 5: a missing number reads as 0, its on data
      {Text("no"), false},    // row 6: "No" turns it on; texts are matched exactly
      {Text("1"), true},      // row 7
  };
  ASSERT_EQ(std::size(seeds), HardwareRows().size());
  ScopedValues kept;
  for (std::size_t row = 0; row < HardwareRows().size(); ++row)
    kept.Set(HardwareRows()[row].value, seeds[row].data);

  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND list = HardwarePage(app);
  ASSERT_NE(list, nullptr);
  for (std::size_t row = 0; row < HardwareRows().size(); ++row) {
    const int item = ListItemOf(list, static_cast<LPARAM>(row));
    ASSERT_GE(item, 0) << "row " << row + 1;
    EXPECT_EQ(ListTicked(list, item), seeds[row].ticked)
        << "row " << row + 1 << ", " << Describe(seeds[row].data);
  }
}

TEST_F(DranwickE2E, ApplyWritesEveryRowOfTheShownPageOnAndOff) {
  ScopedValues kept;
  StartHardwareOff(kept);
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND list = HardwarePage(app);
  ASSERT_NE(list, nullptr);

  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "every row ticked" : "no row ticked");
    ASSERT_TRUE(TickAll(list, on));
    const auto notice = app.Apply();
    ASSERT_TRUE(notice) << "no message after Apply";
    EXPECT_EQ(notice->text, kApplyNotice);
    EXPECT_FALSE(notice->warning);
    for (const HardwareRow& row : HardwareRows())
      EXPECT_EQ(Describe(ReadValue(row.value)), Describe(on ? row.on : row.off))
          << Describe(row.value);
  }
  EXPECT_TRUE(StillRunsAndShows(app));
}

TEST_F(DranwickE2E, ApplyWithAnInformationViewWritesNothing) {
  // Row 1 reads off: Apply on the Hardware page would store 3.
  const RegistryValue start = HardwareRows()[0].value;
  ScopedValue kept(start, Dword(7));
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  ASSERT_TRUE(app.ClickTreeNode({"System Information", "Running Processes"}));
  ASSERT_TRUE(WaitUntil(
      [&] { return app.ShownLists() == std::vector<std::string>{"LstProcesses"}; }, 5000));

  const auto notice = app.Apply();
  ASSERT_TRUE(notice) << "no message titled Dranwick after Apply";
  EXPECT_EQ(notice->text, kApplyNotice);
  EXPECT_FALSE(notice->warning);
  EXPECT_EQ(Describe(ReadValue(start)), Describe(Dword(7)));
}

TEST_F(DranwickE2E, ApplyNamesTheRowWhoseWriteWasRefusedAndWritesTheOthers) {
  constexpr std::size_t kBeepRow = 5;
  ScopedValues kept;
  StartHardwareOff(kept);
  const ScopedReadOnlyKey readOnly(HKEY_CURRENT_USER, kSoundKey);
  ASSERT_TRUE(readOnly.Done());
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  HWND list = HardwarePage(app);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(TickAll(list, true));

  const auto notice = app.Apply();
  ASSERT_TRUE(notice) << "no message titled Dranwick after Apply";
  EXPECT_TRUE(notice->warning);
  // Advice to get an administrator's rights only where the program runs without them.
  const char* heading =
      app.RunsElevated()
          ? "Refused by the registry, also to an administrator (Windows protects these keys):"
          : "Refused by the registry; changing them may need administrator rights:";
  EXPECT_NE(notice->text.find(heading), std::string::npos) << notice->text;
  for (std::size_t r = 0; r < HardwareRows().size(); ++r) {
    const HardwareRow& row = HardwareRows()[r];
    const bool refused = r == kBeepRow;
    EXPECT_EQ(notice->text.find(row.caption) != std::string::npos, refused)
        << "row " << r + 1 << " in: " << notice->text;
    EXPECT_EQ(Describe(ReadValue(row.value)), Describe(refused ? row.off : row.on))
        << Describe(row.value);
  }
}

TEST_F(DranwickE2E, Screenshots) {
  struct Shot {
    const char* theme;
    Look look;
    const char* file;
  };
  for (const Shot& shot :
       {Shot{"Black", Look::kBlack, "main_black"}, Shot{"Blue", Look::kBlue, "main_blue"},
        Shot{"White", Look::kWhite, "main_white"}}) {
    SeedTheme(shot.theme);
    Dranwick app;
    ASSERT_TRUE(app.Ready()) << app.Why();
    EXPECT_TRUE(ShowsLook(app, shot.look)) << shot.theme;
    WaitUntilStill(app.Form());
    EXPECT_TRUE(SaveScreenshot(app.Form(), shot.file));
    if (shot.look != Look::kWhite) continue;

    HWND about = app.OpenAboutBox();
    ASSERT_NE(about, nullptr);
    ParkPointer();
    WaitUntilStill(about);
    EXPECT_TRUE(SaveScreenshot(about, "about_box"));
  }
}

}  // namespace
}  // namespace e2e
