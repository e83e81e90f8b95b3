// One running copy of Dranwick.exe as the tests see it from outside: its
// windows by class and text, the painted spots and bands by their pixel
// places, the commands a user gives it, and how it looks.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace e2e {

inline constexpr UINT kTrayCallback = WM_APP + 1;
inline constexpr const char* kSettingsKey = "Software\\Pelmith Software";
inline constexpr const char* kThemeKey = "Software\\Pelmith Software\\Theme";
inline constexpr const char* kThemeMarkerKey = "Software\\Pelmith Software\\Theme\\Theme";
inline constexpr const char* kOwnerKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// Stores a theme name as a start after the first finds it.
void SeedTheme(const char* name);

class Dranwick {
 public:
  // Starts the program, once no earlier copy runs, and waits for its main
  // window to show; `showCommand` as Process takes it.
  explicit Dranwick(std::optional<WORD> showCommand = std::nullopt);
  // Ends the program if it still runs: as a user does (close spot, Yes), else
  // by closing its main window, and as a last resort by killing it.
  ~Dranwick();
  Dranwick(const Dranwick&) = delete;
  Dranwick& operator=(const Dranwick&) = delete;

  bool Ready() const { return form_ != nullptr; }
  // Why the window is not ready; empty when it is.
  const std::string& Why() const { return why_; }
  Process& process() { return process_; }
  DWORD Id() const { return process_.Id(); }
  HWND Form() const { return form_; }
  HWND Panel() const { return panel_; }
  // A picture button of the panel: "cmdTheme", "cmdHelp", "cmdClose", "cmdApply".
  HWND Button(const char* name) const;
  HWND Tree() const;
  // A list of the panel by name: a page's ("LstHome(1)") or an information
  // view's ("LstProcesses"); null until it has been built.
  HWND List(const char* name) const;
  // The separator bars Frame2(2) and Frame2(0), top first.
  std::vector<HWND> SeparatorBars() const;
  // The tool tip that covers a point of the form's client area; none when no tip does.
  struct Tip {
    UINT_PTR id;
    std::string text;
    bool operator==(const Tip&) const = default;
    friend void PrintTo(const Tip& tip, std::ostream* out) {
      *out << "tip " << tip.id << " \"" << tip.text << '"';
    }
  };
  std::optional<Tip> TipAt(POINT client) const;
  // The text of the tool tip that shows now; empty when none does.
  std::string ShownTip() const;
  // The names of the panel's lists that show now.
  std::vector<std::string> ShownLists() const;
  // Where a child of the panel lies, in the panel's client pixels.
  RECT InPanel(HWND child) const { return RectIn(panel_, child); }
  // The window of the program that has the keyboard focus.
  HWND Focus() const { return FocusOf(form_); }
  // Whether the program runs with an elevated token, as its process shows from outside.
  bool RunsElevated() const;

  // Places in screen pixels, from client pixels of the form or of the panel.
  POINT FormPoint(int x, int y) const { return ClientToScreenPoint(form_, x, y); }
  POINT PanelPoint(int x, int y) const { return ClientToScreenPoint(panel_, x, y); }
  RECT FormArea(int left, int top, int right, int bottom) const;
  RECT PanelArea(int left, int top, int right, int bottom) const;

  // The painted parts.
  RECT TitleStrip() const { return FormArea(270, 3, 780, 21); }
  RECT CloseSpot() const { return FormArea(824, 6, 848, 19); }
  RECT MinimizeSpot() const { return FormArea(792, 6, 816, 18); }
  RECT HeaderBand() const { return PanelArea(450, 3, 625, 66); }
  // Where a spot's picture lies on the screen: its corner and the picture's size.
  RECT SpotArea(POINT corner, int picture) const;
  RECT FooterBand() const { return PanelArea(400, 542, 680, 590); }
  POINT BareTitleStrip() const { return FormPoint(600, 12); }
  POINT BareHeaderBand() const { return PanelPoint(540, 35); }

  // Commands, given with the real mouse.
  void ClickCloseSpot() const { ClickAt(FormPoint(836, 12)); }
  void ClickMinimizeSpot() const { ClickAt(FormPoint(804, 12)); }
  void ClickButton(const char* name) const { ClickAt(CentreOf(Button(name))); }
  // Clicks a tree node's label, or its +/- button, found by the path of texts
  // to it, and waits until the tree has selected, or expanded or collapsed,
  // the node; false when the node does not show or nothing changed.
  bool ClickTreeNode(const std::vector<const char*>& path) const;
  bool ClickTreeButton(const std::vector<const char*>& path) const;
  // Clicks Apply and presses OK in the message titled "Dranwick" that follows;
  // none when no such message showed, its icon was not painted or it would not
  // close, with the reason in `why` when given.
  struct Notice {
    std::string text;
    bool warning;
  };
  std::optional<Notice> Apply(std::string* why = nullptr) const;
  // What the shell sends when the tray icon is used.
  void PostTrayCallback(UINT mouseMessage) const;

  // Waits for a popup menu, presses `keys` in it, and waits for it to close.
  bool ChooseFromMenu(std::initializer_list<WORD> keys) const;
  std::optional<MessageBoxWindow> WaitForMessageBox(const char* title,
                                                    DWORD timeoutMs = 10000) const;
  std::vector<HWND> AboutBoxes() const;
  // Help button, "About Product": answers the about box that shows.
  HWND OpenAboutBox() const;
  bool WaitForExit(DWORD timeoutMs = 10000) { return process_.WaitForExit(timeoutMs); }

 private:
  bool earlierCopyEnded_;  // waited for before the program starts
  Process process_;
  std::string why_;
  HWND form_ = nullptr;
  HWND panel_ = nullptr;
};

// --- How it looks -----------------------------------------------------------------

// The spots' top-left corners in the form's client pixels.
inline constexpr POINT kCloseSpotCorner{824, 6};
inline constexpr POINT kMinimizeSpotCorner{792, 6};
// The tips' ids.
inline constexpr UINT_PTR kCloseSpotTip = 1;
inline constexpr UINT_PTR kMinimizeSpotTip = 2;

// The size of a bitmap that Dranwick.exe carries; none when it lacks it.
std::optional<SIZE> PictureSize(int number);

// The pictures a theme shows; kDesign is the window's own, kept for an unknown name.
enum class Look { kBlue, kBlack, kWhite, kDesign };

// Waits (up to 5 s) until the header band, title strip and footer band show `look`.
::testing::AssertionResult ShowsLook(const Dranwick& app, Look look);

// A picture button's face: light blue normal, yellow under the pointer, orange pressed.
enum class Face { kNormal, kHover, kPressed, kUnknown };
Face FaceOf(HWND button);
::testing::AssertionResult ShowsFace(HWND button, Face face);

// The close spot's cross: dark red normally, bright red under the pointer.
::testing::AssertionResult CloseSpotLit(const Dranwick& app, bool lit);

}  // namespace e2e
