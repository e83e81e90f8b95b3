// What the views gather from the real platform, under Wine: the rows each
// view would show, without a list to show them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "info/installed_programs.h"
#include "info/platform_facts.h"
#include "info/wmi_bios_source.h"
#include "services/reg_key.h"
#include "services/win32_registry.h"

namespace {

// Programs seeded under the machine's Uninstall key for one test, removed after
// together with an Uninstall key the seeding made.
class SeededPrograms {
 public:
  // The prefix goes in front of every subkey name, keeping this run's keys apart from any others.
  explicit SeededPrograms(std::string prefix) : prefix_(std::move(prefix)) {}
  // Deleting newest first removes each program key before any Uninstall key that Add created,
  // since a key with subkeys cannot be deleted this way. The recorded view selects the same 32-bit
  // or 64-bit key again.
  ~SeededPrograms() {
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key)
      RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key->path.c_str(), key->view, 0);
  }
  SeededPrograms(const SeededPrograms&) = delete;
  SeededPrograms& operator=(const SeededPrograms&) = delete;

  // A null text leaves its value out. `view` is 0 for the 64-bit view or
  // KEY_WOW64_32KEY for the 32-bit one.
  bool Add(const std::string& key, const char* displayName, const char* uninstall,
           REGSAM view = 0) {
    // If the Uninstall key is missing in this view, it is recorded before the program key so that
    // it is deleted after it. Once it exists, later calls find it and record nothing.
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, info::kUninstallPath, 0, KEY_READ | view, &opened) ==
        ERROR_SUCCESS)
      RegCloseKey(opened);
    else
      keys_.push_back({info::kUninstallPath, view});
    const std::string path = std::string(info::kUninstallPath) + "\\" + prefix_ + key;
    // Creation makes the missing keys on the path, the Uninstall key among them.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS)
      return false;
    // Only a key that was actually created is recorded for deletion.
    keys_.push_back({path, view});
    // The size passed counts the terminating NUL, and a null text leaves that value out.
    for (const auto& [name, text] :
         {std::pair{"DisplayName", displayName}, std::pair{"UninstallString", uninstall}})
      if (text)
        RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(opened);
    return true;
  }

 private:
  // Everything the destructor needs to delete one key.
  struct Seeded {
    std::string path;
    REGSAM view;
  };
  std::string prefix_;
  // Kept in the order of creation, which the destructor reverses.
  std::vector<Seeded> keys_;
};

// One registry value put in place for one test; what was there before, value
// and keys, is put back after.
class SeededValue {
 public:
  SeededValue(reg::Hive hive, std::string key, std::string name, reg::ValueType valueType,
              const std::string& bytes)
      : root_(reg::HiveKey(hive)), key_(std::move(key)), name_(std::move(name)) {
    // Walks the path's prefixes one component at a time, from the first component up to the whole
    // key, and stops at the first prefix that does not open. On the last pass end becomes npos,
    // and substr then takes the whole key.
    for (std::size_t end = 0; end != std::string::npos && made_.empty();) {
      end = key_.find('\\', end + 1);
      if (!reg::Open(api_, root_, key_.substr(0, end), reg::access::kRead).key)
        made_ = key_.substr(0, end);  // the first key that was not there
    }
    // Create makes every key from made_ down to the full path.
    const reg::OpenedKey opened = reg::Create(api_, root_, key_, reg::access::kAllAccess);
    // When the key cannot be made, seeded_ stays false and the destructor finds nothing to
    // restore.
    if (!opened.key) return;
    std::uint32_t size = 0;
    // The first query, with no buffer, only gives the size. The second reads the old bytes and
    // type so that the destructor can put them back.
    if (api_.QueryValue(opened.key.Handle(), name_, &oldType_, nullptr, &size) ==
        reg::status::kSuccess) {
      oldBytes_.emplace(size, '\0');
      api_.QueryValue(opened.key.Handle(), name_, &oldType_,
                      reinterpret_cast<std::uint8_t*>(oldBytes_->data()), &size);
    }
    seeded_ = Set(opened.key.Handle(), valueType, bytes) == reg::status::kSuccess;
  }
  // If keys were made, deleting them from the deepest up to made_ also removes the value, so
  // nothing else is restored. Otherwise the old value is written back, or the new one is deleted
  // when there was none before.
  ~SeededValue() {
    if (!made_.empty()) {
      // Each pass drops the last path component. Since made_ is one of the prefixes and ends on a
      // component boundary, the loop reaches it.
      for (std::string path = key_;; path.resize(path.rfind('\\'))) {
        api_.DeleteKey(root_, path);
        if (path == made_) return;
      }
    }
    const reg::OpenedKey opened = reg::Open(api_, root_, key_, reg::access::kAllAccess);
    if (!opened.key) return;
    if (oldBytes_)
      Set(opened.key.Handle(), oldType_, *oldBytes_);
    else
      api_.DeleteValue(opened.key.Handle(), name_);
  }
  SeededValue(const SeededValue&) = delete;
  SeededValue& operator=(const SeededValue&) = delete;

  // False when the key could not be made or the value could not be written.
  bool Seeded() const { return seeded_; }

