#include "shell/win32_handles.h"

namespace shell {

UniqueFont MakeFont(const char* face, double points, bool bold, bool underline) {
  LOGFONTA font{};
  font.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectA(&font));
}

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

}  // namespace shell
