/*
 * Checks what preferences leave on disk, by reading prefs.db from outside with the sqlite3 command
 * or by starting the engine again on the folder. Changes wait until the frame ends, and stopping
 * the engine saves what is still waiting. Tests that damage the file or alter its schema therefore
 * stop the engine first and start it afterwards.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/storage/data_folder_lock.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/shell.h"

namespace Engine {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  void Restart() {
    // The old application holds the lock on the data folder, so it must be gone before the next
    // one starts.
    application.reset();
    StartEngine();
  }

  // The query stands between double quotes in a shell command, so text inside it has to use single
  // quotes.
  std::string Sql(std::string_view query) { return Shell(Format("sqlite3 {0} \"{1}\"", data / "prefs.db", query)); }
};

TEST_F(PreferencesTest, AFrameIsSavedWholeAtItsEnd) {
  Preferences::SetInt("gone", 1);
  Step();
  Preferences::SetInt("int", -5);
  Preferences::SetFloat("real", 0.5f);
  Preferences::SetString("text", "'); DROP TABLE prefs; --é");
  Preferences::DeleteKey("gone");
  // Nothing of the second frame is on disk yet; its four changes appear together after the next
  // Step.
  EXPECT_EQ(Sql("SELECT key FROM prefs"), "gone\n");
  Step();
  EXPECT_EQ(Sql("PRAGMA journal_mode; SELECT key, typeof(value), value FROM prefs ORDER BY key"),
            "wal\nint|integer|-5\nreal|real|0.5\ntext|text|'); DROP TABLE prefs; --é\n");

  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -5);
  EXPECT_EQ(Preferences::GetFloat("real"), 0.5f);
  // A value stored as text is not converted to a number; the given default comes back.
  EXPECT_EQ(Preferences::GetInt("text", 9), 9);
}

TEST_F(PreferencesTest, WhatAKilledProcessLeftInTheLogIsRead) {
  Preferences::SetInt("coins", 7);
  Step();
  const TempFolder killed;
  // Copied while the engine runs, the folder still has the write-ahead log beside the database, as
  // after a sudden end.
  std::filesystem::copy(data.path(), killed.path());
  application.emplace(host, Application::Options{assets.path(), killed.path()});
  EXPECT_EQ(Preferences::GetInt("coins"), 7);
  // The folder is a local and is destroyed before the fixture's application would be, so the
  // application using it is stopped here.
  application.reset();
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndSavingGoesOn) {
  // Makes the file far longer than 6000 bytes, so the second damaged version has a good beginning
  // and lacks the rest.
  Preferences::SetString("filler", std::string(20000, 'x'));
  application.reset();
  const std::string good = *Files::Read(data / "prefs.db");
  int number = 0;
  for (const std::string& damaged : {std::string(5000, 'z'), good.substr(0, 6000)}) {
    application.reset();
    data.Write("prefs.db", damaged);
    StartEngine();
    EXPECT_EQ(TakeLog("is damaged"), 1);
    EXPECT_EQ(Files::Read(data / Format("prefs.db.damaged-{0}", ++number)), damaged);
    Preferences::SetInt("coins", number);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), number);
  }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldSaveLogsOnceAndIsTriedAgain) {
  Preferences::SetInt("coins", 1);
  Files::Write(data / "note", "old");
  application.reset();
  {
    const FullDisk full;
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    Preferences::SetInt("coins", 2);
    StepSeconds(10);
    EXPECT_THROW(Files::Write(data / "note", "new"), std::system_error);
  }
  EXPECT_EQ(TakeLog("cannot be saved"), 1);
  EXPECT_EQ(Files::Read(data / "note"), "old");
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "1\n");
  // No new change is made here: the waiting 2 is saved by a retry of the engine's own within these
  // four seconds.
  StepSeconds(4);
  EXPECT_EQ(Sql("SELECT value FROM prefs"), "2\n");
}

// A save handed over by someone else may carry triggers and views that would run on every write or read.
TEST_F(PreferencesTest, ASuppliedSaveRunsNothingOfItsSchema) {
  Preferences::SetInt("coins", 1);
  Restart();
  application.reset();
  Sql("CREATE TABLE planted(what); CREATE VIEW seen AS SELECT * FROM prefs;"
      "CREATE TRIGGER i AFTER INSERT ON prefs BEGIN INSERT INTO planted VALUES ('insert'); END;"
      "CREATE TRIGGER b BEFORE INSERT ON prefs BEGIN INSERT INTO planted VALUES ('before'); END;"
      "CREATE TRIGGER u AFTER UPDATE ON prefs BEGIN INSERT INTO planted VALUES ('update'); END;"
      "CREATE TRIGGER d AFTER DELETE ON prefs BEGIN INSERT INTO planted VALUES ('delete'); END;");
  StartEngine();
  EXPECT_EQ(Preferences::GetInt("coins"), 1);
  // The saves change a row, add another and, a frame later, delete it, which gives each planted
  // trigger its occasion. The count of 0 shows that none ran.
  Preferences::SetInt("coins", 2);
  Preferences::SetInt("more", 3);
  Step();
  Preferences::DeleteKey("more");
  Step();
  EXPECT_EQ(Sql("SELECT count(*) FROM planted; SELECT value FROM prefs"), "0\n2\n");

  Database database(data / "prefs.db", Database::Access::ReadWrite);
  EXPECT_THROW(database.Run("SELECT * FROM seen"), DatabaseError);
  database.Run("PRAGMA writable_schema = ON");
  EXPECT_THROW(database.Run("UPDATE sqlite_master SET sql = 'CREATE TABLE planted(other)' WHERE name = 'planted'"),
               DatabaseError);
  // Starts at -1, so a 0 can come only from the row that is read.
  int trusted = -1;
  database.Run(
      "PRAGMA trusted_schema", [](sqlite3_stmt*) {}, [&](sqlite3_stmt* row) { trusted = sqlite3_column_int(row, 0); });
  EXPECT_EQ(trusted, 0);
}

TEST_F(PreferencesTest, ASecondCopyIsKeptOutOfTheDataFolder) {
  EXPECT_THROW(DataFolderLock{data.path()}, std::runtime_error);
  application.reset();
  EXPECT_NO_THROW(DataFolderLock{data.path()});
}

}  // namespace
}  // namespace Engine
