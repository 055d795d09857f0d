/*
 * Runs the save handler against real files: a test writes save.sav and save.bak itself, loads or
 * saves, then compares the record, the log and the files. The handler's record starts emptied, and
 * Save writes nothing until a load or an initialisation has made it valid. A successful save
 * writes the backup too, and a load turns to that backup only when the main file exists but cannot
 * be read. Frames moves the time on which play time and delayed saves depend.
 */
#include "save_fixture.h"
#include <gtest/gtest.h>
#include <support/file_size_limit.h>

#include <game/model/save/data_persistence_handler_extensions.h>
#include <game/model/save/save_data_extensions.h>

namespace model_test {
namespace {

using engine::LogLevel;
using game::model::Dish;
using game::model::ItemUnion;
using game::model::SaveData;
using game::model::SaveDataHandler;
using testing_support::LogCapture;
namespace Extensions = game::model::DataPersistenceHandlerExtensions;

// The text is compared whole after the round trip, so a change in key order, indentation or the
// form of identifiers fails here.
TEST_F(SaveTest, AHandWrittenSaveLoadsToItsTotalsAndIsWrittenBackInTheSameForm) {
    WriteText(path, HandWritten());
    ASSERT_TRUE(handler.TryLoad());
    const SaveData& save = handler.data;

    EXPECT_EQ(save.skillLevels, (std::vector<std::uint8_t>{1, 0, 3}));
    EXPECT_EQ(save.resources[ItemUnion(Goo())], 12u);
    EXPECT_EQ(save.resources[ItemUnion(Dish(&Stew(), 2))], 3u);
    // The largest 64-bit unsigned value; adding one more unit would wrap it to 0.
    EXPECT_EQ(save.resources[ItemUnion(Gold())], 18446744073709551615u);
    EXPECT_EQ(save.biomesCompleted, 2);
    EXPECT_EQ(save.amountOfAttempts, 7u);
    EXPECT_EQ(save.latestUnlockedRecipeIndex, 1);
    EXPECT_EQ(save.totalPlayTime, 123.5f);
    EXPECT_EQ(save.gameplayStatistics.TotalEnemiesKilled(), 3u);
    // This is 2^53 + 1. Read through a double it would become 9007199254740992, so the counters
    // have to be parsed as integers.
    EXPECT_EQ(save.gameplayStatistics.TotalResourcesGathered(), 9007199254740993u);
    // The file stores no such total; the load derives it from the skill levels, 1 + 0 + 3.
    EXPECT_EQ(save.gameplayStatistics.TotalSkillsBought(), 4u) << "the sum of the saved levels";
    EXPECT_EQ(save.currentTaskIndex, 4);
    EXPECT_EQ(save.currentTaskBaseline, 9007199254740993u);
    EXPECT_EQ(save.seenTutorials, (std::vector<std::string>{"Cooking"}));

    handler.Save(); // no real time has passed, so the play time stays
    EXPECT_EQ(ReadText(path), HandWritten());
    EXPECT_EQ(ReadText(backup), HandWritten());
}

TEST_F(SaveTest, QuotedIdentifiersAndTheFormerBankKeyAreReadToo) {
    // Here the bank's list is called "items" instead of "_items" and the identifier is quoted.
    // Null lists must load as empty ones instead of failing the read.
    WriteText(path, R"({"resources": {"items": [{"obj": {"Id": "00000000000000000000000000000001"},
                       "stacks": 5}]}, "skillLevels": null, "seenTutorials": null})");
    ASSERT_TRUE(handler.TryLoad());
    EXPECT_EQ(handler.data.resources[ItemUnion(Goo())], 5u);
    EXPECT_TRUE(handler.data.skillLevels.empty());
    EXPECT_TRUE(handler.data.seenTutorials.empty());
}

