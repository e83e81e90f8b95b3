// The registry wrapper's contract, run on every backend: the in-memory model
// natively, and also the real registry under Wine.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/cls_registry.h"
#include "services/reg_key.h"
#include "tests/registry_backend.h"

namespace {

using reg::clsRegistry;
using reg::RegData;
using Bytes = std::vector<std::uint8_t>;
constexpr reg::Hive kHkcu = reg::hive::kCurrentUser;

// Copies the characters only; callers that need a terminating NUL build the string_view with an
// explicit length, as the ReadKey test does.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Holds a value as the raw API returned it: its type code and exactly the bytes it reported.
struct StoredValue {
  reg::ValueType valueType = 0;
  Bytes bytes;
};

// Runs once per backend from AllBackends; SetUp makes a fresh backend for each test, so every test
// starts with an empty scratch key.
class RegistryContract : public testing::TestWithParam<regtest::BackendKind> {
 protected:
  void SetUp() override { backend_ = GetParam().make(); }
  // Only backends that count handles check for leaks; a backend that returns nullopt skips the
  // check.
  void TearDown() override {
    if (auto open = backend_->OpenHandles()) {
      EXPECT_EQ(*open, 0u) << "a key was left open";
    }
  }

  reg::RegistryApi& Api() { return backend_->Api(); }
  // Builds a scratch-relative path: an empty sub gives the scratch key itself, otherwise Key("k")
  // is Root() followed by "\\k".
  std::string Key(const std::string& sub = "") const {
    return sub.empty() ? backend_->Root() : backend_->Root() + "\\" + sub;
  }
  // Builds the hive-name form that ReadKey takes, with the value name as the last component.
  std::string FullPath(const std::string& sub, const std::string& name) const {
    return "HKEY_CURRENT_USER\\" + Key(sub) + "\\" + name;
  }

  // Seeds a value with exact bytes, bypassing the wrapper.
  void Put(const std::string& sub, const std::string& name, reg::ValueType valueType,
           const Bytes& bytes) {
    // Creates the whole path with full access first, so seeding works into subkeys that do not
    // exist yet.
    auto opened = reg::Create(Api(), reg::HiveKey(kHkcu), Key(sub), reg::access::kAllAccess);
    ASSERT_TRUE(opened.key) << opened.status;
    ASSERT_EQ(Api().SetValue(opened.key.Handle(), name, valueType, bytes.data(),
                             static_cast<std::uint32_t>(bytes.size())),
              reg::status::kSuccess);
  }
  // Reads a value straight from the API into a 4096-byte buffer. Returns nullopt when the key will
  // not open for reading or the query fails; otherwise returns the bytes cut to the reported size.
  std::optional<StoredValue> Stored(const std::string& sub, const std::string& name) {
    auto opened = reg::Open(Api(), reg::HiveKey(kHkcu), Key(sub), reg::access::kRead);
    if (!opened.key) return std::nullopt;
    StoredValue value;
    value.bytes.resize(4096);
    auto size = static_cast<std::uint32_t>(value.bytes.size());
    if (Api().QueryValue(opened.key.Handle(), name, &value.valueType, value.bytes.data(), &size) !=
        reg::status::kSuccess)
      return std::nullopt;
    value.bytes.resize(size);
    return value;
  }
  // True when the key opens for reading, so a denied key also counts as absent.
  bool KeyThere(const std::string& sub) {
    return static_cast<bool>(
        reg::Open(Api(), reg::HiveKey(kHkcu), Key(sub), reg::access::kRead).key);
  }

