#include "e2e/e2e_support.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace e2e {
namespace {

constexpr DWORD kPollMs = 50;
constexpr UINT kSendTimeoutMs = 3000;

// The arguments left after GoogleTest has taken its own.
std::vector<std::string> PlainArguments() {
  std::vector<std::string> plain;
  for (int i = 1; i < __argc && __argv[i]; ++i) {
    const std::string argument = __argv[i];
    if (argument.rfind("--", 0) != 0) plain.push_back(argument);
  }
  return plain;
}

std::string OptionValue(const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  for (int i = 1; i < __argc && __argv[i]; ++i)
    if (std::strncmp(__argv[i], prefix, length) == 0) return __argv[i] + length;
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

}  // namespace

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

std::string ProgramPath() {
  const std::vector<std::string> plain = PlainArguments();
  if (!plain.empty()) return WindowsPath(plain.front());
  char self[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  return FolderOf(std::string(self, length)) + "\\Dranwick.exe";
}

std::string ScreenshotFolder() { return WindowsPath(OptionValue("--screenshots=")); }

// --- Processes --------------------------------------------------------------------

Process::Process(const std::string& exePath) {
  std::string commandLine = "\"" + exePath + "\"";
  const std::string folder = FolderOf(exePath);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info_))
    info_ = {};
}

Process::~Process() {
  if (!Started()) return;
  if (Running()) Terminate();
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool Process::Running() const {
  return Started() && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD timeoutMs) {
  return Started() && WaitForSingleObject(info_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (Started()) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void Process::Terminate() {
  if (!Running()) return;
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, 5000);
}

// --- Windows ----------------------------------------------------------------------

std::string ClassOf(HWND window) {
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
    return {};
  return std::string(text, std::min<std::size_t>(copied, sizeof text - 1));
}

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
        auto& s = *reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (s.processId && owner != s.processId) return TRUE;
        if (s.visibleOnly && !IsWindowVisible(window)) return TRUE;
        if (s.windowClass && ClassOf(window) != s.windowClass) return TRUE;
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
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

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
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool RoundTrip(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) != 0;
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
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
}

}  // namespace

void MoveMouse(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
            Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
            Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)));
  POINT now{};
  if (GetCursorPos(&now) && (now.x != screen.x || now.y != screen.y))
    SetCursorPos(screen.x, screen.y);
}

void LeftButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

void ClickAt(POINT screen) {
  static POINT lastPoint{-100, -100};
  static ULONGLONG lastTime = 0;
  const ULONGLONG doubleClickTime = GetDoubleClickTime();
  const ULONGLONG since = GetTickCount64() - lastTime;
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
        if (ClassOf(child) != "Static") return TRUE;
        auto& found = *reinterpret_cast<std::string*>(context);
        found = TextOf(child);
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
        if (ClassOf(child) != "Button" || (style & BS_TYPEMASK) != BS_DEFPUSHBUTTON) return TRUE;
        *reinterpret_cast<std::string*>(context) = TextOf(child);
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&caption));
  return caption;
}

bool MessageBoxWindow::Press(const char* caption) const {
  HWND button = FindDescendant(window_, "Button", caption);
  if (!button) return false;
  DWORD_PTR result = 0;
  SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
  return WaitUntil([this] { return !IsWindow(window_); }, 5000);
}

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const char* title,
                                                  DWORD timeoutMs) {
  HWND box = nullptr;
  if (!WaitUntil([&] { return (box = TopWindow(processId, "#32770", title)) != nullptr; },
                 timeoutMs))
    return std::nullopt;
  return MessageBoxWindow(box);
}

// --- Registry ---------------------------------------------------------------------

namespace {

constexpr REGSAM kView = KEY_WOW64_64KEY;

}  // namespace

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

bool KeyExists(const char* keyPath) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ | kView, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

bool SetString(const char* keyPath, const char* valueName, const std::string& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, 0, KEY_SET_VALUE | kView, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  const LSTATUS status =
      RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>(data.size() + 1));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

std::optional<std::string> GetString(const char* keyPath, const char* valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_QUERY_VALUE | kView, &key) != ERROR_SUCCESS)
    return std::nullopt;
  char data[1024] = {};
  DWORD size = sizeof data - 1;
  DWORD type = 0;
  const LSTATUS status =
      RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return std::string(data);  // up to the first NUL: Wine may store one more
}

ScopedString::ScopedString(const char* keyPath, const char* valueName, const std::string& data)
    : keyPath_(keyPath), valueName_(valueName), saved_(GetString(keyPath, valueName)) {
  SetString(keyPath, valueName, data);
}

ScopedString::~ScopedString() {
  if (saved_) {
    SetString(keyPath_, valueName_, *saved_);
    return;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath_, 0, KEY_SET_VALUE | kView, &key) ==
      ERROR_SUCCESS) {
    RegDeleteValueA(key, valueName_);
    RegCloseKey(key);
  }
}

// --- Colours ----------------------------------------------------------------------

