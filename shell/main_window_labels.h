// The main window's labels as designed: name, place, text and look, front
// to back within the title strip and within the background panel.
#pragma once

#include <vector>

#include "services/twips.h"
#include "shell/windowless.h"

namespace shell {

struct LabelDesign {
  const char* name;
  units::TwipsRect rect;
  const char* caption;
  LabelItem::Style style;
  // A label whose text comes at run time keeps its place and is cut where it
  // ends; one with a text of its own grows where this machine's fonts need it.
  bool growsToText = true;
};

std::vector<LabelDesign> TitleStripLabels();
// The panel's labels; the icon Image5 lies clear of them all, after them.
std::vector<LabelDesign> PanelLabels();

// Adds a label to the container, behind what it holds already.
LabelItem& AddLabel(Container& container, const LabelDesign& design);

}  // namespace shell