  std::unique_ptr<regtest::RegistryBackend> backend_;
};

// --- Writing and reading back -------------------------------------------------

struct RoundTrip {
  // Describes one write and read-back of value "v": the type it is written as, the data, the type
  // asked for on read, and the text GetValue must answer.
  const char* label;
  reg::ValueType writeType;
  RegData data;
  reg::ValueType readType;
  std::string expected;
};

TEST_P(RegistryContract, ValuesReadBackByTheTypeAskedFor) {
  // DWORD writes parse the text: blanks anywhere are dropped, halves round to even (2.5 gives 2,
  // 3.5 gives 4), empty text is 0, and hex-looking text is not read as hex. Reading with another
  // type reinterprets the stored bytes. Text "1" is stored as '1' then NUL, which reads as the
  // DWORD 49. "12345" with its NUL is longer than a DWORD and reads as 0.
  const std::vector<RoundTrip> cases = {
      {"text", reg::type::kSz, "Yes", reg::type::kSz, "Yes"},
      {"empty text", reg::type::kSz, "", reg::type::kSz, ""},
      {"text with blanks", reg::type::kSz, " a  b ", reg::type::kSz, " a  b "},
      {"number as text", reg::type::kSz, 10, reg::type::kSz, "10"},
      {"binary digits", reg::type::kBinary, "00", reg::type::kBinary, "00"},
      {"binary number", reg::type::kBinary, 10, reg::type::kBinary, "10"},
      {"dword number", reg::type::kDword, 3600000, reg::type::kDword, "3600000"},
      {"dword hex-looking text", reg::type::kDword, "0xffffffff", reg::type::kDword, "0"},
      {"dword minus one", reg::type::kDword, "-1", reg::type::kDword, "-1"},
      {"dword half to even down", reg::type::kDword, "2.5", reg::type::kDword, "2"},
      {"dword half to even up", reg::type::kDword, "3.5", reg::type::kDword, "4"},
      {"dword blanks inside", reg::type::kDword, " 1 2\t", reg::type::kDword, "12"},
      {"dword top", reg::type::kDword, "2147483647", reg::type::kDword, "2147483647"},
      {"dword bottom", reg::type::kDword, "-2147483648", reg::type::kDword, "-2147483648"},
      {"dword empty text", reg::type::kDword, "", reg::type::kDword, "0"},
      {"text read as dword", reg::type::kSz, "1", reg::type::kDword, "49"},
      {"long text read as dword", reg::type::kSz, "12345", reg::type::kDword, "0"},
      {"dword 1 read as text", reg::type::kDword, 1, reg::type::kSz, "\x01"},
      {"dword 8192 read as text", reg::type::kDword, 8192, reg::type::kSz, ""},
      {"expandable text", reg::type::kExpandSz, "%windir%", reg::type::kExpandSz, ""},
      {"expandable read as text", reg::type::kExpandSz, "%windir%", reg::type::kSz, "%windir%"},
      {"unknown read type", reg::type::kSz, "x", 7, ""},
  };
  clsRegistry registry(Api());
  // A DWORD read as text gives its low-byte-first bytes up to the first NUL: 1 gives the single
  // byte 0x01, while 8192 has a zero low byte and reads as empty. Expandable text asked for as
  // kExpandSz reads empty, but asked for as kSz it gives its text unexpanded.
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(registry.SetValue(kHkcu, Key(), c.writeType, "v", c.data).Succeeded());
    EXPECT_EQ(registry.GetValue(kHkcu, Key(), c.readType, "v"), c.expected);
  }
}

TEST_P(RegistryContract, WritesStoreTheseExactBytes) {
  struct Case {
    reg::ValueType valueType;
    RegData data;
    Bytes bytes;
  };
  // Text types store their characters plus a NUL. Binary stores the characters of the text itself,
  // not hex digits parsed from it, so "00" is two '0' bytes and the blank in "00 00" is kept.
  // DWORDs are always four bytes.
  const std::vector<Case> cases = {
      {reg::type::kSz, "Yes", {'Y', 'e', 's', 0}},  // text keeps its terminating NUL
      {reg::type::kSz, "", {0}},
      {reg::type::kExpandSz, "%a%", {'%', 'a', '%', 0}},
      {reg::type::kBinary, "00", {0x30, 0x30}},
      {reg::type::kBinary, "00 00", {0x30, 0x30, 0x20, 0x30, 0x30}},
      {reg::type::kDword, 3600000, {0x80, 0xEE, 0x36, 0x00}},
      {reg::type::kDword, "-1", {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  clsRegistry registry(Api());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.Text());
    ASSERT_TRUE(registry.SetValue(kHkcu, Key(), c.valueType, "v", c.data));
    const auto stored = Stored("", "v");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->valueType, c.valueType);
    EXPECT_EQ(stored->bytes, c.bytes);
  }
}

