/*
 * Builds GDI fonts from a face and a point size, and copies bitmaps onto a device context through
 * a temporary memory DC.
 */
#include "shell/win32_handles.h"

#include <algorithm>

namespace shell {

UniqueFont MakeFont(const char* face, double points, bool bold, bool underline) {
  LOGFONTA font{};
  // A negative height asks for the character height in pixels at 96 dpi: 8.25 points gives 11, so
  // the height is -11.
  font.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectA(&font));
}

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, const SIZE* size) {
  if (!bitmap) return;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  const int width = size ? std::min<int>(size->cx, info.bmWidth) : info.bmWidth;
  const int height = size ? std::min<int>(size->cy, info.bmHeight) : info.bmHeight;
  HDC source = CreateCompatibleDC(dc);
  {
    // This scope ends first, so the bitmap is selected out again before DeleteDC frees the memory
    // DC.
    SelectIn chosen(source, bitmap);
    BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
  }
  DeleteDC(source);
}

}  // namespace shell
