// What the end-to-end tests drive the real Dranwick.exe with: its process,
// its windows found by class and text, real mouse and keyboard input, message
// boxes, the registry of the same Wine prefix, the colours on the screen and
// the icons of the notification area.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// --- Waiting ----------------------------------------------------------------------

// Asks `done` every 50 ms until it holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

// --- Command line -----------------------------------------------------------------

// The program to drive: the first plain argument, else Dranwick.exe next to the driver.
std::string ProgramPath();
// Where screenshots go (--screenshots=FOLDER); empty when none were asked for.
std::string ScreenshotFolder();
// A Unix path ("/work/x") as Wine's Z: drive sees it; other paths unchanged.
std::string WindowsPath(std::string path);

// --- Processes --------------------------------------------------------------------

class Process {
 public:
  explicit Process(const std::string& exePath);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Running() const;
  bool WaitForExit(DWORD timeoutMs);
  // The exit code once ended; STILL_ACTIVE before.
  DWORD ExitCode() const;
  void Terminate();

 private:
  PROCESS_INFORMATION info_{};
};

// --- Windows ----------------------------------------------------------------------

// Top-level windows of one process by class (and text, when given).
std::vector<HWND> TopWindows(DWORD processId, const char* windowClass, const char* text = nullptr,
                             bool visibleOnly = true);
HWND TopWindow(DWORD processId, const char* windowClass, const char* text = nullptr);
// A descendant by class and text, searched through every level.
HWND FindDescendant(HWND parent, const char* windowClass, const char* text);
// A window's text asked with WM_GETTEXT, which Wine carries across processes.
std::string TextOf(HWND window);
std::string ClassOf(HWND window);
// A popup menu window ("#32768") on the screen, of any process.
HWND VisiblePopupMenu();
RECT ScreenRect(HWND window);
// A point of a window's client area, in screen pixels.
POINT ClientToScreenPoint(HWND window, int x, int y);
POINT CentreOf(HWND window);
// Answers once the window's thread has handled the messages sent before this.
bool RoundTrip(HWND window);

// --- Input ------------------------------------------------------------------------

// Puts the pointer on a screen pixel and reports the move as real mouse input.
void MoveMouse(POINT screen);
void LeftButton(bool down);
// A single click: a click close to the last one waits out the double-click
// time first, so that it is not taken as the second half of a double click.
void ClickAt(POINT screen);
// Keys pressed and released one after the other.
void PressKeys(std::initializer_list<WORD> virtualKeys);
// Moves the pointer to the bottom right corner, away from every window, and lets the buttons go.
void ParkPointer();

// --- Message boxes ----------------------------------------------------------------

class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(HWND window) : window_(window) {}
  HWND Handle() const { return window_; }
  // The message: the text of the box's STATIC that holds one.
  std::string Message() const;
  // The caption of the button drawn as the default one; empty when none.
  std::string DefaultButton() const;
  // Presses the button with this caption ("&Yes", "&No", "OK"); answers once the box is gone.
  bool Press(const char* caption) const;

 private:
  HWND window_;
};

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const char* title,
                                                  DWORD timeoutMs = 10000);

// --- Registry (HKEY_LOCAL_MACHINE, 64-bit view like the program's) ----------------

bool DeleteTree(const char* keyPath);
bool CreateKey(const char* keyPath);
bool KeyExists(const char* keyPath);
bool SetString(const char* keyPath, const char* valueName, const std::string& data);
std::optional<std::string> GetString(const char* keyPath, const char* valueName);

// Sets a string value for one scope and puts back what was there.
class ScopedString {
 public:
  ScopedString(const char* keyPath, const char* valueName, const std::string& data);
  ~ScopedString();
  ScopedString(const ScopedString&) = delete;
  ScopedString& operator=(const ScopedString&) = delete;

 private:
  const char* keyPath_;
  const char* valueName_;
  std::optional<std::string> saved_;
};

// --- Colours on the screen --------------------------------------------------------

struct Rgb {
  int r, g, b;
};

// Single pixels: the faces of the picture buttons and the close spot's cross.
bool IsLightBlue(Rgb c);
bool IsYellow(Rgb c);
bool IsOrange(Rgb c);
bool IsDarkRed(Rgb c);
bool IsBrightRed(Rgb c);

// The mean colour of a band: tinted blue, near white, or a neutral grey.
bool IsBlueTint(Rgb mean);
bool IsNearWhite(Rgb mean);
bool IsNeutralGrey(Rgb mean);
std::string Describe(Rgb c);

// A copy of a rectangle of the screen, taken when made.
class ScreenCapture {
 public:
  explicit ScreenCapture(const RECT& screenRect);
  bool Valid() const { return !pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // `x`, `y` relative to the captured rectangle.
  Rgb At(int x, int y) const;
  // The share (0..1) of the pixels of `area` (screen coordinates) that pass `test`.
  double Share(const RECT& area, bool (*test)(Rgb)) const;
  // The mean colour of `area` (screen coordinates).
  Rgb Mean(const RECT& area) const;
  bool SaveBitmap(const std::string& path) const;
  bool SameAs(const ScreenCapture& other) const { return pixels_ == other.pixels_; }

 private:
  RECT rect_{};
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB, top row first
};

// Waits until a window's rectangle on the screen stays the same for a moment.
bool WaitUntilStill(HWND window, DWORD timeoutMs = 3000);
// Saves a window's rectangle as it is on the screen to SCREENSHOTS\name.bmp (when asked for).
bool SaveScreenshot(HWND window, const std::string& name);

// --- Notification area ------------------------------------------------------------

// The tooltip texts of the icons in Wine's stand-alone tray window.
std::vector<std::string> TrayIconTips();
// The window of the tray icon whose tooltip is `tip`; null when none.
HWND TrayIconWindow(const char* tip);

}  // namespace e2e
