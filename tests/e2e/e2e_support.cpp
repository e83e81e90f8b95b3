/*
 * Helpers for end-to-end tests that start the program under test, find its windows and drive them
 * with real mouse and keyboard input, and read controls of the other process by placing message
 * structures in memory allocated inside it. They also save and restore registry values around a
 * test, sample screen pixels to judge colours, and find notification-area icons by their tooltip
 * text. Most lookups are one-shot, so callers poll with WaitUntil and a step timeout. The RAII
 * types (Process, RemoteMemory, ScopedValue, ScopedValues, ScopedReadOnlyKey, ScreenCapture) undo
 * or free what they took in their destructors. Input helpers move the real cursor, so steps run
 * one at a time.
 */
#include "e2e/e2e_support.h"

#include <commctrl.h>
#include <sddl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace e2e {
namespace {

// Pause between two checks in WaitUntil: short enough to react quickly, long enough not to spin a
// core.
constexpr DWORD kPollMs = 50;
// A message the program does not answer within this is a fault of its own, or
// a machine far slower than any step should meet.
constexpr UINT kSendTimeoutMs = 10000;

// SendMessageTimeoutA that writes to stderr when a window that still exists did not answer.
// It waits for the answer even while the program seems hung: a program that has not
// looked at its messages for 5 s may only be slow, and the answer then still comes.
bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result) {
  if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result))
    return true;
  // Read before IsWindow and GetClassNameA, which may overwrite the thread's last error.
  const DWORD error = GetLastError();
  if (IsWindow(window)) {  // a window that is gone answers nothing, as expected
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    std::fprintf(stderr, "no answer from a %s window to message 0x%X within %u ms (error %lu)\n",
                 name, message, kSendTimeoutMs, error);
  }
  return false;
}

// The arguments left after GoogleTest has taken its own.
std::vector<std::string> PlainArguments() {
  std::vector<std::string> plain;
  // Starts at 1 to skip the test executable's own name, and also stops at a null entry.
  for (int i = 1; i < __argc && __argv[i]; ++i) {
    const std::string argument = __argv[i];
    if (argument.rfind("--", 0) != 0) plain.push_back(argument);
  }
  return plain;
}

// Returns the rest of the first argument that starts with `prefix`, or an empty string when none
// does; for example "--screenshots=C:\shots" with prefix "--screenshots=" gives "C:\shots".
std::string OptionValue(const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  for (int i = 1; i < __argc && __argv[i]; ++i)
    if (std::strncmp(__argv[i], prefix, length) == 0) return __argv[i] + length;
  return {};
}

std::string FolderOf(const std::string& path) {
  // Either separator counts, so "C:\a\b.exe" gives "C:\a"; a bare file name gives an empty string.
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

}  // namespace

// Polls `done` every kPollMs until it holds or `timeoutMs` has passed. It tests `done` before the
// deadline, so even a zero timeout gets one check.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(kPollMs);
  }
}

// --- Command line -----------------------------------------------------------------

std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

// The first argument not starting with "--" names the program; without one, a fixed executable
// name in the test executable's own folder is used.
std::string ProgramPath() {
  const std::vector<std::string> plain = PlainArguments();
  if (!plain.empty()) return WindowsPath(plain.front());
  char self[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  return FolderOf(std::string(self, length)) + "\\Dranwick.exe";
}

// Empty when the option is not given, which turns SaveScreenshot into a no-op.
std::string ScreenshotFolder() { return WindowsPath(OptionValue("--screenshots=")); }

// --- Processes --------------------------------------------------------------------

Process::Process(const std::string& exePath, std::optional<WORD> showCommand) {
  // The path is quoted so that folders with spaces stay one argument; CreateProcessA needs a
  // writable buffer, hence the non-const string.
  std::string commandLine = "\"" + exePath + "\"";
  const std::string folder = FolderOf(exePath);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // Without a show command, the child window starts however the child itself chooses.
  if (showCommand) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *showCommand;
  }
  // The child's working folder is the executable's own folder; an empty folder passes null, so the
  // child inherits the test's working folder.
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info_))
    info_ = {};
}