// GetValue reads into 260 bytes. A value that fits reads back whole, and one byte more reads as
// empty rather than cut short. For text the NUL counts, so 259 characters fit and 260 do not.
TEST_P(RegistryContract, ReadsStopAtTheBufferOf260Bytes) {
  clsRegistry registry(Api());
  const std::string fits(259, 'a');  // with its NUL, exactly 260 bytes
  ASSERT_TRUE(registry.SetValue(kHkcu, Key(), reg::type::kSz, "fits", fits));
  ASSERT_TRUE(registry.SetValue(kHkcu, Key(), reg::type::kSz, "long", fits + "b"));
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kSz, "fits"), fits);
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kSz, "long"), "");

  // Put seeds raw bytes without going through the wrapper; binary has no NUL, so exactly 260 bytes
  // fit and 261 read as empty.
  Put("", "bin260", reg::type::kBinary, Bytes(260, 'z'));
  Put("", "bin261", reg::type::kBinary, Bytes(261, 'z'));
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kBinary, "bin260"), std::string(260, 'z'));
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kBinary, "bin261"), "");
  // Binary reads still end at the first NUL, so a, b, NUL, c reads as "ab".
  Put("", "inner", reg::type::kBinary, {'a', 'b', 0, 'c'});
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kBinary, "inner"), "ab");
}

// A missing value or a missing key reads as "0" for DWORD and as "" for the other types; no error
// reaches the caller.
TEST_P(RegistryContract, MissingValuesReadAsTheEmptyTextOrZero) {
  clsRegistry registry(Api());
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kDword, "none"), "0");
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kSz, "none"), "");
  EXPECT_EQ(registry.GetValue(kHkcu, Key("no\\such"), reg::type::kDword, "none"), "0");
  EXPECT_EQ(registry.GetValue(kHkcu, Key("no\\such"), reg::type::kBinary, "none"), "");
}

TEST_P(RegistryContract, SettingIntoAMissingKeyCreatesTheWholePath) {
  clsRegistry registry(Api());
  // The three levels below the scratch key do not exist beforehand, and the one SetValue creates
  // all of them.
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("a\\b\\{Adapter}"), reg::type::kDword, "n", 7));
  EXPECT_EQ(registry.GetValue(kHkcu, Key("a\\b\\{Adapter}"), reg::type::kDword, "n"), "7");
}

// An unknown type code (7) still reports success and creates the key, but stores no value.
TEST_P(RegistryContract, AnUnknownTypeWritesNothingButOpensTheKey) {
  clsRegistry registry(Api());
  EXPECT_TRUE(registry.SetValue(kHkcu, Key("k"), 7, "v", "x"));
  EXPECT_TRUE(KeyThere("k"));
  EXPECT_FALSE(Stored("k", "v"));
}

TEST_P(RegistryContract, AnOutOfRangeDwordWritesNothing) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, Key(), reg::type::kDword, "kept", 5));
  // Each text falls outside the signed 32-bit range once parsed: 4294967197 and 2147483648 are
  // above the top, -2147483649 is one under the bottom, and 2147483647.5 rounds half to even up to
  // 2147483648. The value 1e10 is refused as well.
  for (const char* text : {"4294967197", "2147483648", "-2147483649", "2147483647.5", "1e10"}) {
    SCOPED_TRACE(text);
    const reg::RegResult result = registry.SetValue(kHkcu, Key(), reg::type::kDword, "kept", text);
    EXPECT_TRUE(result.overflow);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kDword, "kept"), "5");
    // The range check comes before any key is created, so a refused write into a missing key
    // leaves no key behind.
    EXPECT_TRUE(registry.SetValue(kHkcu, Key("fresh"), reg::type::kDword, "v", text).overflow);
    EXPECT_FALSE(KeyThere("fresh"));
  }
  EXPECT_EQ(registry.GetValue(kHkcu, Key(), reg::type::kDword, "kept"), "5");
}

// --- Access -------------------------------------------------------------------

TEST_P(RegistryContract, AReadOnlyKeyReadsButRefusesWrites) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("ro"), reg::type::kDword, "d", 42));
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("ro"), reg::type::kSz, "s", "On"));
  // Protects the key only after seeding, since writes are refused once the key is read-only.
  backend_->Protect(Key("ro"), regtest::Protection::kReadOnly);

  EXPECT_EQ(registry.GetValue(kHkcu, Key("ro"), reg::type::kDword, "d"), "42");
  EXPECT_EQ(registry.GetValue(kHkcu, Key("ro"), reg::type::kSz, "s"), "On");
  EXPECT_TRUE(registry.KeyExits(kHkcu, Key("ro")));
  EXPECT_EQ(registry.ReadKey(FullPath("ro", "s")), "On");

  // A refused write or delete reports kAccessDenied and leaves the stored value as it was.
  const reg::RegResult set = registry.SetValue(kHkcu, Key("ro"), reg::type::kDword, "d", 1);
  EXPECT_FALSE(set);
  EXPECT_EQ(set.status, reg::status::kAccessDenied);
  const reg::RegResult deleted = registry.DeleteValue(kHkcu, Key("ro"), "d");
  EXPECT_EQ(deleted.status, reg::status::kAccessDenied);
  EXPECT_EQ(registry.GetValue(kHkcu, Key("ro"), reg::type::kDword, "d"), "42");
}

