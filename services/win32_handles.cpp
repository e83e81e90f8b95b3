/*
 * Builds GDI fonts from point sizes and copies bitmaps onto a device context through a temporary
 * memory DC.
 */
#include "services/win32_handles.h"

#include <algorithm>
#include <cmath>

namespace win32 {

UniqueFont MakeFont(const char* face, double points, bool bold, bool underline) {
  LOGFONTA font{};
  // Points to pixels at 96 dpi: 8.25 points gives 11; the minus sign asks for that character
  // height rather than the cell height.
  font.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectA(&font));
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, const SIZE* size) {
  if (!bitmap) return;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  const int width = size ? std::min<int>(size->cx, info.bmWidth) : info.bmWidth;
  const int height = size ? std::min<int>(size->cy, info.bmHeight) : info.bmHeight;
  const MemoryDc source(dc);
  // Declared after the memory DC, so the bitmap is selected out again before that DC is deleted.
  const SelectIn chosen(source.get(), bitmap);
  BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
}

}  // namespace win32