 private:
  reg::Status Set(reg::KeyHandle key, reg::ValueType valueType, const std::string& bytes) {
    return api_.SetValue(key, name_, valueType, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         static_cast<std::uint32_t>(bytes.size()));
  }

  reg::Win32Registry api_;
  reg::KeyHandle root_;
  std::string key_, name_;
  // Empty when every key on the path was already there.
  std::string made_;
  reg::ValueType oldType_ = 0;
  // Empty when the value did not exist, which differs from an existing value with no bytes.
  std::optional<std::string> oldBytes_;
  bool seeded_ = false;
};

// The seeded programs carry the process id so that runs cannot collide, and every other program
// must come back exactly as before, in the same order. Key 2 has no name and key 4 a 255-character
// one, one byte too long with its NUL, so neither may appear; a listed key 4 would land among the
// others and break that comparison. Key 3 lacks an uninstall string and shows 255 blanks, and the
// 32-bit key comes last.
TEST(InfoPlatform, InstalledProgramsAreThePrefixsOwnPlusTheSeededOnes) {
  reg::Win32Registry registry;
  const std::vector<info::InstalledProgram> before = info::ReadInstalledPrograms(registry);

  const std::string pid = std::to_string(GetCurrentProcessId());
  const std::string marker = "Dranwick test " + pid;
  const std::string tooLong(255, 'x');
  SeededPrograms seeded("DranwickTest" + pid + "-");
  ASSERT_TRUE(seeded.Add("1", (marker + " one").c_str(), "C:\\one\\remove.exe /quiet"));
  ASSERT_TRUE(seeded.Add("2", nullptr, "C:\\nameless.exe"));
  ASSERT_TRUE(seeded.Add("3", (marker + " three").c_str(), nullptr));
  ASSERT_TRUE(seeded.Add("4", tooLong.c_str(), "C:\\long.exe"));
  // A 32-bit program, registered where a 32-bit installer writes.
  ASSERT_TRUE(
      seeded.Add("0", (marker + " 32-bit").c_str(), "C:\\x86\\remove.exe", KEY_WOW64_32KEY));

  std::vector<info::InstalledProgram> ours, others;
  // Splits the listing by the marker while keeping each part's order.
  for (info::InstalledProgram& program : info::ReadInstalledPrograms(registry))
    (program.displayName.starts_with(marker) ? ours : others).push_back(std::move(program));
  const std::vector<info::InstalledProgram> expected = {
      {marker + " one", "C:\\one\\remove.exe /quiet"},
      {marker + " three", std::string(255, ' ')},
      {marker + " 32-bit", "C:\\x86\\remove.exe"}};
  EXPECT_EQ(ours, expected);
  EXPECT_EQ(others, before);
}

// The process list holds this process under its own id, with its image name compared lower-cased,
// and holds other processes as well.
TEST(InfoPlatform, ProcessesHoldThisProgramWithItsId) {
  const std::vector<info::ProcessRow> rows = info::ProcessRows(info::RunningProcesses());
  const std::string id = std::to_string(GetCurrentProcessId());
  const auto self =
      std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id == id; });
  ASSERT_NE(self, rows.end());
  std::string name = self->name;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_EQ(name, "core_tests.exe");
  EXPECT_GT(rows.size(), 1u);
}

// Row 1 must match what GetComputerNameA gives, whose size is then the length without the
// terminator, and row 10 must match the windir variable.
TEST(InfoPlatform, ComputerFactsNameThePrefixsComputer) {
  reg::Win32Registry api;
  reg::clsRegistry registry(api);
  const std::vector<info::InfoRow> rows =
      info::ComputerInfoRows(info::GatherComputerFacts(registry));
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_EQ(rows[1], (info::InfoRow{"Computer Name", std::string(name, size)}));
  char windir[MAX_PATH] = {};
  GetEnvironmentVariableA("windir", windir, MAX_PATH);
  EXPECT_EQ(rows[10], (info::InfoRow{"Windows Directory", windir}));
}

// The processor count is text matched against the NUMBER_OF_PROCESSORS variable. The memory
// figures only have to be positive and ordered, and the version must be an NT platform from major
// version 5 on.
TEST(InfoPlatform, SystemFactsComeFromTheSystem) {
  reg::Win32Registry api;
  reg::clsRegistry registry(api);
  const info::SystemFacts facts = info::GatherSystemFacts(registry);
  char count[16] = {};
  GetEnvironmentVariableA("NUMBER_OF_PROCESSORS", count, sizeof count);
  EXPECT_EQ(facts.processorCount, count);
  EXPECT_GT(facts.totalPhys, 0u);
  EXPECT_GE(facts.totalPhys, facts.availPhys);
  EXPECT_GT(facts.totalPageFile, 0u);
  EXPECT_EQ(facts.version.platformId, static_cast<std::uint32_t>(VER_PLATFORM_WIN32_NT));
  EXPECT_GE(facts.version.major, 5u);
}