TEST_P(RegistryContract, AKeyThatDoesNotOpenReadsAsMissing) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("closed"), reg::type::kDword, "d", 42));
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("closed"), reg::type::kSz, "s", "On"));
  // With access denied the key will not open at all, so every read answers as it would for a
  // missing key, while a write reports kAccessDenied.
  backend_->Protect(Key("closed"), regtest::Protection::kDenied);

  EXPECT_EQ(registry.GetValue(kHkcu, Key("closed"), reg::type::kDword, "d"), "0");
  EXPECT_EQ(registry.GetValue(kHkcu, Key("closed"), reg::type::kSz, "s"), "");
  EXPECT_FALSE(registry.KeyExits(kHkcu, Key("closed")));
  EXPECT_EQ(registry.ReadKey(FullPath("closed", "s")), "");
  EXPECT_EQ(registry.SetValue(kHkcu, Key("closed"), reg::type::kSz, "s", "x").status,
            reg::status::kAccessDenied);
}

// --- Deleting -----------------------------------------------------------------

TEST_P(RegistryContract, DeleteValueDropsOneLeadingBackslash) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("k"), reg::type::kSz, "v", "x"));
  // With two leading backslashes only one is dropped, and the rest fails as a bad path; with a
  // single leading backslash it is dropped and the delete succeeds.
  const reg::RegResult twice = registry.DeleteValue(kHkcu, std::string("\\\\") + Key("k"), "v");
  EXPECT_FALSE(twice);
  EXPECT_EQ(twice.status, reg::status::kBadPathname);
  EXPECT_TRUE(registry.DeleteValue(kHkcu, std::string("\\") + Key("k"), "v"));
  EXPECT_FALSE(Stored("k", "v"));

  // Deleting a value that is already gone, or one under a missing key, reports kFileNotFound in
  // both cases.
  const reg::RegResult again = registry.DeleteValue(kHkcu, Key("k"), "v");
  EXPECT_EQ(again.status, reg::status::kFileNotFound);
  EXPECT_EQ(registry.DeleteValue(kHkcu, Key("gone"), "v").status, reg::status::kFileNotFound);
}

TEST_P(RegistryContract, DeleteKeyNeverTakesSubkeys) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.CreateKey(kHkcu, Key("parent\\child")));
  EXPECT_TRUE(registry.KeyExits(kHkcu, Key("parent\\child")));

  // A key that has a subkey is refused with kAccessDenied and kept; it can be removed only after
  // its child is.
  EXPECT_EQ(registry.DeleteKey(kHkcu, Key("parent")).status, reg::status::kAccessDenied);
  EXPECT_TRUE(KeyThere("parent\\child"));
  EXPECT_TRUE(registry.HoldsSubkeys(kHkcu, Key("parent")));
  EXPECT_FALSE(registry.HoldsSubkeys(kHkcu, Key("parent\\child")));
  EXPECT_TRUE(registry.DeleteKey(kHkcu, Key("parent\\child")));
  EXPECT_FALSE(registry.HoldsSubkeys(kHkcu, Key("parent")));
  EXPECT_TRUE(registry.DeleteKey(kHkcu, Key("parent")));
  EXPECT_FALSE(registry.KeyExits(kHkcu, Key("parent")));
  EXPECT_EQ(registry.DeleteKey(kHkcu, Key("parent")).status, reg::status::kFileNotFound);
}

TEST_P(RegistryContract, CreateKeyLeavesAnExistingKeyAsItIs) {
  clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, Key("k"), reg::type::kSz, "v", "x"));
  EXPECT_TRUE(registry.CreateKey(kHkcu, Key("k")));
  EXPECT_EQ(registry.GetValue(kHkcu, Key("k"), reg::type::kSz, "v"), "x");
}

// --- Reading by full path -------------------------------------------------------

