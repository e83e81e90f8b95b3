/*
 * Turns BIOS instances into label and value rows for the BIOS view. Each instance gives one block
 * of rows: the plain properties looked up by name, the version strings and language lists with one
 * row per element, and the two coded properties translated through fixed text tables by code
 * index. A RowWriter appends into a vector owned by the caller, so that vector must outlive it,
 * and the rows come out in the order BiosRows calls it.
 */
#include "info/bios_info.h"

namespace info {
namespace {

constexpr std::array<std::string_view, 4> kStates{"deployable", "installable", "executable",
                                                  "running"};

constexpr std::array<std::string_view, 40> kCharacteristics{
    "reserved",
    "reserved",
    "unknown",
    "BIOS characteristics not supported",
    "ISA supported",
    "MCA supported",
    "EISA supported",
    "PCI supported",
    "PC Card (PCMCIA) supported",
    "Plug and Play supported",
    "APM is supported",
    "BIOS upgradable (Flash)",
    "BIOS shadowing allowed",
    "VL-VESA supported",
    "ESCD support available",
    "Boot from CD supported",
    "Selectable boot supported",
    "BIOS ROM socketed",
    "Boot from PC card (PCMCIA) supported",
    "EDD (Enhanced Disk Drive) specification supported",
    "Int 13h, Japanese Floppy for NEC 9800 1.2mb (3.5, 1k b/s, 360 RPM) supported",
    "Int 13h, Japanese Floppy for Toshiba 1.2mb (3.5, 360 RPM) supported",
    "Int 13h, 5.25 / 360 KB floppy services supported",
    "Int 13h, 5.25 /1.2MB floppy services supported",
    "Int 13h 3.5 / 720 KB floppy services supported",
    "Int 13h, 3.5 / 2.88 MB floppy services supported",
    "Int 5h, print screen service supported",
    "Int 9h, 8042 keyboard services supported",
    "Int 14h, serial services supported",
    "Int 17h, printer services supported",
    "Int 10h, CGA/Mono video aervices supported",
    "NEC PC-98",
    "ACPI supported",
    "USB Legacy supported",
    "AGP supported",
    "I2O boot supported",
    "LS-120 boot supported",
    "ATAPI ZIP drive boot supported",
    "1394 boot supported",
    "Smart battery supported",
};

template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& table,
                        std::optional<std::int64_t> code) {
  // Absent, negative and out-of-range codes all give the empty view, so a code the table lacks
  // shows as a blank value. For kStates, code 3 gives the last text and code 4 gives the empty
  // view. The returned view points into a static table and stays valid.
  if (!code || *code < 0 || static_cast<std::uint64_t>(*code) >= N) return {};
  return table[static_cast<std::size_t>(*code)];
}

// Appends rows to a vector it only refers to, so the vector must outlive the writer.
class RowWriter {
 public:
  explicit RowWriter(std::vector<InfoRow>& rows) : rows_(rows) {}

  // A property missing from the map still gets its row, with an empty value, so every instance
  // yields the same property rows.
  void Property(const BiosInstance& bios, std::string_view name) {
    const auto found = bios.properties.find(name);
    Add(name, found == bios.properties.end() ? std::string_view{} : found->second);
  }
  // The label stands on the first element's row only.
  template <typename Element, typename Text>
  void List(std::string_view label, const std::vector<Element>& elements, Text text) {
    // An empty list adds no row, so its label does not appear at all.
    for (std::size_t i = 0; i < elements.size(); ++i)
      Add(i == 0 ? label : std::string_view{}, text(elements[i]));
  }
  void Add(std::string_view label, std::string_view value) {
    // Both texts are copied, so the views passed in need only live until this call returns.
    rows_.push_back({std::string(label), std::string(value)});
  }

 private:
  std::vector<InfoRow>& rows_;
};

}  // namespace

std::string_view SoftwareElementStateText(std::optional<std::int64_t> code) {
  return Lookup(kStates, code);
}

std::string_view BiosCharacteristicText(std::optional<std::int64_t> code) {
  return Lookup(kCharacteristics, code);
}

std::vector<InfoRow> BiosRows(const std::vector<BiosInstance>& instances) {
  std::vector<InfoRow> rows;
  RowWriter out(rows);
  // Adapts the string elements to the text callback that List expects; the views stay valid
  // because the instances outlive the call.
  const auto same = [](const std::string& text) -> std::string_view { return text; };
  for (const BiosInstance& bios : instances) {
    out.Property(bios, "PrimaryBIOS");
    out.Property(bios, "Status");
    out.List("BIOSVersion strings", bios.biosVersion, same);
    for (std::string_view name : {"Caption", "Description", "Name", "Manufacturer", "ReleaseDate",
                                  "SerialNumber", "SMBIOSBIOSVersion", "SMBIOSMajorVersion",
                                  "SMBIOSMinorVersion", "SMBIOSPresent", "SoftwareElementID"})
      out.Property(bios, name);
    // The state code becomes its text; an absent or unknown code leaves the value empty, but the
    // row stays.
    out.Add("SoftwareElementState", SoftwareElementStateText(bios.softwareElementState));
    for (std::string_view name : {"Version", "InstallableLanguages", "CurrentLanguage"})
      out.Property(bios, name);
    out.List("ListOfLanguages", bios.listOfLanguages, same);
    // One row per characteristic code, each translated by index; a code past the table's end still
    // gives a row, with an empty value.
    out.List("BIOS Characteristics", bios.biosCharacteristics, BiosCharacteristicText);
  }
  return rows;
}

}  // namespace info