// A child still running when the object dies is killed, so a failed test does not leave it behind;
// both handles are then closed.
Process::~Process() {
  if (!Started()) return;
  if (Running()) Terminate();
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool Process::Running() const {
  // A zero-wait on the process handle times out only while the process is alive.
  return Started() && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD timeoutMs) {
  return Started() && WaitForSingleObject(info_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
  // STILL_ACTIVE is returned both when no process was started and while it still runs.
  DWORD code = STILL_ACTIVE;
  if (Started()) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void Process::Terminate() {
  // Waits after killing, so the process is gone before the caller goes on.
  if (!Running()) return;
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, kStepTimeoutMs);
}

// --- Windows ----------------------------------------------------------------------

std::string ClassOf(HWND window) {
  // GetClassNameA returns 0 on failure, and the max keeps the length from going negative.
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::string TextOf(HWND window) {
  // WM_GETTEXT is sent rather than GetWindowTextA so that it also reads controls of other
  // processes; longer texts are cut to 1023 characters.
  char text[1024] = {};
  DWORD_PTR copied = 0;
  if (!Send(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), copied)) return {};
  // The count is clamped so that a bad reply cannot read past the buffer.
  return std::string(text, std::min<std::size_t>(copied, sizeof text - 1));
}

// Lists top-level windows matching every filter given: process 0 and null class or text match any
// value. Results follow EnumWindows order.
std::vector<HWND> TopWindows(DWORD processId, const char* windowClass, const char* text,
                             bool visibleOnly) {
  struct Search {
    DWORD processId;
    const char* windowClass;
    const char* text;
    bool visibleOnly;
    std::vector<HWND> found;
  } search{processId, windowClass, text, visibleOnly, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        // The search struct lives on TopWindows' stack and is reached through the LPARAM, because
        // the callback cannot capture.
        auto& s = *reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (s.processId && owner != s.processId) return TRUE;
        if (s.visibleOnly && !IsWindowVisible(window)) return TRUE;
        if (s.windowClass && ClassOf(window) != s.windowClass) return TRUE;
        // The text test runs last because it sends a message to each candidate, which is the
        // slowest check.
        if (s.text && TextOf(window) != s.text) return TRUE;
        s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND TopWindow(DWORD processId, const char* windowClass, const char* text) {
  const std::vector<HWND> found = TopWindows(processId, windowClass, text);
  return found.empty() ? nullptr : found.front();
}

// First descendant, at any depth, whose class and text both match exactly; both must be given,
// since each is compared as a string.
HWND FindDescendant(HWND parent, const char* windowClass, const char* text) {
  struct Search {
    const char* windowClass;
    const char* text;
    HWND found;
  } search{windowClass, text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM context) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(context);
        if (ClassOf(window) != s.windowClass || TextOf(window) != s.text) return TRUE;
        s.found = window;
        // FALSE stops the enumeration at the first match.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Popup menus are top-level windows of a system class of their own, searched here across all
// processes.
HWND VisiblePopupMenu() { return TopWindow(0, "#32768"); }

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

POINT ClientToScreenPoint(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}

POINT CentreOf(HWND window) {
  const RECT rect = ScreenRect(window);
  // Integer centre of the window's outer rectangle in screen coordinates, frame included.
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// True once the window's thread has handled a no-op message, so it shows that the thread answers
// messages again.
bool RoundTrip(HWND window) {
  DWORD_PTR result = 0;
  return Send(window, WM_NULL, 0, 0, result);
}

// A reply of 0 and a failed send look the same to the caller.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!Send(window, message, wParam, lParam, result)) return 0;
  return static_cast<LRESULT>(result);
}

std::vector<HWND> Descendants(HWND parent, const char* windowClass) {
  struct Search {
    const char* windowClass;
    std::vector<HWND> found;
  } search{windowClass, {}};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM context) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(context);
        if (ClassOf(child) == s.windowClass) s.found.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The two corners of the screen rectangle are mapped as two POINTs into the client coordinates of
// `ancestor`.
RECT RectIn(HWND ancestor, HWND window) {
  RECT rect = ScreenRect(window);
  MapWindowPoints(nullptr, ancestor, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The focus is read per GUI thread, so it works for windows of another process; nullptr when the
// thread cannot be queried.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// --- Controls of another process --------------------------------------------------

RemoteMemory::RemoteMemory(HWND window, std::size_t bytes) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  process_ =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process_) return;
  address_ = static_cast<char*>(
      VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

RemoteMemory::~RemoteMemory() {
  // Releasing with size 0 frees the whole block given by VirtualAllocEx.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

// The address is valid only inside the other process; it is meant to be passed as a message's
// LPARAM to a window of that process.
LPARAM RemoteMemory::At(std::size_t offset) const {
  return reinterpret_cast<LPARAM>(address_ + offset);
}

bool RemoteMemory::Write(const void* data, std::size_t bytes, std::size_t offset) const {
  return address_ && WriteProcessMemory(process_, address_ + offset, data, bytes, nullptr);
}

bool RemoteMemory::Read(void* data, std::size_t bytes, std::size_t offset) const {
  return address_ && ReadProcessMemory(process_, address_ + offset, data, bytes, nullptr);
}

namespace {

// Size of the text area placed after each remote record; texts longer than 1023 characters are
// cut.
constexpr std::size_t kTextBytes = 1024;

// A text the owner of `window` copies into a buffer that `message` points to
// inside `record` (a structure of that process written first).
template <typename Record>
std::string AskForText(HWND window, UINT message, WPARAM wParam, Record record,
                       char* Record::*buffer, int Record::*bufferSize) {
  // Remote layout: the record first, then kTextBytes of text. The record's buffer pointer is set
  // to that remote text area before the record is copied over.
  RemoteMemory memory(window, sizeof(Record) + kTextBytes);
  record.*buffer = memory.Pointer<char>(sizeof(Record));
  record.*bufferSize = static_cast<int>(kTextBytes);
  char text[kTextBytes] = {};
  // The zeroed text is written as well, so a control that writes nothing still leaves an empty,
  // terminated string.
  if (!memory.Write(&record, sizeof record) || !memory.Write(text, sizeof text, sizeof(Record)))
    return {};
  Ask(window, message, wParam, memory.At());
  // One byte less is read, so the local buffer keeps its last zero and always ends in NUL.
  if (!memory.Read(text, sizeof text - 1, sizeof(Record))) return {};
  return text;
}

}  // namespace

// Same remote layout as AskForText, but TOOLINFOA has no buffer-size field, so the size goes in
// wParam instead.
std::string ToolTipText(HWND tooltip, HWND owner, UINT_PTR id) {
  TOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = owner;
  tool.uId = id;
  RemoteMemory memory(tooltip, sizeof tool + kTextBytes);
  tool.lpszText = memory.Pointer<char>(sizeof tool);
  char text[kTextBytes] = {};
  if (!memory.Write(&tool, sizeof tool) || !memory.Write(text, sizeof text, sizeof tool)) return {};
  Ask(tooltip, TTM_GETTEXTA, kTextBytes, memory.At());
  if (!memory.Read(text, sizeof text - 1, sizeof tool)) return {};
  return text;
}

int ListCount(HWND list) { return static_cast<int>(Ask(list, LVM_GETITEMCOUNT)); }

// The item index goes in wParam; the record only names the column (subitem) and the remote buffer.
std::string ListText(HWND list, int item, int column) {
  LVITEMA record{};
  record.iSubItem = column;
  return AskForText(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), record, &LVITEMA::pszText,
                    &LVITEMA::cchTextMax);
}

std::vector<std::string> ListColumn(HWND list, int column) {
  std::vector<std::string> texts;
  const int count = ListCount(list);
  for (int item = 0; item < count; ++item) texts.push_back(ListText(list, item, column));
  return texts;
}

// lParam is preset to -1 and -1 is also returned when any step fails, so -1 means either failure
// or a stored -1.
LPARAM ListParam(HWND list, int item) {
  LVITEMA record{};
  record.mask = LVIF_PARAM;
  record.iItem = item;
  record.lParam = -1;
  RemoteMemory memory(list, sizeof record);
  if (!memory.Write(&record, sizeof record) || !Ask(list, LVM_GETITEMA, 0, memory.At()) ||
      !memory.Read(&record, sizeof record))
    return -1;
  return record.lParam;
}

// Linear search by item data, each probe a cross-process round trip; -1 when no item carries
// `param`.
int ListItemOf(HWND list, LPARAM param) {
  const int count = ListCount(list);
  for (int item = 0; item < count; ++item)
    if (ListParam(list, item) == param) return item;
  return -1;
}

bool ListTicked(HWND list, int item) {
  const auto state = static_cast<UINT>(
      Ask(list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_STATEIMAGEMASK));
  // The state image index sits in bits 12 to 15: index 2 is read as ticked, and SetListTicked
  // writes 1 for unticked.
  return (state & LVIS_STATEIMAGEMASK) >> 12 == 2;
}

bool SetListTicked(HWND list, int item, bool ticked) {
  LVITEMA record{};
  record.stateMask = LVIS_STATEIMAGEMASK;
  // Only the state-image bits are changed, since stateMask limits the update to them.
  record.state = INDEXTOSTATEIMAGEMASK(ticked ? 2u : 1u);
  RemoteMemory memory(list, sizeof record);
  return memory.Write(&record, sizeof record) &&
         Ask(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), memory.At()) != 0;
}

std::string TreeText(HWND tree, HTREEITEM item) {
  TVITEMA record{};
  record.mask = TVIF_TEXT;
  record.hItem = item;
  return AskForText(tree, TVM_GETITEMA, 0, record, &TVITEMA::pszText, &TVITEMA::cchTextMax);
}

// Walks `path` one level at a time: for {"A", "B"} it scans the root items for "A", then A's
// children for "B". Null when a label is missing; an empty path also gives null.
HTREEITEM TreeItem(HWND tree, const std::vector<const char*>& path) {
  HTREEITEM parent = nullptr;
  for (const char* text : path) {
    auto item = reinterpret_cast<HTREEITEM>(Ask(
        tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (item && TreeText(tree, item) != text)
      item = reinterpret_cast<HTREEITEM>(
          Ask(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
    if (!item) return nullptr;
    parent = item;
  }
  return parent;
}

bool TreeExpanded(HWND tree, HTREEITEM item) {
  return (Ask(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
          TVIS_EXPANDED) != 0;
}

HTREEITEM TreeSelection(HWND tree) {
  return reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

namespace {

// The item's line, or only its label, in the tree's client area; none while it does not show.
std::optional<RECT> TreeItemRect(HWND tree, HTREEITEM item, bool labelOnly) {
  RECT rect{};
  static_assert(sizeof rect >= sizeof item);
  // TVM_GETITEMRECT takes the item handle in the first bytes of the rectangle and overwrites it
  // with the result, so the same remote block serves both ways.
  std::memcpy(&rect, &item, sizeof item);  // the message takes the item in the rectangle
  RemoteMemory memory(tree, sizeof rect);
  if (!memory.Write(&rect, sizeof rect) ||
      !Ask(tree, TVM_GETITEMRECT, labelOnly ? TRUE : FALSE, memory.At()) ||
      !memory.Read(&rect, sizeof rect))
    return std::nullopt;
  RECT client{};
  GetClientRect(tree, &client);
  // A line wholly above the client area or below its bottom is scrolled out of view and counts as
  // not shown.
  if (rect.bottom <= 0 || rect.top >= client.bottom) return std::nullopt;
  return rect;
}

// Hit-tests a point in the tree's client coordinates; `item` gets the item hit, and the result is
// 0 when the remote record cannot be written or read.
UINT TreeHitFlags(HWND tree, POINT client, HTREEITEM& item) {
  TVHITTESTINFO record{};
  record.pt = client;
  RemoteMemory memory(tree, sizeof record);
  if (!memory.Write(&record, sizeof record)) return 0;
  item = reinterpret_cast<HTREEITEM>(Ask(tree, TVM_HITTEST, 0, memory.At()));
  if (!memory.Read(&record, sizeof record)) return 0;
  return record.flags;
}

}  // namespace

std::optional<POINT> TreeLabelPoint(HWND tree, HTREEITEM item) {
  const std::optional<RECT> label = TreeItemRect(tree, item, true);
  if (!label) return std::nullopt;
  return POINT{(label->left + label->right) / 2, (label->top + label->bottom) / 2};
}

std::optional<POINT> TreeButtonPoint(HWND tree, HTREEITEM item) {
  const std::optional<RECT> label = TreeItemRect(tree, item, true);
  if (!label) return std::nullopt;
  // The button lies left of the label: find its run of pixels on the line's middle.
  const LONG y = (label->top + label->bottom) / 2;
  LONG first = -1, last = -1;
  // Scans left of the label one pixel at a time, one remote hit test each; the first unbroken run
  // of button hits on this item is kept, so for hits at x 5 to 13 the point is x 9.
  for (LONG x = 0; x < label->left; ++x) {
    HTREEITEM hit = nullptr;
    if ((TreeHitFlags(tree, {x, y}, hit) & TVHT_ONITEMBUTTON) && hit == item) {
      if (first < 0) first = x;
      last = x;
    } else if (first >= 0) {
      break;
    }
  }
  // None when no expand button was hit, as for an item without children.
  if (first < 0) return std::nullopt;
  return POINT{(first + last) / 2, y};
}

// --- Input ------------------------------------------------------------------------

namespace {

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The absolute coordinate (0..65535) that lands on `pixel` of a screen `extent` wide.
LONG Normalised(LONG pixel, int extent) {
  // Rounds up: with pixel 100 on a screen 1920 wide, (100 * 65536 + 1919) / 1920 = 3414, which
  // maps back to pixel 100 rather than to 99.
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
}

}  // namespace

void MoveMouse(POINT screen) {
  // The cursor is set directly and by an absolute input move, so the program also receives the
  // mouse-move message.
  SetCursorPos(screen.x, screen.y);
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
            Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
            Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)));
  POINT now{};
  // Corrects the position again if the input move was scaled or rounded onto another pixel.
  if (GetCursorPos(&now) && (now.x != screen.x || now.y != screen.y))
    SetCursorPos(screen.x, screen.y);
}

void LeftButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

void ClickAt(POINT screen) {
  // The last click's place and time persist across calls so that two quick clicks on nearly the
  // same spot are not read as a double click.
  static POINT lastPoint{-100, -100};
  static ULONGLONG lastTime = 0;
  const ULONGLONG doubleClickTime = GetDoubleClickTime();
  const ULONGLONG since = GetTickCount64() - lastTime;
  // With a double-click time of 500 ms and a last click 200 ms ago within the double-click box,
  // this sleeps 350 ms, 50 ms past the window.
  if (std::abs(screen.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(screen.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) &&
      since <= doubleClickTime)
    Sleep(static_cast<DWORD>(doubleClickTime - since + 50));
  MoveMouse(screen);
  LeftButton(true);
  LeftButton(false);
  lastPoint = screen;
  lastTime = GetTickCount64();
}

void PressKeys(std::initializer_list<WORD> virtualKeys) {
  for (const WORD key : virtualKeys) {
    // Each key becomes a down and an up stroke sent together.
    INPUT strokes[2]{};
    for (INPUT& stroke : strokes) {
      stroke.type = INPUT_KEYBOARD;
      stroke.ki.wVk = key;
    }
    strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, strokes, sizeof(INPUT));
    Sleep(30);  // one key at a time, as a typist would
  }
}

// Releases a left button left held, then moves the pointer to the bottom-right pixel so no hover
// effect or tooltip is caused by it.
void ParkPointer() {
  if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) LeftButton(false);
  MoveMouse({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

// --- Message boxes ----------------------------------------------------------------

std::string MessageBoxWindow::Message() const {
  std::string message;
  EnumChildWindows(
      window_,
      [](HWND child, LPARAM context) -> BOOL {
        // Returns the text of the first Static child with any text, or an empty string when none
        // has text.
        if (ClassOf(child) != "Static") return TRUE;
        auto& found = *reinterpret_cast<std::string*>(context);
        found = TextOf(child);
        // Returning TRUE while the text is still empty keeps searching past the empty icon
        // control.
        return found.empty();  // the icon is a STATIC without text
      },
      reinterpret_cast<LPARAM>(&message));
  return message;
}

std::string MessageBoxWindow::DefaultButton() const {
  std::string caption;
  EnumChildWindows(
      window_,
      [](HWND child, LPARAM context) -> BOOL {
        const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        // Only the button with the default push-button style counts; empty when none has it.
        if (ClassOf(child) != "Button" || (style & BS_TYPEMASK) != BS_DEFPUSHBUTTON) return TRUE;
        *reinterpret_cast<std::string*>(context) = TextOf(child);
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&caption));
  return caption;
}

bool MessageBoxWindow::Press(const char* caption) const {
  // Clicks by exact caption and returns true only once the box has closed within the step timeout.
  HWND button = FindDescendant(window_, "Button", caption);
  if (!button) return false;
  DWORD_PTR result = 0;
  Send(button, BM_CLICK, 0, 0, result);
  return WaitUntil([this] { return !IsWindow(window_); }, kStepTimeoutMs);
}

std::optional<bool> MessageBoxWindow::ShowsWarningIcon() const {
  HWND icon = nullptr;
  // The last Static child with the icon style is taken as the icon.
  for (HWND child : Descendants(window_, "Static"))
    if ((static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & SS_TYPEMASK) == SS_ICON)
      icon = child;
  // A box without an icon is reported as not warning, not as unknown.
  if (!icon) return false;
  // Wine's signs: the warning an orange triangle, the others blue.
  const auto isBlue = [](Rgb c) { return c.b >= 140 && c.b >= c.r + 60; };
  const RECT area = ScreenRect(icon);
  // At least 10 percent of the icon's pixels must match a colour: 103 of 1024 on a 32 by 32 icon.
  constexpr double kEnough = 0.10;
  double orange = 0;
  // Captures the icon again and again until it is clearly orange or clearly blue; neither within
  // the step timeout gives no answer.
  const bool painted = WaitUntil(  // a moment after the box shows, longer on a loaded machine
      [&] {
        const ScreenCapture shot(area);
        orange = shot.Share(area, IsOrange);
        return orange >= kEnough || shot.Share(area, isBlue) >= kEnough;
      },
      kStepTimeoutMs);
  if (!painted) return std::nullopt;
  return orange >= kEnough;
}

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const char* title,
                                                  DWORD timeoutMs) {
  HWND box = nullptr;
  // Polls for a top-level window of that class whose text equals the title.
  if (!WaitUntil([&] { return (box = TopWindow(processId, "#32770", title)) != nullptr; },
                 timeoutMs))
    return std::nullopt;
  return MessageBoxWindow(box);
}

// --- Registry ---------------------------------------------------------------------

namespace {

// Every key here is opened in the 64-bit registry view, whatever the test executable's own
// bitness.
constexpr REGSAM kView = KEY_WOW64_64KEY;

bool KeyExists(HKEY root, const std::string& keyPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_READ | kView, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

const char* RootName(HKEY root) {
  // Short root names, used only in descriptions; any other root shows as "HK?".
  if (root == HKEY_LOCAL_MACHINE) return "HKLM";
  if (root == HKEY_CURRENT_USER) return "HKCU";
  return "HK?";
}

}  // namespace

std::string Describe(const RegistryValue& value) {
  // Gives a readable name such as HKLM\Software\Key "Name" for test messages.
  return std::string(RootName(value.root)) + "\\" + value.keyPath + " \"" + value.name + "\"";
}

ValueData Dword(DWORD number) {
  ValueData data{REG_DWORD, std::vector<BYTE>(sizeof number)};
  std::memcpy(data.bytes.data(), &number, sizeof number);
  return data;
}

ValueData Text(const std::string& text) {
  // Stores the terminating NUL as well, so "ab" becomes three bytes.
  ValueData data{REG_SZ, std::vector<BYTE>(text.begin(), text.end())};
  data.bytes.push_back(0);
  return data;
}

std::string Describe(const std::optional<ValueData>& data) {
  if (!data) return "<missing>";
  // A DWORD of the right size is shown as a number; anything else byte by byte, printable ASCII
  // quoted and the rest in hex, so Text("ab") shows as REG_SZ 'a' 'b' 00.
  if (data->type == REG_DWORD && data->bytes.size() == sizeof(DWORD)) {
    DWORD number = 0;
    std::memcpy(&number, data->bytes.data(), sizeof number);
    return "REG_DWORD " + std::to_string(number);
  }
  std::string text = data->type == REG_SZ ? "REG_SZ" : "type " + std::to_string(data->type);
  for (const BYTE byte : data->bytes) {
    char shown[8];
    if (byte >= 0x20 && byte < 0x7F)
      std::snprintf(shown, sizeof shown, " '%c'", byte);
    else
      std::snprintf(shown, sizeof shown, " %02X", byte);
    text += shown;
  }
  return text;
}

// A missing key or value gives no data, distinct from a value with empty data.
std::optional<ValueData> ReadValue(const RegistryValue& value) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(value.root, value.keyPath, 0, KEY_QUERY_VALUE | kView, &key) != ERROR_SUCCESS)
    return std::nullopt;
  ValueData data;
  DWORD size = 0;
  // The first query only learns the size; the second fills the buffer, and the resize keeps the
  // size actually returned.
  LSTATUS status = RegQueryValueExA(key, value.name, nullptr, &data.type, nullptr, &size);
  if (status == ERROR_SUCCESS) {
    data.bytes.resize(size);
    status = RegQueryValueExA(key, value.name, nullptr, &data.type, data.bytes.data(), &size);
    data.bytes.resize(size);
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return data;
}

// Creates any missing keys on the path before writing the value.
bool WriteValue(const RegistryValue& value, const ValueData& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(value.root, value.keyPath, 0, nullptr, 0, KEY_SET_VALUE | kView, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  const LSTATUS status = RegSetValueExA(key, value.name, 0, data.type, data.bytes.data(),
                                        static_cast<DWORD>(data.bytes.size()));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool DeleteValue(const RegistryValue& value) {
  HKEY key = nullptr;
  const LSTATUS opened = RegOpenKeyExA(value.root, value.keyPath, 0, KEY_SET_VALUE | kView, &key);
  // A missing key or value counts as deleted, so the call can be repeated.
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  if (opened != ERROR_SUCCESS) return false;
  const LSTATUS status = RegDeleteValueA(key, value.name);
  RegCloseKey(key);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// Saves the value as it is now, then looks for the highest key on the path that does not exist
// yet. For "A\B\C" it checks "A", then "A\B", then "A\B\C" and stops at the first one missing.
ScopedValue::ScopedValue(const RegistryValue& value) : value_(value), saved_(ReadValue(value)) {
  const std::string path = value.keyPath;
  for (std::size_t end = 0; end != std::string::npos;) {
    end = path.find('\\', end + 1);
    const std::string part = path.substr(0, end);
    if (!KeyExists(value.root, part)) {
      firstNewKey_ = part;
      break;
    }
  }
}

// Delegates first, so the old value and the missing keys are recorded before this change; no data
// means make sure the value is absent.
ScopedValue::ScopedValue(const RegistryValue& value, const std::optional<ValueData>& data)
    : ScopedValue(value) {
  if (data)
    WriteValue(value, *data);
  else
    DeleteValue(value);
}

ScopedValue::~ScopedValue() {
  // When the path had to be created, the whole tree from the first new key is removed, which also
  // removes the value; otherwise the saved value is put back or the value deleted.
  if (!firstNewKey_.empty()) {
    RegDeleteTreeA(value_.root, firstNewKey_.c_str());
  } else if (saved_) {
    WriteValue(value_, *saved_);
  } else {
    DeleteValue(value_);
  }
}

// Pops from the back so that values are undone in reverse order; if one value was set twice, the
// earliest saved state is what stays.
ScopedValues::~ScopedValues() {
  while (!values_.empty()) values_.pop_back();
}

void ScopedValues::Set(const RegistryValue& value, const std::optional<ValueData>& data) {
  values_.push_back(std::make_unique<ScopedValue>(value, data));
}

namespace {

// Replaces the key's DACL with the one described by the SDDL string; the descriptor from the
// conversion is freed in either case.
bool SetAccessList(HKEY root, const char* keyPath, const char* sddl) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, keyPath, 0, WRITE_DAC | kView, &key) != ERROR_SUCCESS) return false;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const bool done = ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1,
                                                                         &descriptor, nullptr) &&
                    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
  LocalFree(descriptor);
  RegCloseKey(key);
  return done;
}

}  // namespace

// `done_` records whether the access list was applied, so the destructor only undoes a change that
// happened.
ScopedReadOnlyKey::ScopedReadOnlyKey(HKEY root, const char* keyPath)
    : root_(root), keyPath_(keyPath), done_(SetAccessList(root, keyPath, "D:P(A;;KR;;;WD)")) {}

ScopedReadOnlyKey::~ScopedReadOnlyKey() {
  if (done_) SetAccessList(root_, keyPath_, "D:P(A;;KA;;;WD)");
}

// These shorter helpers always work under HKEY_LOCAL_MACHINE; a missing tree counts as deleted.
bool DeleteTree(const char* keyPath) {
  const LSTATUS status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, keyPath);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

bool CreateKey(const char* keyPath) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, 0, KEY_READ | kView, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

bool KeyExists(const char* keyPath) { return KeyExists(HKEY_LOCAL_MACHINE, keyPath); }

bool SetString(const char* keyPath, const char* valueName, const std::string& data) {
  return WriteValue({HKEY_LOCAL_MACHINE, keyPath, valueName}, Text(data));
}

std::optional<std::string> GetString(const char* keyPath, const char* valueName) {
  const std::optional<ValueData> data = ReadValue({HKEY_LOCAL_MACHINE, keyPath, valueName});
  // Only REG_SZ values are read as text; a value of another type gives none.
  if (!data || data->type != REG_SZ) return std::nullopt;
  // Up to the first NUL: Wine may store one more.
  const auto nul = std::find(data->bytes.begin(), data->bytes.end(), BYTE{0});
  return std::string(data->bytes.begin(), nul);
}

// --- Colours ----------------------------------------------------------------------

bool IsLightBlue(Rgb c) { return c.b >= 170 && c.b >= c.r + 25 && c.g >= 110; }
// Channels run 0 to 255; for example RGB(230, 200, 40) passes, as blue 40 is at most 200 - 70.
bool IsYellow(Rgb c) {
  return c.r >= 180 && c.g >= 150 && c.r - c.g < 60 && c.b <= std::min(c.r, c.g) - 70;
}
bool IsOrange(Rgb c) { return c.r >= 180 && c.r - c.g >= 60 && c.g >= 50 && c.b <= 110; }
bool IsDarkRed(Rgb c) { return c.r >= 100 && c.r <= 190 && c.g <= 40 && c.b <= 40; }
bool IsBrightRed(Rgb c) { return c.r >= 195 && c.g <= 60 && c.b <= 60; }

// These tests judge a region's mean colour, not single pixels.
bool IsBlueTint(Rgb mean) { return mean.b - mean.r >= 15 && mean.b >= mean.g; }
bool IsNearWhite(Rgb mean) {
  return std::min({mean.r, mean.g, mean.b}) >= 240 && !IsBlueTint(mean);
}
// A spread of at most 10 counts as grey, so RGB(128, 128, 135) passes and RGB(245, 245, 250) does
// not, being near white.
bool IsNeutralGrey(Rgb mean) {
  return std::max({mean.r, mean.g, mean.b}) - std::min({mean.r, mean.g, mean.b}) <= 10 &&
         !IsNearWhite(mean);
}

std::string Describe(Rgb c) {
  return "RGB(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ")";
}

// Copies the screen rectangle into a 32-bit top-down DIB; pixels and size are set only when the
// copy succeeds, and an empty rectangle captures nothing.
ScreenCapture::ScreenCapture(const RECT& screenRect) : rect_(screenRect) {
  const int width = screenRect.right - screenRect.left;
  const int height = screenRect.bottom - screenRect.top;
  if (width <= 0 || height <= 0) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib && bits) {
    HGDIOBJ old = SelectObject(memory, dib);
    if (BitBlt(memory, 0, 0, width, height, screen, screenRect.left, screenRect.top,
               SRCCOPY | CAPTUREBLT)) {
      // Flushes GDI so the blit has landed in the DIB bits before they are copied.
      GdiFlush();
      const auto* first = static_cast<const std::uint32_t*>(bits);
      pixels_.assign(first,
                     first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      width_ = width;
      height_ = height;
    }
    SelectObject(memory, old);
  }
  if (dib) DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

Rgb ScreenCapture::At(int x, int y) const {
  // Coordinates are relative to the capture; outside it, all channels are -1.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  const std::uint32_t pixel =
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
              static_cast<std::size_t>(x)];
  // Each 32-bit pixel holds blue in the low byte, then green, then red.
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

// `area` is in screen coordinates; pixels outside the capture are skipped, and 0.0 is returned
// when none is inside.
double ScreenCapture::Share(const RECT& area, bool (*test)(Rgb)) const {
  long passed = 0, total = 0;
  for (LONG y = area.top; y < area.bottom; ++y)
    for (LONG x = area.left; x < area.right; ++x) {
      const Rgb colour = At(x - rect_.left, y - rect_.top);
      if (colour.r < 0) continue;
      ++total;
      if (test(colour)) ++passed;
    }
  return total ? static_cast<double>(passed) / static_cast<double>(total) : 0.0;
}

Rgb ScreenCapture::Mean(const RECT& area) const {
  // Integer mean of the pixels inside the capture; -1 in every channel when none is.
  long long r = 0, g = 0, b = 0, total = 0;
  for (LONG y = area.top; y < area.bottom; ++y)
    for (LONG x = area.left; x < area.right; ++x) {
      const Rgb colour = At(x - rect_.left, y - rect_.top);
      if (colour.r < 0) continue;
      r += colour.r;
      g += colour.g;
      b += colour.b;
      ++total;
    }
  if (!total) return {-1, -1, -1};
  return {static_cast<int>(r / total), static_cast<int>(g / total), static_cast<int>(b / total)};
}

bool ScreenCapture::SaveBitmap(const std::string& path) const {
  if (!Valid()) return false;
  // Rows of 24-bit pixels are padded to 4 bytes: a width of 5 needs 15 bytes, rounded to 16.
  const DWORD rowBytes = (static_cast<DWORD>(width_) * 3 + 3) & ~3u;
  const DWORD imageBytes = rowBytes * static_cast<DWORD>(height_);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + imageBytes;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width_;
  header.biHeight = height_;  // bottom row first, the common form
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = imageBytes;
  std::vector<unsigned char> image(imageBytes, 0);
  for (int y = 0; y < height_; ++y) {
    // Rows are written in reverse, as the file is bottom-up while the capture is top-down.
    unsigned char* row = image.data() + static_cast<std::size_t>(height_ - 1 - y) * rowBytes;
    for (int x = 0; x < width_; ++x) {
      const Rgb c = At(x, y);
      row[x * 3 + 0] = static_cast<unsigned char>(c.b);
      row[x * 3 + 1] = static_cast<unsigned char>(c.g);
      row[x * 3 + 2] = static_cast<unsigned char>(c.r);
    }
  }
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(image.data(), 1, image.size(), out) == image.size();
  // Close is checked too, as buffered data is only flushed there.
  return std::fclose(out) == 0 && written;
}

bool WaitUntilStill(HWND window, DWORD timeoutMs) {
  // The window is still once two captures taken 100 ms apart match; a failed capture never counts
  // as still.
  ScreenCapture last(ScreenRect(window));
  return WaitUntil(
      [&] {
        Sleep(100);
        ScreenCapture now(ScreenRect(window));
        const bool still = now.Valid() && now.SameAs(last);
        // The newest capture becomes the reference for the next comparison.
        last = std::move(now);
        return still;
      },
      timeoutMs);
}

bool SaveScreenshot(HWND window, const std::string& name) {
  const std::string folder = ScreenshotFolder();
  // Without a screenshot folder option, nothing is saved and the step still succeeds.
  if (folder.empty()) return true;
  // The folder is created as needed; a folder that already exists is fine.
  CreateDirectoryA(folder.c_str(), nullptr);
  return ScreenCapture(ScreenRect(window)).SaveBitmap(folder + "\\" + name + ".bmp");
}

// --- Notification area ------------------------------------------------------------

namespace {

// Without a notification area on the X display, Wine shows the icons in a
// window of its own; each icon is a child window with a tooltip of the icon's tip.
constexpr const char* kTrayClass = "__winex11_standalone_tray";
constexpr const char* kTrayIconClass = "__winex11_tray_icon";

// An icon's child window and the tooltip text found for it, empty when no tooltip has one.
struct TrayIcon {
  HWND window;
  std::string tip;
};

std::vector<TrayIcon> TrayIcons() {
  std::vector<TrayIcon> icons;
  // Looks at every tray window of any process, hidden ones included.
  for (HWND tray : TopWindows(0, kTrayClass, nullptr, false)) {
    DWORD trayProcess = 0;
    GetWindowThreadProcessId(tray, &trayProcess);
    std::vector<HWND> tooltips;
    for (HWND tip : TopWindows(trayProcess, TOOLTIPS_CLASSA, nullptr, false))
      if (GetWindow(tip, GW_OWNER) == tray) tooltips.push_back(tip);
    for (HWND icon : Descendants(tray, kTrayIconClass)) {
      TrayIcon entry{icon, {}};
      for (HWND tip : tooltips)
        if (!(entry.tip = ToolTipText(tip, icon, reinterpret_cast<UINT_PTR>(icon))).empty())
          break;
      icons.push_back(entry);
    }
  }
  return icons;
}

}  // namespace

// Tips in enumeration order, with an empty string for an icon whose tip could not be read.
std::vector<std::string> TrayIconTips() {
  std::vector<std::string> tips;
  for (const TrayIcon& icon : TrayIcons()) tips.push_back(icon.tip);
  return tips;
}

// The first icon whose tip matches exactly; null when none does.
HWND TrayIconWindow(const char* tip) {
  for (const TrayIcon& icon : TrayIcons())
    if (icon.tip == tip) return icon.window;
  return nullptr;
}

}  // namespace e2e