TEST_P(RegistryContract, ReadKeyAnswersTextsAndNumbers) {
  clsRegistry registry(Api());
  // Seeds through Put so the stored layout is exact: text with a NUL, text without one ("bare"),
  // an empty name (the key's default value), and a value literally named (Default).
  Put("r", "text", reg::type::kSz, BytesOf(std::string_view("Owner\0", 6)));
  Put("r", "bare", reg::type::kSz, BytesOf("NoNul"));
  Put("r", "expand", reg::type::kExpandSz, BytesOf(std::string_view("%windir%\\x\0", 11)));
  Put("r", "num", reg::type::kDword, {0xFF, 0xFF, 0xFF, 0xFF});
  Put("r", "bin", reg::type::kBinary, {1, 2, 3});
  Put("r", "", reg::type::kSz, BytesOf(std::string_view("default\0", 8)));
  Put("r", "(Default)", reg::type::kSz, BytesOf(std::string_view("named\0", 6)));
  const std::string key = "HKEY_CURRENT_USER\\" + Key("r");

  EXPECT_EQ(registry.ReadKey(key + "\\text"), "Owner");
  EXPECT_EQ(registry.ReadKey(key + "\\bare"), "NoNul");
  EXPECT_EQ(registry.ReadKey(key + "\\expand"), "%windir%\\x");  // as stored, not expanded
  // A DWORD reads as signed, so four 0xFF bytes give "-1"; a binary value gives the empty text.
  EXPECT_EQ(registry.ReadKey(key + "\\num"), "-1");
  EXPECT_EQ(registry.ReadKey(key + "\\bin"), "");
  // A trailing backslash names the empty value name, which is the key's default; "(Default)" is an
  // ordinary name with its own value.
  EXPECT_EQ(registry.ReadKey(key + "\\"), "default");
  EXPECT_EQ(registry.ReadKey(key + "\\(Default)"), "named");
  EXPECT_EQ(registry.ReadKey(key + "\\missing"), "");
  // The hive may also be written as HKCU; an unknown hive name or an empty path reads as the empty
  // text.
  EXPECT_EQ(registry.ReadKey("HKCU\\" + Key("r") + "\\text"), "Owner");
  EXPECT_EQ(registry.ReadKey("HKEY_NOWHERE\\" + Key("r") + "\\text"), "");
  EXPECT_EQ(registry.ReadKey(""), "");
}

// --- What the registry itself must do, so the wrapper can rely on it ------------

TEST_P(RegistryContract, NamesCompareWithoutCaseAndKeepTheirCase) {
  Put("MixedCase", "Value", reg::type::kSz, BytesOf("x"));
  // Lookup ignores case, but enumeration must still return the name with the case it was created
  // with.
  ASSERT_TRUE(Stored("mixedcase", "VALUE"));
  auto root = reg::Open(Api(), reg::HiveKey(kHkcu), Key(), reg::access::kRead);
  std::string name;
  // Index 0 is the only subkey because the scratch key starts empty, so index 1 reports
  // kNoMoreItems.
  ASSERT_EQ(Api().EnumKey(root.key.Handle(), 0, name), reg::status::kSuccess);
  EXPECT_EQ(name, "MixedCase");
  EXPECT_EQ(Api().EnumKey(root.key.Handle(), 1, name), reg::status::kNoMoreItems);
}

TEST_P(RegistryContract, ATooSmallBufferStaysUntouched) {
  Put("", "v", reg::type::kBinary, {1, 2, 3, 4, 5});
  auto key = reg::Open(Api(), reg::HiveKey(kHkcu), Key(), reg::access::kRead);
  // Queries a 5-byte value with a 4-byte buffer: the call reports kMoreData with the needed size
  // and the type, and the 9s show that nothing was written.
  std::uint8_t buffer[4] = {9, 9, 9, 9};
  std::uint32_t size = sizeof buffer;
  reg::ValueType stored = 0;
  EXPECT_EQ(Api().QueryValue(key.key.Handle(), "v", &stored, buffer, &size),
            reg::status::kMoreData);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(stored, reg::type::kBinary);
  EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{9, 9, 9, 9}));
}

TEST_P(RegistryContract, PathsWithALeadingBackslashDoNotOpen) {
  // A leading backslash makes a bad path, but a trailing one still opens the key.
  EXPECT_EQ(
      reg::Open(Api(), reg::HiveKey(kHkcu), std::string("\\") + Key(), reg::access::kRead).status,
      reg::status::kBadPathname);
  EXPECT_TRUE(reg::Open(Api(), reg::HiveKey(kHkcu), Key() + "\\", reg::access::kRead).key);
}

