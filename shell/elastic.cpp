#include "shell/elastic.h"

#include <cmath>

namespace shell {

namespace {

// The title bar and borders: the part of the height that does not scale.
constexpr double kFixedHeight = 400.0;

// Rounds half to even without depending on the floating-point rounding mode;
// a value that does not fit 16 bits (NaN included) is kept as 0.
std::int16_t ToInt16(double value) {
  if (!std::isfinite(value)) return 0;
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  if (rounded < -32768.0 || rounded > 32767.0) return 0;
  return static_cast<std::int16_t>(rounded);
}

// An odd font size is raised to the next even one; the even sizes render
// evenly at every scale. fmod keeps the dividend's sign, as the size's own.
double EvenFontSize(double fontSize) { return fontSize + std::fmod(fontSize, 2.0); }

}  // namespace

void class_Elastic::Init(FormSize form, const std::vector<ControlGeometry>& controls) {
  formHeight_ = ToInt16(form.height);
  formWidth_ = ToInt16(form.width);
  controls_.clear();
  controls_.reserve(controls.size());
  for (const ControlGeometry& control : controls) {
    Recorded record;
    record.isLine = control.isLine;
    record.geometry = {ToInt16(control.top), ToInt16(control.left), ToInt16(control.height),
                       ToInt16(control.width)};
    // A line has no font, whatever the caller passed.
    if (!control.isLine && control.fontSize) record.fontSize = ToInt16(*control.fontSize);
    controls_.push_back(record);
  }
  recorded_ = true;
  // Setting up the window raises a resize of its own, which must not move
  // anything the designer placed.
  skipNext_ = true;
}

std::optional<class_Elastic::Layout> class_Elastic::FormResize(FormSize present) {
  if (skipNext_) {
    skipNext_ = false;
    return std::nullopt;
  }
  if (!recorded_) return std::nullopt;

  Layout layout;
  const double minHeight = formHeight_ / 2.0;
  const double minWidth = formWidth_ / 2.0;
  if (minHeight > present.height || minWidth > present.width) {
    if (minHeight > present.height) present.height = minHeight;
    if (minWidth > present.width) present.width = minWidth;
    layout.enforcedSize = present;
  }

  // Written so that NaN fails too; a zero ratio would divide by zero below.
  const double scalableHeight = present.height - kFixedHeight;
  if (!(scalableHeight > 0.0) || !(present.width > 0.0)) {
    if (!layout.enforcedSize) return std::nullopt;
    return layout;
  }
  const double vRatio = (formHeight_ - kFixedHeight) / scalableHeight;
  const double hRatio = formWidth_ / present.width;
  if (vRatio == 0.0 || hRatio == 0.0 || !std::isfinite(vRatio) || !std::isfinite(hRatio)) {
    if (!layout.enforcedSize) return std::nullopt;
    return layout;
  }

  layout.controls.reserve(controls_.size());
  for (const Recorded& record : controls_) {
    ControlGeometry placed;
    placed.isLine = record.isLine;
    placed.top = std::floor(record.geometry[0] / vRatio);
    placed.left = std::floor(record.geometry[1] / hRatio);
    placed.height = std::floor(record.geometry[2] / vRatio);
    placed.width = std::floor(record.geometry[3] / hRatio);
    if (record.fontSize) placed.fontSize = EvenFontSize(std::floor(*record.fontSize / hRatio));
    layout.controls.push_back(placed);
  }
  return layout;
}

}  // namespace shell