// Each registry fact of the system and computer views, seeded with a value of
// its own, shows in its own row.
TEST(InfoPlatform, SystemAndComputerRowsShowTheValuesAtTheirRegistryPaths) {
  enum class View { kSystem, kComputer };
  struct Case {
    View view;
    const char* label;
    reg::Hive hive;
    const char* key;
    const char* name;
    reg::ValueType valueType;
    std::string bytes;
    std::string shown;
  };
  constexpr reg::Hive kHklm = reg::hive::kLocalMachine, kHkcu = reg::hive::kCurrentUser;
  constexpr reg::ValueType kSz = reg::type::kSz;
  // The tag makes each seeded value unique to this run and tells it apart from whatever the
  // machine already had.
  const std::string tag = "Dranwick " + std::to_string(GetCurrentProcessId()) + " ";
  auto sz = [](const std::string& text) { return text + '\0'; };
  const char* cpu = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
  const char* current = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  // The processor name is seeded with spaces on both sides and shown trimmed. ProgramCount is a
  // DWORD whose four bytes are given in little-endian order, shown in decimal.
  const std::vector<Case> cases = {
      {View::kSystem, "Processor", kHklm, cpu, "Processornamestring", kSz, sz("  " + tag + "cpu  "),
       tag + "cpu"},
      {View::kSystem, "Processor Type", kHklm, current, "CurrentType", kSz, sz(tag + "type"),
       tag + "type"},
      {View::kSystem, "Printer", kHkcu, "Printers", "DeviceOld", kSz, sz(tag + "printer"),
       tag + "printer"},
      {View::kSystem, "Number of running programs", kHkcu, "SessionInformation", "ProgramCount",
       reg::type::kDword, std::string("\x78\x56\x34\x12", 4), "305419896"},
      {View::kComputer, "Current Username", kHklm, current, "RegisteredOwner", kSz,
       sz(tag + "owner"), tag + "owner"},
      {View::kComputer, "Build Version", kHklm, current, "BuildLab", kSz, sz(tag + "build"),
       tag + "build"},
      {View::kComputer, "Service Pack", kHklm, current, "CSDVersion", kSz, sz(tag + "service pack"),
       tag + "service pack"},
      {View::kComputer, "Product Name", kHklm, current, "ProductName", kSz, sz(tag + "product"),
       tag + "product"},
      {View::kComputer, "Registered Organization", kHklm, current, "RegisteredOrganization", kSz,
       sz(tag + "organization"), tag + "organization"},
      {View::kComputer, "Source Path", kHklm, current, "SourcePath", kSz, sz(tag + "source"),
       tag + "source"},
  };
  // A deque keeps each SeededValue in place as more are added, which is needed since a SeededValue
  // can be neither copied nor moved.
  std::deque<SeededValue> seeded;
  for (const Case& c : cases) {
    seeded.emplace_back(c.hive, c.key, c.name, c.valueType, c.bytes);
    // On a failed seed the test stops, and the values already seeded are put back as the deque is
    // destroyed.
    ASSERT_TRUE(seeded.back().Seeded()) << c.key << "\\" << c.name;
  }

  reg::Win32Registry api;
  reg::clsRegistry registry(api);
  const std::vector<info::InfoRow> systemRows =
      info::SystemInfoRows(info::GatherSystemFacts(registry), info::NumberSeparators{});
  const std::vector<info::InfoRow> computerRows =
      info::ComputerInfoRows(info::GatherComputerFacts(registry));
  // Each case looks its row up by label in its own view's rows, so row order does not matter here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<info::InfoRow>& rows = c.view == View::kSystem ? systemRows : computerRows;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const info::InfoRow& r) { return r.label == c.label; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->value, c.shown);
  }
}

// Every listed drive must be fixed, lettered no later than V, with a size above zero and no more
// free space than total; the first is C.
TEST(InfoPlatform, FixedDrivesAreTheFixedLettersUpToV) {
  const std::vector<info::DriveFacts> drives = info::FixedDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0].letter, 'C');  // the prefix's drive_c
  for (const info::DriveFacts& drive : drives) {
    const char root[] = {drive.letter, ':', '\\', '\0'};
    EXPECT_EQ(GetDriveTypeA(root), static_cast<UINT>(DRIVE_FIXED)) << root;
    EXPECT_LE(drive.letter, 'V');
    EXPECT_GT(drive.totalBytes, 0u);
    EXPECT_LE(drive.freeBytes, drive.totalBytes);
  }
}

// At least one BIOS instance comes back with a non-empty Name. PrimaryBIOS, when the service gives
// it, is the text True or False.
TEST(InfoPlatform, WmiAnswersTheMachinesBios) {
  const std::vector<info::BiosInstance> instances = info::WmiBiosSource().Instances();
  ASSERT_FALSE(instances.empty());
  const auto& properties = instances[0].properties;
  ASSERT_TRUE(properties.contains("Name"));
  EXPECT_FALSE(properties.at("Name").empty());
  if (properties.contains("PrimaryBIOS")) {
    EXPECT_TRUE(properties.at("PrimaryBIOS") == "True" || properties.at("PrimaryBIOS") == "False")
        << properties.at("PrimaryBIOS");
  }
}

}  // namespace