// Null collections are left out, so the repair gives an empty bank and
// statistics; a play time that is no number would never grow again.
TEST_F(SaveTest, NullCollectionsAreLeftOutAndAPlayTimeThatIsNoNumberCountsFromZero) {
    for (const char* playTime : {R"("NaN")", R"("Infinity")", R"("-Infinity")"}) {
        SCOPED_TRACE(playTime);
        WriteText(path, std::string(R"({"resources": null, "gameplayStatistics": null, "skillLevels": null,
                                        "seenTutorials": null, "totalPlayTime": )") +
                            playTime + "}");
        LogCapture log;
        ASSERT_TRUE(handler.TryLoad());
        EXPECT_TRUE(handler.data.Valid());
        EXPECT_TRUE(handler.data.resources.Empty());
        EXPECT_TRUE(handler.data.gameplayStatistics.Valid());
        EXPECT_EQ(handler.data.totalPlayTime, 0.f);
        EXPECT_EQ(log.Count(LogLevel::Warning, "play time is not a number"), 1u);
        // Any further record would mean that the load had taken the file for damaged and gone to a
        // backup.
        EXPECT_EQ(log.Records().size(), 1u) << "the file itself was read";
        // The 60 frames make one second, which the save adds to the reset 0. The load restarts the
        // count, so the previous pass adds nothing.
        Frames(60);
        handler.Save();
        EXPECT_NEAR(handler.data.totalPlayTime, 1.f, 1e-3);
    }
}

TEST_F(SaveTest, MissingKeysKeepTheirDefaultsAndTheLoadRepairsTheRecord) {
    // The load clamps the completed biomes to the range 0 to 4: 7 becomes 4 here, and -3 becomes 0
    // below. The task index is absent and keeps its default of -1.
    WriteText(path, R"({"biomesCompleted": 7, "amountOfAttempts": 2})");
    ASSERT_TRUE(handler.TryLoad());
    EXPECT_EQ(handler.data.biomesCompleted, 4);
    EXPECT_EQ(handler.data.amountOfAttempts, 2u);
    EXPECT_EQ(handler.data.currentTaskIndex, -1);
    EXPECT_TRUE(handler.data.seenTutorials.empty());
    EXPECT_TRUE(handler.data.Valid());
    EXPECT_TRUE(handler.data.gameplayStatistics.Valid());

    WriteText(path, R"({"biomesCompleted": -3})");
    ASSERT_TRUE(handler.TryLoad());
    EXPECT_EQ(handler.data.biomesCompleted, 0) << "the first biome stays open";
}

struct DamagedSave {
    const char* name;
    std::string file;
};

/// Saves that cannot be read, each in its own way.
std::vector<DamagedSave> DamagedSaves() {
    // The brackets balance, so the text is well formed; a thousand levels must end in a failed
    // read and not in an exhausted stack.
    const std::string nested = "{\"seenTutorials\": " + std::string(1000, '[') + std::string(1000, ']') + "}";
    // The numeric cases lie just outside their field's type: 4294967296 is 2^32, one more than a
    // 32-bit count holds, and 300 is more than the 255 of a level's byte. The truncated text
    // breaks off after a valid attempt count, so a reader that kept partial results would show 9.
    return {
        {"empty", ""},
        {"truncated", R"({"amountOfAttempts": 9, "skillLe)"},
        {"wrongly typed", R"({"amountOfAttempts": "nine"})"},
        {"negative count", R"({"amountOfAttempts": -1})"},
        {"count past 32 bits", R"({"amountOfAttempts": 4294967296})"},
        {"huge level", R"({"skillLevels": [300]})"},
        {"bank of the wrong kind", R"({"resources": [1, 2]})"},
        {"a counter given twice", R"({"gameplayStatistics": [{"Key": 00000000000000000000000000000001,
             "Value": 1}, {"Key": 00000000000000000000000000000001, "Value": 2}]})"},
        {"identifier too short", R"({"resources": {"_items": [{"obj": {"Id": 0001}, "stacks": 1}]}})"},
        {"deep nesting", nested},
        {"not an object", "[]"},
    };
}