bool IsLightBlue(Rgb c) { return c.b >= 170 && c.b >= c.r + 25 && c.g >= 110; }
bool IsYellow(Rgb c) {
  return c.r >= 180 && c.g >= 150 && c.r - c.g < 60 && c.b <= std::min(c.r, c.g) - 70;
}
bool IsOrange(Rgb c) { return c.r >= 180 && c.r - c.g >= 60 && c.g >= 50 && c.b <= 110; }
bool IsDarkRed(Rgb c) { return c.r >= 100 && c.r <= 190 && c.g <= 40 && c.b <= 40; }
bool IsBrightRed(Rgb c) { return c.r >= 195 && c.g <= 60 && c.b <= 60; }

bool IsBlueTint(Rgb mean) { return mean.b - mean.r >= 15 && mean.b >= mean.g; }
bool IsNearWhite(Rgb mean) {
  return std::min({mean.r, mean.g, mean.b}) >= 240 && !IsBlueTint(mean);
}
bool IsNeutralGrey(Rgb mean) {
  return std::max({mean.r, mean.g, mean.b}) - std::min({mean.r, mean.g, mean.b}) <= 10 &&
         !IsNearWhite(mean);
}

std::string Describe(Rgb c) {
  return "RGB(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ")";
}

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
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  const std::uint32_t pixel =
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
              static_cast<std::size_t>(x)];
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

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
  return std::fclose(out) == 0 && written;
}

bool WaitUntilStill(HWND window, DWORD timeoutMs) {
  ScreenCapture last(ScreenRect(window));
  return WaitUntil(
      [&] {
        Sleep(100);
        ScreenCapture now(ScreenRect(window));
        const bool still = now.Valid() && now.SameAs(last);
        last = std::move(now);
        return still;
      },
      timeoutMs);
}

bool SaveScreenshot(HWND window, const std::string& name) {
  const std::string folder = ScreenshotFolder();
  if (folder.empty()) return true;
  CreateDirectoryA(folder.c_str(), nullptr);
  return ScreenCapture(ScreenRect(window)).SaveBitmap(folder + "\\" + name + ".bmp");
}

// --- Notification area ------------------------------------------------------------

namespace {

// Without a notification area on the X display, Wine shows the icons in a
// window of its own; each icon is a child window with a tooltip of the icon's tip.
constexpr const char* kTrayClass = "__winex11_standalone_tray";
constexpr const char* kTrayIconClass = "__winex11_tray_icon";

std::vector<HWND> ChildrenOfClass(HWND parent, const char* windowClass) {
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

// The tip that `tooltip` (a window of another process) holds for the tool `icon`.
std::string ToolTipText(HWND tooltip, HWND icon) {
  DWORD processId = 0;
  GetWindowThreadProcessId(tooltip, &processId);
  HANDLE process =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return {};
  constexpr std::size_t kTextBytes = 256;
  std::string tip;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(TOOLINFOA) + kTextBytes,
                                MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote) {
    char* remoteText = static_cast<char*>(remote) + sizeof(TOOLINFOA);
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = icon;
    tool.uId = reinterpret_cast<UINT_PTR>(icon);
    tool.lpszText = remoteText;
    char text[kTextBytes] = {};
    DWORD_PTR result = 0;
    if (WriteProcessMemory(process, remote, &tool, sizeof tool, nullptr) &&
        WriteProcessMemory(process, remoteText, text, sizeof text, nullptr) &&
        SendMessageTimeoutA(tooltip, TTM_GETTEXTA, kTextBytes, reinterpret_cast<LPARAM>(remote),
                            SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) &&
        ReadProcessMemory(process, remoteText, text, sizeof text - 1, nullptr))
      tip = text;
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return tip;
}

struct TrayIcon {
  HWND window;
  std::string tip;
};

std::vector<TrayIcon> TrayIcons() {
  std::vector<TrayIcon> icons;
  for (HWND tray : TopWindows(0, kTrayClass, nullptr, false)) {
    DWORD trayProcess = 0;
    GetWindowThreadProcessId(tray, &trayProcess);
    std::vector<HWND> tooltips;
    for (HWND tip : TopWindows(trayProcess, TOOLTIPS_CLASSA, nullptr, false))
      if (GetWindow(tip, GW_OWNER) == tray) tooltips.push_back(tip);
    for (HWND icon : ChildrenOfClass(tray, kTrayIconClass)) {
      TrayIcon entry{icon, {}};
      for (HWND tip : tooltips)
        if (!(entry.tip = ToolTipText(tip, icon)).empty()) break;
      icons.push_back(entry);
    }
  }
  return icons;
}

}  // namespace

std::vector<std::string> TrayIconTips() {
  std::vector<std::string> tips;
  for (const TrayIcon& icon : TrayIcons()) tips.push_back(icon.tip);
  return tips;
}

HWND TrayIconWindow(const char* tip) {
  for (const TrayIcon& icon : TrayIcons())
    if (icon.tip == tip) return icon.window;
  return nullptr;
}

}  // namespace e2e
