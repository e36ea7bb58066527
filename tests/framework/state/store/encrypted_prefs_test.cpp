/*
 * Checks a preference store that keeps a digest, the tag, beside each value and answers with the
 * default when the two disagree. Tests read the raw entries through Preferences, or change them
 * with the sqlite3 tool while the engine is down. The digest mixes in a secret, part of which is
 * stored in the preferences themselves, so copying entries to another install makes them invalid.
 * Arrays are stored as text codes whose exact form is pinned here, because saves already written
 * must stay readable.
 */
#include "framework/state/store/encrypted_prefs.h"

#include <filesystem>

#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/shell.h"

namespace Orvane {
namespace {

using namespace Engine;
using Strings = std::vector<std::string>;

class EncryptedPrefsTest : public EngineTest {
 protected:
  void EditSave(std::string_view sql) {
    // The engine is shut down before the database is changed and started afterwards, so the values
    // that follow are read from the edited file.
    application.reset();
    Shell(Format("sqlite3 {0} \"{1}\"", data / "prefs.db", sql));
    StartEngine();
  }

  static std::string Md5Sum(std::string_view text) {
    // The %s keeps printf from interpreting the text, and the first 32 characters are the hex
    // digest without the file name that md5sum prints after it.
    return Shell(Format("printf %s '{0}' | md5sum", text)).substr(0, 32);
  }
};

TEST_F(EncryptedPrefsTest, TagsAreDigestsOfKeyKindSecretAndValue) {
  EncryptedPrefs::SetInt("_A", -5);
  // The tag holds the float with seven significant digits, so 12345678 enters the digest as
  // 1.234568E+07.
  EncryptedPrefs::SetFloat("_B", 12345678.f);
  // The braces must reach the digest as they are, not be taken for a format placeholder.
  EncryptedPrefs::SetString("_C", "ñ {0}");
  const std::string secret = "test-store-secret-012345678" + Preferences::GetString("_OV_");
  EXPECT_EQ(Preferences::GetString("_A_dbl_ov"), Md5Sum("_A_int_" + secret + "_-5"));
  EXPECT_EQ(Preferences::GetString("_B_dbl_ov"), Md5Sum("_B_float_" + secret + "_1.234568E+07"));
  EXPECT_EQ(Preferences::GetString("_C_dbl_ov"), Md5Sum("_C_string_" + secret + "_ñ {0}"));
}

TEST_F(EncryptedPrefsTest, AnEditedEntryReadsAsItsDefault) {
  for (const char* key : {"honest", "raised", "untagged"}) EncryptedPrefs::SetInt(key, 10);
  EncryptedPrefs::SetIntArray("list", {1});
  EditSave(
      "UPDATE prefs SET value = 999 WHERE key = 'raised'; DELETE FROM prefs WHERE key = 'untagged_dbl_ov';"
      "UPDATE prefs SET value = 'AQIAAAA=' WHERE key = 'list'");
  EXPECT_EQ(EncryptedPrefs::GetInt("honest", -1), 10);
  EXPECT_EQ(EncryptedPrefs::GetInt("raised", -1), -1);
  EXPECT_EQ(EncryptedPrefs::GetInt("untagged", -1), -1);
  // A value that fails its tag still counts as present, while one whose tag is gone does not.
  EXPECT_TRUE(EncryptedPrefs::HasKey("raised"));
  EXPECT_FALSE(EncryptedPrefs::HasKey("untagged"));
  // The defaults (7, 2) are for an absent key and give {7, 7}; a corrupt list comes back empty
  // instead.
  EXPECT_TRUE(EncryptedPrefs::GetIntArray("list", 7, 2).empty());
  EXPECT_EQ(TakeLog("GetIntArray:: Corrupt preference file for list"), 1);
  EXPECT_EQ(EncryptedPrefs::GetIntArray("absent", 7, 2), (std::vector{7, 7}));
}

// The secret is worked out once in a process, so each start is a child process that reports through its exit code.
TEST_F(EncryptedPrefsTest, ValuesSurviveTheProcessButNotAMoveToAnotherInstall) {
  const auto startAndRaise = [&] {
    StartEngine();
    const int found = EncryptedPrefs::GetInt("coins", 40);
    EncryptedPrefs::SetInt("coins", found + 1);
    // _Exit runs no destructors, so the new value has to be saved by this step for the next child
    // to find it.
    Step();
    std::_Exit(found);
  };
  application.reset();
  // The first child finds nothing, exits with the default 40 and stores 41, which the second child
  // finds. Once _OV_ is replaced, the tag no longer fits and the third is back at 40.
  EXPECT_EXIT(startAndRaise(), testing::ExitedWithCode(40), "");
  EXPECT_EXIT(startAndRaise(), testing::ExitedWithCode(41), "");
  Shell(Format("sqlite3 {0} \"UPDATE prefs SET value = 'another install' WHERE key = '_OV_'\"", data / "prefs.db"));
  EXPECT_EXIT(startAndRaise(), testing::ExitedWithCode(40), "");
}

TEST_F(EncryptedPrefsTest, WithoutItsSecretTheStoreRefusesToTouchTheSave) {
  application.reset();
  // This must happen before the start, while no engine is running.
  std::filesystem::remove(assets / "deployment.json");
  StartEngine();
  EXPECT_THROW(EncryptedPrefs::SetInt("coins", 0), DataError);
  EXPECT_FALSE(Preferences::HasKey("coins"));
}

TEST_F(EncryptedPrefsTest, ArraysHaveFixedCodesAndComeBack) {
  const std::vector ints{1, -2};
  const std::vector floats{1.5f};
  // Bits are filled from the lowest up: items 0 and 3 give 1 + 8 = 09 in the first byte, and item
  // 9 gives 02 in the second.
  const std::vector flags{true, false, false, true, false, false, false, false, false, true};
  // Lengths count UTF-16 units, not bytes: "añ" is 2 and the emoji with its bar is 2 + 1 = 3.
  // Because the lengths cut the text, a bar inside an item does no harm.
  const Strings texts{"añ", "", "😀|"};
  EncryptedPrefs::SetIntArray("i", ints);
  EncryptedPrefs::SetFloatArray("f", floats);
  EncryptedPrefs::SetBoolArray("b", flags);
  EncryptedPrefs::SetStringArray("s", texts);
  EncryptedPrefs::SetStringArray("none", {});

  using enum EncryptedPrefs::ValueType;
  const std::tuple<const char*, const char*, EncryptedPrefs::ValueType> codes[] = {
      {"i", "AQEAAAD+////", IntArray},      // 01 01000000 FEFFFFFF
      {"f", "AAAAwD8=", FloatArray},        // 00 0000C03F
      {"b", "AgoAAAAJAg==", BoolArray},     // 02 0A000000 09 02
      {"s", "AwIAAw==|añ😀|", StringArray},  // 03 02 00 03
      {"none", "Aw==|", StringArray}};
  for (const auto& [key, code, type] : codes) {
    EXPECT_EQ(Preferences::GetString(key), code);
    EXPECT_EQ(EncryptedPrefs::GetValueType(key, code), type);
  }
  EXPECT_EQ(EncryptedPrefs::GetIntArray("i"), ints);
  EXPECT_EQ(EncryptedPrefs::GetFloatArray("f"), floats);
  EXPECT_EQ(EncryptedPrefs::GetBoolArray("b"), flags);
  EXPECT_EQ(EncryptedPrefs::GetStringArray("s"), texts);
  // A stored empty array is a value of its own and does not fall back to the default.
  EXPECT_EQ(EncryptedPrefs::GetStringArray("none", Strings{"default"}), Strings());
}

TEST_F(EncryptedPrefsTest, ABoolArrayThatCountsMoreThanItHoldsIsCorrupt) {
  // 17 items in 16 bits, 1 in none, and 2^31-1 in none
  for (const char* code : {"AhEAAAAJAg==", "AgEAAAA=", "Av///38="}) {
    EncryptedPrefs::SetString("b", code);
    EXPECT_EQ(EncryptedPrefs::GetBoolArray("b"), std::vector<bool>()) << code;
    EXPECT_EQ(TakeLog("Corrupt"), 1) << code;
  }
}

TEST_F(EncryptedPrefsTest, BadStringArraysAreNeitherWrittenNorRead) {
  // Each length takes one byte, so 255 is the longest that can be written.
  EncryptedPrefs::SetStringArray("long", {std::string(256, 'x')});
  EXPECT_EQ(TakeLog("does not fit"), 1);
  EXPECT_FALSE(EncryptedPrefs::HasKey("long"));
  for (const char* code : {"AwI=|a", "AwE=|😀", "Aw|", "no bar", "!!!!|"}) {
    EncryptedPrefs::SetString("s", code);
    EXPECT_EQ(EncryptedPrefs::GetStringArray("s"), Strings()) << code;
    EXPECT_EQ(TakeLog("Corrupt"), 1) << code;
  }
}

}  // namespace
}  // namespace Orvane
