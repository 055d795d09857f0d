/*
 * Saves, loads, restores and deletes a small record in a temporary data folder, then checks the
 * record, the files left on disk and the messages logged. The fixture ties one save path, its
 * backup path and one settings value together, and its helpers pass these to the functions under
 * test. Broken input is made by writing bad text by hand, by putting a folder where a temporary
 * file must go, or by limiting the file size. Where a test first prepares files, it starts its log
 * capture afterwards, so that the counts cover only the step being tested.
 */
#include "persistence_fixture.h"
#include <gtest/gtest.h>
#include <support/file_size_limit.h>
#include <support/log_capture.h>

#include <foundation/persistence/atomic_file.h>
#include <foundation/persistence/file_save_load.h>

namespace persistence_test {
namespace {

using engine::LogLevel;
using testing_support::LogCapture;
namespace FileSaveLoad = foundation::FileSaveLoad;
using foundation::AtomicFile::TemporaryPathFor;
using testing_support::FileSizeLimit;

class FileSaveLoadTest : public ::testing::Test {
protected:
    // Goes through the real save, so by default the backup is handled too; pass false to test the
    // plain write alone.
    void Save(const Pantry& pantry, bool storeBackup = true) {
        FileSaveLoad::Save(path, pantry, storeBackup, settings);
    }
    // Restoring is on by default, so a failed read here may rewrite the file on disk. Use OnDisk
    // to look at a file without that effect.
    bool TryLoad(Pantry& pantry, bool allowRestore = true) {
        return FileSaveLoad::TryLoad(path, pantry, allowRestore, settings);
    }
    /// What the file on disk holds now, read without restoring anything.
    Pantry OnDisk(const fs::path& file) {
        // Reading starts from the defaults, so a member missing from the file shows up as its
        // default value, not as an empty one.
        Pantry pantry;
        EXPECT_TRUE(FileSaveLoad::TryLoad(file, pantry, false, settings)) << file;
        return pantry;
    }

