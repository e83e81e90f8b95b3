// Keeps the main window's layout proportional to its size. Init records the
// designed geometry once; every resize after that places each control from
// those records, so repeated resizes never accumulate rounding drift. All
// lengths are in twips.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

struct ControlGeometry {
  bool isLine = false;
  double top = 0, left = 0, height = 0, width = 0;  // a line: Y1, X1, Y2, X2
  std::optional<double> fontSize;                   // absent: the control has no font
};

struct FormSize {
  double height = 0, width = 0;
};

class class_Elastic {
 public:
  // Records the window's size and every control's geometry, in order, and
  // sets the skip flag. Each value is kept as a 16-bit integer rounded half to
  // even; one outside that range is kept as 0. Calling it again records afresh.
  void Init(FormSize form, const std::vector<ControlGeometry>& controls);

  struct Layout {
    // Set when the window is smaller than half its recorded size: the caller
    // sets it, and the nested resize that raises gives the same layout.
    std::optional<FormSize> enforcedSize;
    // One per recorded control, in order; empty when the window is too small
    // for the proportions to be computed (no more than 400 twips high, or no
    // width), in which case the controls stay where they are.
    std::vector<ControlGeometry> controls;
  };

  // nullopt: nothing to do (the first resize after Init, nothing recorded, or
  // neither a minimum to enforce nor a layout that can be computed).
  std::optional<Layout> FormResize(FormSize present);

 private:
  struct Recorded {
    bool isLine = false;
    std::array<std::int16_t, 4> geometry{};  // top, left, height, width (a line: Y1, X1, Y2, X2)
    std::optional<std::int16_t> fontSize;
  };

  bool recorded_ = false;
  bool skipNext_ = false;
  std::int16_t formHeight_ = 0;
  std::int16_t formWidth_ = 0;
  std::vector<Recorded> controls_;
};

}  // namespace shell
