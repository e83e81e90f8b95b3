// The numbered bitmaps of the executable, loaded once and kept for the run.
#pragma once

#include <windows.h>

#include <map>

#include "services/win32_handles.h"

namespace shell {

class BitmapCache {
 public:
  // Null when the executable has no such bitmap.
  HBITMAP Get(int number);

 private:
  std::map<int, win32::UniqueBitmap> bitmaps_;
};

}  // namespace shell