    // Members are initialised in the order they are declared: the folder must come before the path
    // built from it, and the path before the backup. The path ends in save/0/save.sav, two levels
    // below the data folder, which the delete tests rely on.
    TemporaryDataFolder folder;
    fs::path path = FileSaveLoad::GetFullPath(folder.Path() / "save", "save.sav", "0");
    fs::path backup = FileSaveLoad::GetBackupPath(path);
    foundation::JsonSettings settings;
};

TEST(FileSaveLoadPaths, FullPathAndBackupPath) {
    EXPECT_EQ(FileSaveLoad::GetFullPath("/data/save", "save.sav", "0"), fs::path("/data/save/0/save.sav"));
    // Only the last extension is swapped, so a.b.c becomes a.b.bak, and a name without an
    // extension gains .bak.
    for (const auto& [file, expected] :
         {std::pair{"/d/save.sav", "/d/save.bak"}, std::pair{"/d/save", "/d/save.bak"},
          std::pair{"/d/a.b.c", "/d/a.b.bak"}}) {
        EXPECT_EQ(FileSaveLoad::GetBackupPath(file), fs::path(expected)) << file;
    }
}

TEST_F(FileSaveLoadTest, FirstSaveCreatesTheFolderAndABackupThatBothReadBack) {
    LogCapture log;
    const Pantry stocked{7, "herbs", {1, 2}};
    // Neither the folder nor an earlier save exists yet, so this one call must create the folder,
    // the file and the backup.
    Save(stocked);

    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(OnDisk(path), stocked);
    EXPECT_EQ(ReadText(backup), ReadText(path));
    // The text is written under a temporary name first; neither the file nor its backup may leave
    // such a name behind after a successful save.
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
    EXPECT_FALSE(fs::exists(TemporaryPathFor(backup)));
}

TEST_F(FileSaveLoadTest, ReadsOverTheCallersRecordAndLeavesItAloneWithoutAFile) {
    WriteText(path, R"({"jars": 9})");
    Pantry pantry{1, "mine", {4}};
    EXPECT_TRUE(TryLoad(pantry));
    // Only jars is in the file, so it changes from 1 to 9 while the label and shelves keep the
    // caller's values.
    EXPECT_EQ(pantry, (Pantry{9, "mine", {4}}));

    // A missing file is not a failed read: the result is false, but the record keeps its values
    // instead of being emptied.
    Pantry untouched{1, "mine", {4}};
    EXPECT_FALSE(FileSaveLoad::TryLoad(folder.Path() / "none.sav", untouched, true, settings));
    EXPECT_EQ(untouched, (Pantry{1, "mine", {4}}));
}

// Every failed read takes the roll-back path, and the retry reads over the
// caller's defaults rather than over what the bad file had half filled in.
TEST_F(FileSaveLoadTest, UnreadableFileRollsBackToTheBackup) {
    struct Case {
        const char* name;
        const char* file;
        const char* reason;
    };
    for (const Case& c : {
             // In the cases that hold a label, the reader stores "ruined" before it fails or
             // refuses, so a retry over the same record would leave that word behind. The value
             // 3000000000 is well-formed JSON but exceeds the int maximum of 2147483647.
             Case{"empty", "", "The file is empty."},
             Case{"blank", " \n", "The file is empty."},
             Case{"truncated", R"({"label": "ruined", "jars": 7, "she)", "not valid JSON"},
             Case{"wrong type", R"({"label": "ruined", "jars": "seven"})", "jars: expected an integer"},
             Case{"out of range", R"({"label": "ruined", "jars": 3000000000})", "jars: expected an integer"},
             Case{"not an object", "[1, 2]", "expected an object, found an array"},
             Case{"refused by the reader", R"({"label": "ruined", "jars": -1})", "does not hold a record"},
         }) {
        SCOPED_TRACE(c.name);
        // Both files are written again for each case, because the roll-back of the previous case
        // has replaced the main file.
        WriteText(path, c.file);
        WriteText(backup, R"({"jars": 5})");
        LogCapture log;

        Pantry pantry;
        EXPECT_TRUE(TryLoad(pantry));

        // The backup holds only jars, so "spices" can come only from the caller's defaults, which
        // shows that the half-read label was dropped.
        EXPECT_EQ(pantry, (Pantry{5, "spices", {}}));
        // The file now has the backup's exact text, without the label and shelves that writing the
        // record out again would add.
        EXPECT_EQ(ReadText(path), R"({"jars": 5})");
        EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to load data file. Attempting to roll back.\n"), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason));
        EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back to backup file at: " + backup.string()), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(FileSaveLoadTest, UnreadableFileWithoutBackupEmptiesTheRecord) {
    WriteText(path, R"({"jars": )");
    LogCapture log;

    Pantry pantry;
    EXPECT_FALSE(TryLoad(pantry));

    // The emptied record has 0 jars and no label, unlike the defaults of 3 and "spices", so this
    // tells a cleared record from an untouched one.
    EXPECT_EQ(pantry, EMPTIED);
    EXPECT_EQ(ReadText(path), R"({"jars": )");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to load data file. Attempting to roll back.\n"), 1u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error occured when trying to roll back to backup file at: " +
                                                  backup.string() + "\n"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Tried to roll back, but no backup file exists to roll back to."));
}

// A backup that does not read is never put in place of the file: the file may
// still be mended by hand, and the backup stays as it was too.
TEST_F(FileSaveLoadTest, FailsWhenTheBackupIsUnreadableTooAndChangesNeitherFile) {
    struct Case {
        const char* name;
        const char* file;
        const char* backup;
        const char* reason;
    };
    for (const Case& c : {
             // In each case the main file fails first, which leads to the backup; the expected
             // reason is then the one given for the backup.
             Case{"empty backup", "{", "", "The backup file is empty."},
             Case{"truncated backup", R"({"jars": 9, "la)", R"({"jars": 5, "la)", "not valid JSON"},
             Case{"refused backup", "", R"({"jars": -2})", "The backup file does not hold a record"},
         }) {
        SCOPED_TRACE(c.name);
        WriteText(path, c.file);
        WriteText(backup, c.backup);
        LogCapture log;

        Pantry pantry;
        EXPECT_FALSE(TryLoad(pantry));

        EXPECT_EQ(pantry, EMPTIED);
        // Comparing the raw text catches any rewrite, even one that would read back to the same
        // record.
        EXPECT_EQ(ReadText(path), c.file);
        EXPECT_EQ(ReadText(backup), c.backup);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back"), 0u) << "nothing was rolled back";
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(
            LogLevel::Error,
            "Error occured when trying to roll back to backup file at: " + backup.string() + "\n"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    }
}

TEST_F(FileSaveLoadTest, WithoutBackupNothingIsVerifiedBackedUpOrRestored) {
    Save(Pantry{7, "herbs", {}}, false);
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(OnDisk(path), (Pantry{7, "herbs", {}}));

    WriteText(path, "{");
    // This backup is good on purpose: with restoring turned off it must be ignored, and the broken
    // file must stay as it is.
    WriteText(backup, R"({"jars": 5})");
    LogCapture log;
    Pantry pantry;
    EXPECT_FALSE(TryLoad(pantry, false));

    EXPECT_EQ(pantry, EMPTIED);
    EXPECT_EQ(ReadText(path), "{");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Error occured when trying to load file at path: " + path.string()),
              1u);
}

TEST_F(FileSaveLoadTest, FailedWriteKeepsThePreviousFileWhole) {
    Save(Pantry{7, "herbs", {}});
    // A folder already has the temporary name, so the new text cannot be written there. The real
    // file is not opened for writing before that step succeeds, which is why it survives.
    fs::create_directory(TemporaryPathFor(path)); // a folder where the new text would be written
    LogCapture log;

    Save(Pantry{8, "salt", {}});

    EXPECT_EQ(
        log.Count(LogLevel::Error, "Error occured when trying to save data to file: " + path.string() + "\n"),
        1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not create the temporary file"));
    // The save still finds a readable file, the previous one, so no roll-back is tried and no
    // warning appears.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(OnDisk(path), (Pantry{7, "herbs", {}}));
    EXPECT_EQ(OnDisk(backup), (Pantry{7, "herbs", {}}));
}

TEST_F(FileSaveLoadTest, InterruptedWriteLeavesNoHalfFile) {
    Save(Pantry{7, "herbs", {}});
    // The shelves alone take over 16000 characters, 4096 numbers of three digits with commas
    // between them, far above the 256 byte limit below.
    const Pantry large{8, "salt", std::vector<std::uint8_t>(4096, 200)};
    LogCapture log;
    {
        FileSizeLimit limit(256); // the old file fits, the new one stops part way
        Save(large);
    }

    EXPECT_EQ(
        log.Count(LogLevel::Error, "Error occured when trying to save data to file: " + path.string() + "\n"),
        1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the file"));
    EXPECT_EQ(OnDisk(path), (Pantry{7, "herbs", {}}));
    EXPECT_EQ(OnDisk(backup), (Pantry{7, "herbs", {}}));
    // The part that was written before the limit must be removed, not left under the temporary
    // name.
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
}

// A save that does not read back is replaced by the previous save from the backup.
TEST_F(FileSaveLoadTest, SaveThatDoesNotReadBackKeepsThePreviousSave) {
    Save(Pantry{7, "herbs", {}});
    LogCapture log;

    // Writing -1 jars succeeds, but the reader refuses a negative count, so the failure appears
    // only when the save is read back.
    Save(Pantry{-1, "ruined", {}});

    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to load data file. Attempting to roll back.\n"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back to backup file at: " + backup.string()), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(OnDisk(path), (Pantry{7, "herbs", {}}));
    // The backup must not be refreshed until the new file has been read back; otherwise the
    // refused record would replace the only good copy.
    EXPECT_EQ(OnDisk(backup), (Pantry{7, "herbs", {}}));
}

TEST_F(FileSaveLoadTest, FailedFirstSaveIsReportedAsUnverified) {
    // Nothing has been saved yet, so the missing parent folders are created along with the folder
    // that blocks the temporary name.
    fs::create_directories(TemporaryPathFor(path));
    LogCapture log;

    Save(Pantry{7, "herbs", {}});

    // Two errors are expected: one for the failed write, and one because there is then no file to
    // verify or back up.
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Error occured when trying to save data to file: " + path.string() + "\n"),
        2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Save file could not be verified and backup could not be created."),
              1u);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(FileSaveLoadTest, DeleteRemovesTheFoldersContents) {
    Save(Pantry{7, "herbs", {}});
    WriteText(path.parent_path() / "notes.txt", "kept with the save");
    LogCapture log;

    FileSaveLoad::Delete(path);

    EXPECT_TRUE(log.Records().empty());
    // The whole folder 0 goes, including the unrelated notes, but the save folder above it stays.
    EXPECT_FALSE(fs::exists(path.parent_path()));
    EXPECT_TRUE(fs::exists(path.parent_path().parent_path()));
}

// A file in the data folder itself (the settings) has no folder of its own:
// deleting it must not take the data folder, and the save in it, along.
TEST_F(FileSaveLoadTest, DeleteNeverRemovesTheDataFolderOrAnythingAboveIt) {
    Save(Pantry{7, "herbs", {}});
    // This local path hides the fixture's settings member inside the test; OnDisk still reads with
    // the member.
    const fs::path settings = folder.Path() / "settings.json";
    WriteText(settings, "{}");
    WriteText(folder.Path() / "settings.bak", "{}");
    LogCapture log;

    FileSaveLoad::Delete(settings);

    EXPECT_TRUE(log.Records().empty());
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_FALSE(fs::exists(folder.Path() / "settings.bak"));
    EXPECT_EQ(OnDisk(path), (Pantry{7, "herbs", {}})) << "the save beside it stays";
    EXPECT_TRUE(fs::exists(backup));

    // Named by a path that only looks deeper, it is the same file.
    WriteText(settings, "{}");
    // As written, the parent of this path is save/.., which does not look like the data folder.
    // The path has to be resolved before the two are compared, or the data folder would be taken
    // for a folder of the file's own.
    FileSaveLoad::Delete(folder.Path() / "save" / ".." / "settings.json");
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(FileSaveLoadTest, DeleteWithoutAFileWarnsAndKeepsTheFolder) {
    WriteText(path.parent_path() / "notes.txt", "not a save");
    LogCapture log;

    FileSaveLoad::Delete(path);

    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Records()[0].message,
              "Tried to delete profile data, but data was not found at path: " + path.string());
    // Without the save file, the folder is not cleared, even though it is the one a successful
    // delete would remove.
    EXPECT_TRUE(fs::exists(path.parent_path() / "notes.txt"));
}

// An empty path is quietly ignored by all four operations, unlike a missing file, for which Delete
// logs a warning.
TEST_F(FileSaveLoadTest, EmptyPathDoesNothing) {
    LogCapture log;
    Pantry pantry{1, "mine", {}};
    FileSaveLoad::Save("", pantry, true, settings);
    EXPECT_FALSE(FileSaveLoad::TryLoad("", pantry, true, settings));
    EXPECT_FALSE(FileSaveLoad::AttemptRollback(""));
    FileSaveLoad::Delete("");

    EXPECT_EQ(pantry, (Pantry{1, "mine", {}}));
    EXPECT_TRUE(log.Records().empty());
}

} // namespace
} // namespace persistence_test
