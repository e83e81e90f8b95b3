// The layout's unit: 15 twips to the pixel at 96 dots per inch. Every place
// and size of the designed windows is given in twips.
#pragma once

#include <cmath>

namespace units {

inline constexpr double kTwipsPerPixel = 15.0;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double Twips(int pixels) { return pixels * kTwipsPerPixel; }

// Pixel edges: right and bottom lie just outside.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
  // Each length rounds on its own, so neighbours that meet in twips meet in pixels.
  PixelRect Pixels() const {
    return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
  }
};

}  // namespace units