// --- The 32-bit view of the machine's software -----------------------------------

// Removes keys under HKEY_LOCAL_MACHINE when it goes, in the order given.
class MachineKeysRemoved {
 public:
  MachineKeysRemoved(reg::RegistryApi& api, std::vector<std::string> paths)
      : api_(api), paths_(std::move(paths)) {}
  MachineKeysRemoved(const MachineKeysRemoved&) = delete;
  MachineKeysRemoved& operator=(const MachineKeysRemoved&) = delete;
  ~MachineKeysRemoved() {
    for (const std::string& path : paths_)
      api_.DeleteKey(reg::HiveKey(reg::hive::kLocalMachine), path);
  }

 private:
  reg::RegistryApi& api_;
  std::vector<std::string> paths_;
};

TEST_P(RegistryContract, TheThirtyTwoBitViewOfMachineSoftwareIsItsWow6432NodeKey) {
  const reg::KeyHandle hklm = reg::HiveKey(reg::hive::kLocalMachine);
  constexpr reg::Access kView32 = reg::access::kWow64_32Key;
  const std::string software = "Software\\";
  // The Wow6432Node mapping below relies on the scratch path starting with Software\\.
  ASSERT_TRUE(Key().starts_with(software));
  // The 32-bit view's key, as the 64-bit view names it.
  const std::string wow = software + "Wow6432Node\\" + Key().substr(software.size());
  // parent and wowParent are the scratch key's folder in each view. For a root of
  // Software\\X\\scratch, wow is Software\\Wow6432Node\\X\\scratch and wowParent is
  // Software\\Wow6432Node\\X. All six paths go to MachineKeysRemoved, so the HKLM keys this test
  // makes are removed even when an assertion fails early.
  const std::string parent = Key().substr(0, Key().rfind('\\'));
  const std::string wowParent = wow.substr(0, wow.rfind('\\'));
  const MachineKeysRemoved removed(Api(), {wow + "\\k", wow, wowParent, Key("k64"), Key(), parent});

  // Creates the key with the 32-bit view flag, so it lands under Wow6432Node, as the reads below
  // check.
  auto made = reg::Create(Api(), hklm, Key("k"), reg::access::kWrite | kView32);
  ASSERT_TRUE(made.key) << made.status;
  const Bytes data = BytesOf(std::string_view("in 32\0", 6));
  ASSERT_EQ(Api().SetValue(made.key.Handle(), "v", reg::type::kSz, data.data(),
                           static_cast<std::uint32_t>(data.size())),
            reg::status::kSuccess);
  // Drops the created key before the reads below open it again.
  made.key = {};

  // Written in the 32-bit view: under Wow6432Node, not at its own path.
  clsRegistry registry(Api());
  EXPECT_EQ(registry.ReadKey("HKEY_LOCAL_MACHINE\\" + wow + "\\k\\v"), "in 32");
  EXPECT_EQ(reg::Open(Api(), hklm, Key("k"), reg::access::kRead).status,
            reg::status::kFileNotFound);
  // A key opened in the 32-bit view keeps what is opened below it there.
  auto view = reg::Open(Api(), hklm, Key(), reg::access::kRead | kView32);
  ASSERT_TRUE(view.key) << view.status;
  // A handle opened in the 32-bit view resolves its relative subkeys in that view, so "k" is found
  // under it.
  EXPECT_TRUE(reg::Open(Api(), view.key.Handle(), "k", reg::access::kRead).key);
  // Written in the 64-bit view: not seen through the 32-bit view.
  ASSERT_TRUE(reg::Create(Api(), hklm, Key("k64"), reg::access::kWrite).key);
  EXPECT_EQ(reg::Open(Api(), hklm, Key("k64"), reg::access::kRead | kView32).status,
            reg::status::kFileNotFound);
  EXPECT_EQ(reg::Open(Api(), view.key.Handle(), "k64", reg::access::kRead).status,
            reg::status::kFileNotFound);
  // The user's keys are the same in both views.
  EXPECT_TRUE(reg::Open(Api(), reg::HiveKey(kHkcu), Key(), reg::access::kRead | kView32).key);
}

// Makes one instantiation per backend, each named by its BackendKind name, such as Memory or
// Win32.
INSTANTIATE_TEST_SUITE_P(Registries, RegistryContract, testing::ValuesIn(regtest::AllBackends()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
