/*
 * Loads each numbered bitmap resource on its first request and keeps the owning handle in the map
 * for later calls. A failed load stores nothing, so the next call tries again.
 */
#include "shell/bitmap_cache.h"
#include "services/win32_window.h"

namespace shell {

HBITMAP BitmapCache::Get(int number) {
  auto found = bitmaps_.find(number);
  if (found == bitmaps_.end()) {
    auto* loaded = static_cast<HBITMAP>(LoadImageA(win32::Instance(), MAKEINTRESOURCEA(number),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!loaded) return nullptr;
    found = bitmaps_.emplace(number, win32::UniqueBitmap(loaded)).first;
  }
  return found->second.get();
}

}  // namespace shell