// Every damaged save ends with the backup's content or a clean failure, and a
// good file is never overwritten.
TEST_F(SaveTest, DamagedSavesEndWithTheBackupOrACleanFailure) {
    const std::string good = R"({"amountOfAttempts": 5, "skillLevels": [2]})";
    for (const DamagedSave& c : DamagedSaves()) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("with a good backup");
            // The previous case leaves its own file and backup behind, so each case starts from an
            // empty folder.
            fs::remove_all(folder.Path() / "save");
            WriteText(path, c.file);
            WriteText(backup, good);
            // Emptied again, so that the values checked below can only come from this load and not
            // from the case before.
            handler.data = foundation::MakeEmptyRecord<SaveData>();
            LogCapture log;
            EXPECT_TRUE(handler.TryLoad());
            EXPECT_EQ(handler.data.amountOfAttempts, 5u);
            EXPECT_EQ(handler.data.skillLevels, std::vector<std::uint8_t>{2});
            // The text is the backup's own compact line with two keys, not the full form that Save
            // writes: the restore copies the file and does not write the record out again.
            EXPECT_EQ(ReadText(path), good) << "the backup is restored over the file";
            EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back to backup file at: " + backup.string()),
                      1u);
        }
        {
            SCOPED_TRACE("without a backup");
            // The block above ended with a good file and a good backup, so the backup is removed
            // and the damage written once more.
            fs::remove(backup);
            WriteText(path, c.file);
            handler.data = foundation::MakeEmptyRecord<SaveData>();
            LogCapture log;
            EXPECT_FALSE(handler.TryLoad());
            EXPECT_FALSE(handler.data.Valid()) << "the record is left as it was";
            // The failed load left the record emptied, which Save skips. Had the load put defaults
            // in place, this call would write them over the player's file.
            handler.Save();
            EXPECT_EQ(ReadText(path), c.file) << "nothing is written over it";
            EXPECT_FALSE(fs::exists(backup));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "no backup file exists to roll back to"));
        }
        {
            SCOPED_TRACE("with a damaged backup");
            // Now the main file is the good one. The load succeeds without a log record, and the
            // save then writes both files from the record.
            WriteText(path, good);
            WriteText(backup, c.file);
            LogCapture log;
            EXPECT_TRUE(handler.TryLoad()) << "a good file is read, whatever its backup";
            EXPECT_EQ(handler.data.amountOfAttempts, 5u);
            handler.Save();
            EXPECT_EQ(ReadText(backup), ReadText(path)) << "the next save mends the backup";
            EXPECT_TRUE(log.Records().empty());
        }
    }
}

// A damaged save may still be mended by hand: when its backup does not read
// either, neither file is touched, by the load or by a save after it.
TEST_F(SaveTest, WhenNeitherTheFileNorItsBackupReadsNothingIsWritten) {
    const std::vector<DamagedSave> damaged = DamagedSaves();
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const DamagedSave& file = damaged[i];
        // Pairs each damage with the next one in the list, the last wrapping round to the first,
        // so the file and its backup fail for different reasons.
        const DamagedSave& other = damaged[(i + 1) % damaged.size()];
        SCOPED_TRACE(std::string(file.name) + ", its backup " + other.name);
        WriteText(path, file.file);
        WriteText(backup, other.file);
        handler.data = foundation::MakeEmptyRecord<SaveData>();
        LogCapture log;

        EXPECT_FALSE(handler.TryLoad());
        EXPECT_FALSE(handler.data.Valid());
        handler.Save();

        EXPECT_EQ(ReadText(path), file.file);
        EXPECT_EQ(ReadText(backup), other.file);
        // The warning may be logged only once the backup has been read; a rollback that fails
        // gives the one error below instead.
        EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back"), 0u) << "nothing was rolled back";
        EXPECT_EQ(log.Count(LogLevel::Error,
                            "Error occured when trying to roll back to backup file at: " + backup.string()),
                  1u);
    }
}

// A save that cannot be written (the disk is full part way through it, or nothing
// can be written at all) is logged; both files on disk stay as they were, the game
// keeps its record in memory, and the next save once there is room writes it.
TEST_F(SaveTest, ASaveThatCannotBeWrittenKeepsTheOldSaveAndPlayGoesOn) {
    WriteText(path, HandWritten());
    ASSERT_TRUE(handler.TryLoad());
    // Brings the file and the backup to the same known text, which the failed saves below must
    // leave untouched.
    handler.Save();
    const std::string saved = ReadText(path);
    ASSERT_EQ(ReadText(backup), saved);
    struct Case {
        const char* name;
        rlim_t bytes;
    };
    // The tutorial name added below is over 200 characters long, so the new text outgrows the old
    // by far more than 16 bytes and the write breaks off part way. With 0 bytes it fails at the
    // start.
    for (const Case& c :
         {Case{"the disk fills part way", saved.size() + 16}, Case{"nothing can be written", 0}}) {
        SCOPED_TRACE(c.name);
        game::model::SaveDataExtensions::IncreaseAmountOfAttempts(handler.data);
        game::model::SaveDataExtensions::SetSeenTutorial(handler.data, std::string(200, 'x') + c.name);
        LogCapture log;
        {
            // The limit lasts only for this block, so the save at the end of the test has room
            // again.
            testing_support::FileSizeLimit limit(c.bytes);
            handler.Save();
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "Error occured when trying to save data to file: " + path.string()));
        EXPECT_EQ(ReadText(path), saved);
        EXPECT_EQ(ReadText(backup), saved);
        // A failed write must also clear away its temporary file beside the save.
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
        EXPECT_EQ(handler.data.amountOfAttempts, 8u) << "the record in memory keeps what was played";
        EXPECT_TRUE(
            game::model::SaveDataExtensions::GetSeenTutorial(handler.data, std::string(200, 'x') + c.name));
        // Sets the counter back so that the second pass again goes from 7 to 8. The long tutorial
        // names stay in the record.
        handler.data.amountOfAttempts = 7;
    }
    handler.data.amountOfAttempts = 8;
    handler.Save();
    SaveData read;
    // Reads the backup, not the main file, since it is only right if the whole save went through.
    // The handler's own parameters are passed so that identifiers are read as the handler reads
    // them.
    ASSERT_TRUE(foundation::FileSaveLoad::TryLoad(backup, read, false, handler.SerializationParameters()));
    EXPECT_EQ(read.amountOfAttempts, 8u) << "with room again, the next save is written and backed up";
}

