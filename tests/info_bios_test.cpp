// The BIOS view's rows and code tables, from fixtures.
#include "info/bios_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using info::BiosInstance;
using info::InfoRow;

// Each table maps only its listed codes. Characteristic codes past 39, negative ones, INT64_MIN
// and an absent code all give the empty string, and so do state codes outside 0 to 3.
TEST(BiosCodes, MapEveryCodeOfTheTablesAndNothingElse) {
  struct Case {
    std::optional<std::int64_t> code;
    const char* text;
  };
  const Case characteristics[] = {
      {0, "reserved"},
      {1, "reserved"},
      {2, "unknown"},
      {3, "BIOS characteristics not supported"},
      {7, "PCI supported"},
      {10, "APM is supported"},
      {20, "Int 13h, Japanese Floppy for NEC 9800 1.2mb (3.5, 1k b/s, 360 RPM) supported"},
      {23, "Int 13h, 5.25 /1.2MB floppy services supported"},
      {24, "Int 13h 3.5 / 720 KB floppy services supported"},
      {30, "Int 10h, CGA/Mono video aervices supported"},
      {31, "NEC PC-98"},
      {39, "Smart battery supported"},
      {40, ""},
      {-1, ""},
      {INT64_MIN, ""},
      {std::nullopt, ""},
  };
  // The streamed value names the failing code in the message, with -999 printed when the code is
  // absent.
  for (const Case& c : characteristics)
    EXPECT_EQ(info::BiosCharacteristicText(c.code), c.text) << c.code.value_or(-999);

  const Case states[] = {{0, "deployable"}, {1, "installable"}, {2, "executable"}, {3, "running"},
                         {4, ""},           {-1, ""},           {std::nullopt, ""}};
  for (const Case& c : states)
    EXPECT_EQ(info::SoftwareElementStateText(c.code), c.text) << c.code.value_or(-999);
}

// Each text property's value is its own name in angle brackets, so every expected row shows which
// property filled it. The lists get several elements so that their continuation rows show up too.
BiosInstance FullBios() {
  BiosInstance bios;
  for (std::string_view name : info::kBiosTextProperties)
    bios.properties[std::string(name)] = std::string("<").append(name).append(">");
  bios.biosVersion = {"V1", "V2", "V3"};
  bios.listOfLanguages = {"en|US|iso8859-1"};
  bios.biosCharacteristics = {4, 7, 9};
  bios.softwareElementState = 3;
  return bios;
}

// List properties sit among the single ones: BIOSVersion after Status, ListOfLanguages after
// CurrentLanguage, and the characteristics last. Only a list's first row carries the label, and
// later elements get an empty one. State 3 reads "running", and codes 4, 7 and 9 are read through
// the characteristics table.
TEST(BiosRows, ListsEachPropertyAndEachListElementInOrder) {
  const std::vector<InfoRow> expected = {
      {"PrimaryBIOS", "<PrimaryBIOS>"},
      {"Status", "<Status>"},
      {"BIOSVersion strings", "V1"},
      {"", "V2"},
      {"", "V3"},
      {"Caption", "<Caption>"},
      {"Description", "<Description>"},
      {"Name", "<Name>"},
      {"Manufacturer", "<Manufacturer>"},
      {"ReleaseDate", "<ReleaseDate>"},
      {"SerialNumber", "<SerialNumber>"},
      {"SMBIOSBIOSVersion", "<SMBIOSBIOSVersion>"},
      {"SMBIOSMajorVersion", "<SMBIOSMajorVersion>"},
      {"SMBIOSMinorVersion", "<SMBIOSMinorVersion>"},
      {"SMBIOSPresent", "<SMBIOSPresent>"},
      {"SoftwareElementID", "<SoftwareElementID>"},
      {"SoftwareElementState", "running"},
      {"Version", "<Version>"},
      {"InstallableLanguages", "<InstallableLanguages>"},
      {"CurrentLanguage", "<CurrentLanguage>"},
      {"ListOfLanguages", "en|US|iso8859-1"},
      {"BIOS Characteristics", "ISA supported"},
      {"", "PCI supported"},
      {"", "Plug and Play supported"},
  };
  EXPECT_EQ(info::BiosRows({FullBios()}), expected);
}

// Properties left out of the map still give a row with an empty value, while empty lists give
// none. That is why Caption moves up to index 2, right after Status.
TEST(BiosRows, MissingValuesAndEmptyListsAsWineAnswersThem) {
  // Wine's service leaves these without a value.
  BiosInstance bios;
  bios.properties = {{"Name", "Default System BIOS"}, {"Manufacturer", "The Wine Project"}};
  const std::vector<InfoRow> rows = info::BiosRows({bios});
  ASSERT_EQ(rows.size(), 17u);  // every single property, no list rows
  EXPECT_EQ(rows[1], (InfoRow{"Status", ""}));
  EXPECT_EQ(rows[2], (InfoRow{"Caption", ""}));
  EXPECT_EQ(rows[4], (InfoRow{"Name", "Default System BIOS"}));
  // An absent state code shows as empty text, the same as an unknown one.
  EXPECT_EQ(rows[13], (InfoRow{"SoftwareElementState", ""}));
  EXPECT_EQ(rows[16], (InfoRow{"CurrentLanguage", ""}));
}

// The four codes 45, 4, absent and 99 give four rows after the 17 single ones, 21 in all. A code
// with no text leaves its row empty instead of repeating the previous row's text, and the label
// stays on the first row even when its value is empty.
TEST(BiosRows, AnUnknownCodeShowsNothingRatherThanTheTextBefore) {
  BiosInstance bios;
  bios.softwareElementState = 3;
  bios.biosCharacteristics = {45, 4, std::nullopt, 99};
  const std::vector<InfoRow> rows = info::BiosRows({bios});
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[13].value, "running");
  EXPECT_EQ(rows[17], (InfoRow{"BIOS Characteristics", ""}));
  EXPECT_EQ(rows[18], (InfoRow{"", "ISA supported"}));
  EXPECT_EQ(rows[19], (InfoRow{"", ""}));
  EXPECT_EQ(rows[20], (InfoRow{"", ""}));

  // 9 lies outside the state table, so only the text changes and the row stays.
  bios.softwareElementState = 9;
  EXPECT_EQ(info::BiosRows({bios})[13].value, "");
}

// A second instance appends a block of its own after the first one's rows, which stay unchanged.
// With only Name set, that block has the 17 single rows starting at PrimaryBIOS, with Name at
// offset 4. No instances give no rows.
TEST(BiosRows, EachInstanceGivesACompleteBlock) {
  BiosInstance second;
  second.properties = {{"Name", "Second"}};
  const std::vector<InfoRow> one = info::BiosRows({FullBios()});
  const std::vector<InfoRow> two = info::BiosRows({FullBios(), second});
  ASSERT_EQ(two.size(), one.size() + 17);
  EXPECT_TRUE(std::equal(one.begin(), one.end(), two.begin()));
  EXPECT_EQ(two[one.size()].label, "PrimaryBIOS");
  EXPECT_EQ(two[one.size() + 4], (InfoRow{"Name", "Second"}));
  EXPECT_TRUE(info::BiosRows({}).empty());
}

}  // namespace
