// What the end-to-end tests drive the real Dranwick.exe with: its process,
// its windows found by class and text, its list and tree views read and set
// from outside, real mouse and keyboard input, message boxes, the registry of
// the same Wine prefix, the colours on the screen and the icons of the
// notification area.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// --- Waiting ----------------------------------------------------------------------

// Asks `done` every 50 ms until it holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

// How long one step of the drive (a click taking effect, a window showing or
// closing, the program ending) may take before the driver calls it failed:
// long enough for a loaded machine, and no cost when the step goes well, as
// every wait ends once its condition holds.
inline constexpr DWORD kStepTimeoutMs = 30000;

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
  // `showCommand` is what a shortcut would ask the program's first window
  // to show as; none leaves it to the program.
  explicit Process(const std::string& exePath, std::optional<WORD> showCommand = std::nullopt);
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
// Sends a message and answers its result; 0 when the window does not answer
// in time (10 s), which is also written to stderr, since 0 is also an answer.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Descendants of `parent` of one class, at every level.
std::vector<HWND> Descendants(HWND parent, const char* windowClass);
// Where `window` lies in the client area of `ancestor`, in pixels.
RECT RectIn(HWND ancestor, HWND window);
// The window that has the keyboard focus in the thread of `window`; null when none.
HWND FocusOf(HWND window);

// --- Controls of another process --------------------------------------------------

// Memory in the process that owns a window, for the messages that carry pointers.
class RemoteMemory {
 public:
  RemoteMemory(HWND window, std::size_t bytes);
  ~RemoteMemory();
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  // The address `offset` bytes in, as the other process sees it, for a message parameter.
  LPARAM At(std::size_t offset = 0) const;
  template <typename T>
  T* Pointer(std::size_t offset = 0) const {
    return reinterpret_cast<T*>(At(offset));
  }
  bool Write(const void* data, std::size_t bytes, std::size_t offset = 0) const;
  bool Read(void* data, std::size_t bytes, std::size_t offset = 0) const;

 private:
  HANDLE process_ = nullptr;
  char* address_ = nullptr;
};

// The text a tooltip window holds for the tool (owner, id); empty when none.
std::string ToolTipText(HWND tooltip, HWND owner, UINT_PTR id);

// List views: rows by position, the check box a state image (1 clear, 2 ticked).
int ListCount(HWND list);
std::string ListText(HWND list, int item, int column = 0);
std::vector<std::string> ListColumn(HWND list, int column = 0);
LPARAM ListParam(HWND list, int item);
// The position of the row whose item data is `param`; -1 when none.
int ListItemOf(HWND list, LPARAM param);
bool ListTicked(HWND list, int item);
// Sets the check box as LVM_SETITEMSTATE does, which the owner hears as LVN_ITEMCHANGED.
bool SetListTicked(HWND list, int item, bool ticked);

// Tree views: an item by the texts of its path from a root, {"Home", "Hardware"}.
HTREEITEM TreeItem(HWND tree, const std::vector<const char*>& path);
std::string TreeText(HWND tree, HTREEITEM item);
bool TreeExpanded(HWND tree, HTREEITEM item);
HTREEITEM TreeSelection(HWND tree);
// Client points of an item's label and of its +/- button, while they show.
std::optional<POINT> TreeLabelPoint(HWND tree, HTREEITEM item);
std::optional<POINT> TreeButtonPoint(HWND tree, HTREEITEM item);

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
  // Whether the box's icon is the warning sign; none while it has not been painted.
  std::optional<bool> ShowsWarningIcon() const;

 private:
  HWND window_;
};

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const char* title,
                                                  DWORD timeoutMs = 10000);

// --- Registry (the 64-bit view, like the program's) --------------------------------

// One value: its root, key and name.
struct RegistryValue {
  HKEY root;
  const char* keyPath;
  const char* name;
};
std::string Describe(const RegistryValue& value);

// A value's type and raw bytes as stored.
struct ValueData {
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};
ValueData Dword(DWORD number);
// REG_SZ with its terminating NUL.
ValueData Text(const std::string& text);
std::string Describe(const std::optional<ValueData>& data);

std::optional<ValueData> ReadValue(const RegistryValue& value);
// Creates the key when missing.
bool WriteValue(const RegistryValue& value, const ValueData& data);
bool DeleteValue(const RegistryValue& value);

// Keeps a value as it was for one scope: saves it, sets `data` (or deletes the
// value when none is given) and afterwards puts back what was there, removing
// any keys on its path that did not exist before, whoever made them.
class ScopedValue {
 public:
  explicit ScopedValue(const RegistryValue& value);
  ScopedValue(const RegistryValue& value, const std::optional<ValueData>& data);
  ~ScopedValue();
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  RegistryValue value_;
  std::optional<ValueData> saved_;
  std::string firstNewKey_;  // the outermost key on the path that was missing; empty when none
};

// Several values kept as they were for one scope, put back last first.
class ScopedValues {
 public:
  ScopedValues() = default;
  ~ScopedValues();
  ScopedValues(const ScopedValues&) = delete;
  ScopedValues& operator=(const ScopedValues&) = delete;

  void Set(const RegistryValue& value, const std::optional<ValueData>& data);

 private:
  std::vector<std::unique_ptr<ScopedValue>> values_;
};

// Makes a key read-only for everyone through its own access list, and full
// access again afterwards.
class ScopedReadOnlyKey {
 public:
  ScopedReadOnlyKey(HKEY root, const char* keyPath);
  ~ScopedReadOnlyKey();
  ScopedReadOnlyKey(const ScopedReadOnlyKey&) = delete;
  ScopedReadOnlyKey& operator=(const ScopedReadOnlyKey&) = delete;
  bool Done() const { return done_; }

 private:
  HKEY root_;
  const char* keyPath_;
  bool done_ = false;
};

// Keys and string values of HKEY_LOCAL_MACHINE.
bool DeleteTree(const char* keyPath);
bool CreateKey(const char* keyPath);
bool KeyExists(const char* keyPath);
bool SetString(const char* keyPath, const char* valueName, const std::string& data);
std::optional<std::string> GetString(const char* keyPath, const char* valueName);

// Sets a string value of HKEY_LOCAL_MACHINE for one scope and puts back what was there.
class ScopedString : public ScopedValue {
 public:
  ScopedString(const char* keyPath, const char* valueName, const std::string& data)
      : ScopedValue({HKEY_LOCAL_MACHINE, keyPath, valueName}, Text(data)) {}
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