TEST_F(SaveTest, AMissingSaveIsNotRestoredFromItsBackup) {
    // Only a main file that is present but unreadable leads to the backup. With no main file there
    // is no save, so LoadOrInit below starts at 0 attempts and not at the backup's 5.
    WriteText(backup, R"({"amountOfAttempts": 5})");
    EXPECT_FALSE(Extensions::SaveExistsOrCanBeMigrated(handler));
    EXPECT_FALSE(handler.TryLoad());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(handler.data.Valid());

    Extensions::LoadOrInit(handler);
    EXPECT_TRUE(handler.data.Valid());
    EXPECT_EQ(handler.data.amountOfAttempts, 0u);
}

TEST_F(SaveTest, AnEmptiedRecordIsNeverWritten) {
    EXPECT_FALSE(handler.data.Valid()) << "nothing is loaded when the handler is enabled";
    handler.Save();
    EXPECT_FALSE(fs::exists(path));

    handler.Init();
    handler.Save();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_TRUE(Extensions::ProperSaveExists(handler));

    // Removes the profile's whole folder, backup included, and puts a fresh valid record in
    // memory.
    Extensions::ResetProgress(handler);
    EXPECT_FALSE(fs::exists(path.parent_path()));
    EXPECT_FALSE(Extensions::SaveExistsOrCanBeMigrated(handler));
    EXPECT_TRUE(handler.data.Valid()) << "a fresh record in memory";
    EXPECT_EQ(handler.data.currentTaskIndex, -1);

    // A valid record was in memory until here; after Delete the next Save finds nothing to write,
    // so the file does not reappear.
    handler.Delete();
    handler.Save();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SaveTest, PlayTimeGrowsOnlyWhenASaveIsWritten) {
    handler.Init();
    // Each save adds the time since the last save or load: 60 frames of 0.5 s give 30, the next 20
    // bring it to 40. The load restarts the count, so two more frames give 41.
    Frames(60, 0.5); // 30 s of real time
    EXPECT_EQ(handler.data.totalPlayTime, 0.f);
    handler.Save();
    EXPECT_NEAR(handler.data.totalPlayTime, 30.f, 1e-3);
    Frames(20, 0.5);
    handler.Save();
    EXPECT_NEAR(handler.data.totalPlayTime, 40.f, 1e-3);

    ASSERT_TRUE(handler.TryLoad());
    Frames(2, 0.5);
    handler.Save();
    EXPECT_NEAR(handler.data.totalPlayTime, 41.f, 1e-3) << "counted from the load";
}

TEST_F(SaveTest, EachSaveDropsOneBankEntryWhoseItemResolvedToNothing) {
    // Pepper is not in the registry; an unknown identifier neither.
    WriteText(path, R"({"resources": {"_items": [
        {"obj": {"Id": 0000000000000000000000000000000c}, "stacks": 4},
        {"obj": {"Id": 00000000000000000000000000000001}, "stacks": 2},
        {"obj": {"Id": 000000000000000000000000000000ff}, "stacks": 6}]}})");
    ASSERT_TRUE(handler.TryLoad());
    // The load keeps entries that it cannot resolve. Each save then removes one of them, so the
    // count goes from 3 to 2 to 1 and only the goo is left.
    EXPECT_EQ(handler.data.resources.Count(), 3);
    handler.Save();
    EXPECT_EQ(handler.data.resources.Count(), 2);
    handler.Save();
    ASSERT_EQ(handler.data.resources.Count(), 1);
    EXPECT_EQ(handler.data.resources[ItemUnion(Goo())], 2u);
}

