/*
 * Builds the main window's label records, one list for the title strip and one for the background
 * panel, and turns a record into a styled label item in a container. Each call returns a fresh
 * vector of records. AddLabel creates the item from the record's name and rectangle, then gives it
 * the style, caption and growsToText flag.
 */
#include "shell/main_window_labels.h"

#include <optional>

namespace shell {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLogoGrey = RGB(64, 64, 64);
constexpr COLORREF kStatusColour = RGB(192, 192, 192);

}  // namespace

// The title strip holds a single label in bold white type, 11.25 points.
std::vector<LabelDesign> TitleStripLabels() {
  return {{"Label1",
           {480, 55, 3255, 255},
           "Marquent",
           {"Times New Roman", 11.25, true, RGB(255, 255, 255), std::nullopt, false}}};
}

std::vector<LabelDesign> PanelLabels() {
  // The orange style copies the logo style and changes only the text colour, so that letter
  // matches its neighbours in face, size and weight.
  const LabelItem::Style logo{"Cambria", 15.75, true, kLogoGrey, std::nullopt, false};
  LabelItem::Style orange = logo;
  orange.fore = RGB(192, 64, 0);
  // GetSysColor is read each time PanelLabels runs, so the status text follows the system
  // window-text colour in force at that moment.
  const LabelItem::Style status{.face = "Times New Roman",
                                .points = 8.25,
                                .fore = GetSysColor(COLOR_WINDOWTEXT),
                                .back = kStatusColour,
                                .border = true,
                                .oneLine = true};
  // Rectangles are in twips as left, top, width, height. For example, Label7 starts at 10920 + 360
  // = 11280. lblUser alone turns growsToText off. lblCheckedHDSPACE has the default style, and its
  // caption is later handed to the drive listing.
  return {
      {"Label11", {10920, 8160, 255, 375}, "L", logo},
      {"Label10", {10680, 8160, 255, 375}, "E", orange},
      {"Label9", {10440, 8160, 255, 375}, "P", logo},
      {"Label8",
       {10485, 8520, 2295, 255},
       "Registry care since 2002",
       {"Cambria", 8.25, true, kBlack, std::nullopt, false}},
      {"Label7", {11280, 8160, 1335, 375}, "MITH", logo},
      {"lblUser", {9840, 8898, 3020, 285}, "", status, false},
      {"Label5",
       {3000, 8898, 6855, 285},
       " Copyright (c) Pelmith Software. All rights reserved.",
       status},
      {"Label3", {20, 8898, 3015, 285}, " Marquent", status},
      {"lblCheckedHDSPACE", {8280, 6360, 135, 255}, "0", LabelItem::Style{}},
      {"Label2",
       {1080, 75, 4215, 330},
       "Marquent",
       {"Times New Roman", 15, true, kBlack, std::nullopt, false}},
      {"Label6",
       {1080, 460, 5535, 495},
       "Provides an extensive range of registry tips, tricks and tweaks for   optimizing, "
       "enhancing and securing the Windows operating system ",
       {"Times New Roman", 9.75, false, kBlack, std::nullopt, false}},
  };
}

// The returned reference lets the caller keep a label whose caption it fills or reads later.
LabelItem& AddLabel(Container& container, const LabelDesign& design) {
  LabelItem& item = container.Add<LabelItem>(design.name, design.rect);
  item.SetStyle(design.style);
  item.caption = design.caption;
  item.growsToText = design.growsToText;
  return item;
}

}  // namespace shell
