/*
 * Turns gathered system facts into the twelve label and value rows of the system information view.
 * SystemInfoRows formats each fact on its own: byte counts go through the two size helpers, the
 * display mode through ScreenModeText and ColourDepthText, and the version record through
 * OperatingSystemText. Other texts pass through unchanged, except the processor name, which loses
 * its surrounding blanks.
 */
#include "info/system_info.h"

#include "services/blanks.h"

namespace info {
namespace {

// Whole kilobytes for the paging file: the byte count divided by 1024 through RoundedQuotient,
// then digit-grouped with the given separators.
std::string Kbytes(std::uint64_t bytes, const NumberSeparators& separators) {
  return GroupedWhole(RoundedQuotient(bytes, 1024), separators) + " Kbyte";
}

// Fractional kilobytes for physical memory: 1536 bytes gives 1.5 before PlainDecimal formats it
// with the separators.
std::string Kb(std::uint64_t bytes, const NumberSeparators& separators) {
  return PlainDecimal(static_cast<double>(bytes) / 1024.0, separators) + " KB";
}

}  // namespace

std::string ColourDepthText(std::uint32_t bitsPerPixel) {
  switch (bitsPerPixel) {
    case 4:
      return "16 Color";
    case 8:
      return "256 Color";
    case 16:
      return "High Color";
    case 24:
    // 24 and 32 bits both read as True Color; a depth not listed, such as 15, gives an empty text.
    case 32:
      return "True Color";
    default:
      return {};
  }
}

std::string ScreenModeText(const std::optional<DisplayMode>& mode) {
  // With no mode, the row's value is this error sentence instead of numbers.
  if (!mode) return "Error evaluating the current screen resolution!";
  return FormatAt(std::to_string(mode->width), "@@@@") + " x " +
         FormatAt(std::to_string(mode->height), "@@@@") + "  " +
         FormatAt(ColourDepthText(mode->bitsPerPixel), "@@@@@@@@@@@@@  ") +
         FormatAt(std::to_string(mode->frequency), "@@@ Hz");
}

std::string OperatingSystemText(const VersionFacts& version) {
  // Platform 2 is the NT line, shown by number: major 6, minor 1 gives "Windows NT 6.1". Only
  // platform 1 goes on to the minor-number table. A zeroed record from a failed read gives an
  // empty text.
  if (version.platformId == 2)
    return "Windows NT " + std::to_string(version.major) + "." + std::to_string(version.minor);
  if (version.platformId != 1) return {};
  switch (version.minor) {
    case 0:
      return "Windows 95";
    case 10:
      return "Windows 98";
    case 90:
      return "Windows Me";
    default:
      return {};
  }
}

std::vector<InfoRow> SystemInfoRows(const SystemFacts& facts, const NumberSeparators& separators) {
  return {
      {"Processor", std::string(strings::TrimBlanks(facts.processor))},
      {"Processor Type", facts.processorType},
      {"Number of Processors", facts.processorCount},
      {"Total Paging File", Kbytes(facts.totalPageFile, separators)},
      {"Free Paging File", Kbytes(facts.availPageFile, separators)},
      {"Total Physical Memory(RAM)", Kb(facts.totalPhys, separators)},
      {"Free Physical Memory(RAM)", Kb(facts.availPhys, separators)},
      {"Printer", facts.printer},
      {"Number of running programs", facts.programCount},
      {"System Drive", facts.systemDrive},
      {"Screen Resolution", ScreenModeText(facts.display)},
      {"Operating System", OperatingSystemText(facts.version)},
  };
}

}  // namespace info
