// A page that must not compile: MALFORMED picks the fault. Built only by the
// tests that expect the build to stop with the fault's name; MALFORMED 0 is
// the well-formed page, which must build.
#include <array>

#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

constexpr Key K1{HKCU, "Software\\Scratch"};

#if MALFORMED == 0
constexpr Entry kPage[] = {
    Tweak("Good", "Good", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    On, Set(K1, "V", kDword, 1),
    Off, Set(K1, "V", kDword, 0),
};
#elif MALFORMED == 1  // no read side
constexpr Entry kPage[] = {
    Tweak("NoRead", "No read", "All Windows"),
    On, Set(K1, "V", kDword, 1),
    Off, Set(K1, "V", kDword, 0),
};
#elif MALFORMED == 2  // two read sides
constexpr Entry kPage[] = {
    Tweak("TwoReads", "Two reads", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    ReadValue(K1, "W", kDword, "1"),
    On, Set(K1, "V", kDword, 1),
    Off, Set(K1, "V", kDword, 0),
};
#elif MALFORMED == 3  // no off list
constexpr Entry kPage[] = {
    Tweak("NoOff", "No off", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    On, Set(K1, "V", kDword, 1),
    Tweak("Next", "Next", "All Windows"), ReadValue(K1, "W", kDword, "1"),
    On, Set(K1, "W", kDword, 1),
    Off, Set(K1, "W", kDword, 0),
};
#elif MALFORMED == 4  // lists in the wrong order
constexpr Entry kPage[] = {
    Tweak("OffFirst", "Off first", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    Off, Set(K1, "V", kDword, 0),
    On, Set(K1, "V", kDword, 1),
};
#elif MALFORMED == 5  // a set without its type
constexpr Entry kPage[] = {
    Tweak("NoType", "No type", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    On, Set(K1, "V", 0, 1),
    Off, Set(K1, "V", kDword, 0),
};
#elif MALFORMED == 6  // a row too few for the page list's "Hardware" page
constexpr Entry kPage[] = {
    Tweak("Lonely", "Lonely", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    On, Set(K1, "V", kDword, 1),
    Off, Set(K1, "V", kDword, 0),
};
#endif

#if MALFORMED >= 7 && MALFORMED <= 9
// Two good tweaks: the size of the "Windows" page.
constexpr Entry kTwo[] = {
    Tweak("One", "One", "All Windows"), ReadValue(K1, "V", kDword, "1"),
    On, Set(K1, "V", kDword, 1),
    Off, Set(K1, "V", kDword, 0),
    Tweak("Two", "Two", "All Windows"), ReadValue(K1, "W", kDword, "1"),
    On, Set(K1, "W", kDword, 1),
    Off, Set(K1, "W", kDword, 0),
};
#endif

#if MALFORMED == 6
constexpr PageTable kPages[] = {{"Hardware", "FillHardware", "ApplyHardware", kPage}};
#elif MALFORMED == 7  // a page out of place
constexpr PageTable kPages[] = {{"Accessories", "FillAccessories", "ApplyAccessories", kTwo}};
#elif MALFORMED == 8  // a category with pages missing
constexpr PageTable kPages[] = {{"Windows", "FillWindows", "ApplyWindows", kTwo}};
#elif MALFORMED == 9  // fill and apply of different pages
constexpr PageTable kPages[] = {{"Windows", "FillWindows", "ApplyWindow", kTwo}};
#elif MALFORMED == 10  // every page of the list right, and one more
// Fourteen copies of one good tweak: the first n of them make a page of n rows.
consteval std::array<Entry, 14 * 6> Fourteen() {
  std::array<Entry, 14 * 6> entries{};
  for (std::size_t at = 0; at < entries.size(); at += 6) {
    entries[at] = Tweak("Same", "Same", "All Windows");
    entries[at + 1] = ReadValue(K1, "V", kDword, "1");
    entries[at + 2] = On;
    entries[at + 3] = Set(K1, "V", kDword, 1);
    entries[at + 4] = Off;
    entries[at + 5] = Set(K1, "V", kDword, 0);
  }
  return entries;
}
constexpr std::array<Entry, 14 * 6> kFourteen = Fourteen();
constexpr PageEntries Rows(std::size_t n) { return PageEntries(kFourteen).first(n * 6); }
constexpr PageTable kPages[] = {
    {"Hardware", "FillHardware", "ApplyHardware", Rows(7)},
    {"Disk Drives", "FillDiskDrives", "ApplyDiskDrives", Rows(7)},
    {"Mice and Keyboards", "FillMiceKeyboards", "ApplyMiceKeyboards", Rows(14)},
    {"Modems and Communications", "FillModemsCommunications", "ApplyModemsCommunications", Rows(7)},
    {"Printers and Plotters", "FillPrintersPlotters", "ApplyPrintersPlotters", Rows(12)},
    {"Processor and Motherboard", "FillProcessorMotherboard", "ApplyProcessorMotherboard", Rows(9)},
    {"Video and Graphics", "FillVideoGraphics", "ApplyVideoGraphics", Rows(12)},
    {"Sound Cards", "FillSoundCards", "ApplySoundCards", Rows(1)},  // not in the list
};
#endif

#if MALFORMED == 6 || MALFORMED == 10
static_assert(MatchesPageList(Category::kHardware, kPages));
#elif MALFORMED >= 7
static_assert(MatchesPageList(Category::kWindows, kPages));
#else
static_assert(CountTweaks(kPage) == 1);
#endif

}  // namespace
}  // namespace tweaks
