// End-to-end: the real Dranwick.exe, started afresh by every test, driven
// with the mouse and keyboard like a user and checked by its windows, the
// registry and the colours on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/dranwick_app.h"
#include "e2e/e2e_support.h"

namespace e2e {
namespace {

constexpr const char* kExitQuestion = "Are you sure you want to exit?";
constexpr const char* kApplyNotice = "Please logoff or restart PC to take effect.";
constexpr const char* kTrayTip = "Dranwick";

bool TrayHasIcon() {
  const std::vector<std::string> tips = TrayIconTips();
  return std::find(tips.begin(), tips.end(), kTrayTip) != tips.end();
}

bool StillRunsAndShows(Dranwick& app) {
  return app.process().Running() && RoundTrip(app.Form()) && IsWindowVisible(app.Form());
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
  ASSERT_TRUE(first.Ready());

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
    ASSERT_TRUE(app.Ready());
    EXPECT_TRUE(KeyExists(kThemeKey));
    EXPECT_TRUE(KeyExists(kThemeMarkerKey));
    EXPECT_EQ(GetString(kThemeKey, "Theme").value_or("<none>"), "Blue");
    if (!HasPictures()) GTEST_SKIP() << kNoPictures;
    EXPECT_TRUE(ShowsLook(app, Look::kBlue));
  }
  ASSERT_TRUE(SetString(kThemeKey, "Theme", "White"));
  {
    Dranwick app;
    ASSERT_TRUE(app.Ready());
    EXPECT_TRUE(ShowsLook(app, Look::kWhite));
  }
  ASSERT_TRUE(SetString(kThemeKey, "Theme", "blue"));  // names are matched exactly
  {
    Dranwick app;
    ASSERT_TRUE(app.Ready());
    EXPECT_TRUE(ShowsLook(app, Look::kDesign));
    EXPECT_EQ(GetString(kThemeKey, "Theme").value_or("<none>"), "blue");
  }
}

TEST_F(DranwickE2E, ThemeMenuStoresWhiteAndRepaintsAtOnce) {
  Dranwick app;
  ASSERT_TRUE(app.Ready());
  if (HasPictures()) {
    EXPECT_TRUE(ShowsLook(app, Look::kBlue));
  }

  app.ClickButton("cmdTheme");
  ASSERT_TRUE(app.ChooseFromMenu({VK_END, VK_RETURN}));  // White Theme, the last item
  EXPECT_TRUE(WaitUntil([] { return GetString(kThemeKey, "Theme") == "White"; }, 5000))
      << "stored: " << GetString(kThemeKey, "Theme").value_or("<none>");
  EXPECT_TRUE(app.process().Running());
  if (!HasPictures()) GTEST_SKIP() << kNoPictures;
  EXPECT_TRUE(ShowsLook(app, Look::kWhite));
}

TEST_F(DranwickE2E, PictureButtonsAndCloseSpotFollowThePointer) {
  if (!HasPictures()) GTEST_SKIP() << kNoPictures;
  Dranwick app;
  ASSERT_TRUE(app.Ready());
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

TEST_F(DranwickE2E, ExitAsksFirstFromCloseSpotAndCloseButton) {
  Dranwick app;
  ASSERT_TRUE(app.Ready());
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
  ASSERT_TRUE(app.Ready());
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

TEST_F(DranwickE2E, MouseOverTitleStripIsNoTrayMessage) {
  Dranwick app;
  ASSERT_TRUE(app.Ready());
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
  ASSERT_TRUE(app.Ready());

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
  ASSERT_TRUE(app.Ready());

  HWND about = app.OpenAboutBox();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(about, 1)), "Marquent");
  EXPECT_EQ(TextOf(GetDlgItem(about, 2)), "Version: 9.1");
  EXPECT_EQ(TextOf(GetDlgItem(about, 4)), "Registered User:  ");
  EXPECT_EQ(TextOf(GetDlgItem(about, 8)), "Ada Tester");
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

TEST_F(DranwickE2E, ApplyTellsToRestart) {
  Dranwick app;
  ASSERT_TRUE(app.Ready());

  app.ClickButton("cmdApply");
  const auto box = app.WaitForMessageBox("Dranwick");
  ASSERT_TRUE(box) << "no message after Apply";
  EXPECT_EQ(box->Message(), kApplyNotice);
  ASSERT_TRUE(box->Press("OK"));
  EXPECT_TRUE(StillRunsAndShows(app));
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
    ASSERT_TRUE(app.Ready());
    if (HasPictures()) {
      EXPECT_TRUE(ShowsLook(app, shot.look)) << shot.theme;
    }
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