TEST_F(SaveTest, ADelayedSaveIsWrittenOnceWhenDue) {
    handler.Init();
    // The request is due at 1.5 s. At 1 s the second request replaces it and is due at 2.5 s, so
    // the check at 2 s still writes nothing. The last 31 frames reach about 2.52 s, just past it.
    handler.RequestSave(1.5f);
    Frames(60); // 1 s
    handler.SavePendingIfDue();
    EXPECT_FALSE(fs::exists(path));
    handler.RequestSave(1.5f); // a second purchase moves the save on
    Frames(60);
    handler.SavePendingIfDue();
    EXPECT_FALSE(fs::exists(path));
    Frames(31);
    handler.SavePendingIfDue();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(handler.HasPendingSave());

    fs::remove(path);
    handler.FlushPendingSave();
    EXPECT_FALSE(fs::exists(path)) << "nothing pending, nothing written";
    // The flush does not wait for the 100 s: whatever is pending is written at once.
    handler.RequestSave(100.f);
    handler.FlushPendingSave();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(handler.HasPendingSave());
}

TEST_F(SaveTest, ASaveThatIsSkippedStillClearsItsRequest) {
    // If the skipped save left its request standing, each later SavePendingIfDue would find it due
    // again.
    handler.RequestSave(0.f);
    handler.SavePendingIfDue(); // the record is emptied: nothing to write
    EXPECT_FALSE(handler.HasPendingSave());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SaveTest, AnotherProfileTakesOverTheDefaultProfilesSave) {
    WriteText(path, R"({"amountOfAttempts": 3})");
    WriteText(backup, R"({"amountOfAttempts": 3})");
    // Changing the profile points the handler at save/1, which has no save yet. The load then
    // moves the file and its backup there and removes the folder save/0.
    handler.profile = "1";
    EXPECT_FALSE(Extensions::ProperSaveExists(handler));
    EXPECT_TRUE(Extensions::SaveExistsOrCanBeMigrated(handler));

    LogCapture log;
    ASSERT_TRUE(handler.TryLoad());
    EXPECT_EQ(handler.data.amountOfAttempts, 3u);
    const fs::path moved = folder.Path() / "save" / "1";
    EXPECT_TRUE(fs::exists(moved / "save.sav"));
    EXPECT_TRUE(fs::exists(moved / "save.bak"));
    EXPECT_FALSE(fs::exists(path.parent_path()));
    EXPECT_EQ(log.Count(LogLevel::Info, "Migrated save file from " + path.parent_path().string() + " to " +
                                            moved.string() + "."),
              1u);
}

// A migration empties the target folder first: a profile that names no folder
// of its own must never empty the saves or the data folder.
TEST_F(SaveTest, AProfileThatIsNoFolderNameTakesNothingOver) {
    WriteText(path, R"({"amountOfAttempts": 3})");
    // Taken from the save folder, ".." is the data folder, while ".", the empty name and "1/.."
    // all lead back to the save folder itself.
    for (const char* profile : {"..", ".", "", "1/.."}) {
        SCOPED_TRACE(profile);
        handler.profile = profile;
        LogCapture log;
        EXPECT_FALSE(handler.TryLoad());
        EXPECT_EQ(ReadText(path), R"({"amountOfAttempts": 3})");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a folder name"));
    }
}

TEST(SaveDataHandlerLifetime, EnablingLoadsNothingAndDisablingWritesNothing) {
    TemporaryDataFolder folder;
    const fs::path path = folder.Path() / "save" / "0" / "save.sav";
    WriteText(path, R"({"amountOfAttempts": 3})");
    {
        // A world of its own, so that it ends inside the test and the file and Instance can be
        // checked afterwards.
        engine::World world;
        SaveDataHandler& handler = world.AddDataAsset<SaveDataHandler>();
        EXPECT_EQ(SaveDataHandler::Instance(), &handler);
        EXPECT_FALSE(handler.data.Valid());
        handler.Init();
        // The record is valid and differs from the file, so a save on disabling would show as a 9
        // in place of the 3.
        handler.data.amountOfAttempts = 9;
    }
    EXPECT_EQ(ReadText(path), R"({"amountOfAttempts": 3})");
    EXPECT_EQ(SaveDataHandler::Instance(), nullptr);
}

} // namespace
} // namespace model_test
