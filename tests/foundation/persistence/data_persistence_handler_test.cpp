#include <optional>

#include "persistence_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/scene/world.h>
#include <foundation/persistence/data_persistence_handler.h>

namespace persistence_test {
namespace {

using engine::LogLevel;
using testing_support::LogCapture;

class PantryHandler final : public foundation::DataPersistenceHandler<Pantry> {
public:
    explicit PantryHandler(bool backup = true) { _backup = backup; }
};

class DataPersistenceHandlerTest : public ::testing::Test {
protected:
    /// Starts a world with the handler, enabled (and so loaded) at once.
    PantryHandler& Start(bool withBackup = true) {
        world.emplace();
        return world->AddDataAsset<PantryHandler>(withBackup);
    }
    /// Ends the world, which disables (and so saves) the handler.
    void End() { world.reset(); }

    TemporaryDataFolder folder;
    fs::path path = folder.Path() / "save.sav";
    fs::path backup = folder.Path() / "save.bak";
    std::optional<engine::World> world;
};

TEST_F(DataPersistenceHandlerTest, LoadsWhenEnabledAndSavesWhenDisabled) {
    WriteText(path, R"({"jars": 4})");
    PantryHandler& handler = Start();
    EXPECT_EQ(handler.FullPath(), path);
    EXPECT_EQ(handler.data, (Pantry{4, "spices", {}}));

    handler.data.label = "herbs";
    End();

    Pantry saved;
    EXPECT_TRUE(foundation::FileSaveLoad::TryLoad(path, saved, false, {}));
    EXPECT_EQ(saved, (Pantry{4, "herbs", {}}));
    EXPECT_EQ(ReadText(backup), ReadText(path));
}

TEST_F(DataPersistenceHandlerTest, WithoutAFileStartsFromTheDefaults) {
    LogCapture log;
    EXPECT_EQ(Start().data, Pantry{});
    EXPECT_TRUE(log.Records().empty());
}

// A file that its reader refuses used to leave a blank record in memory, which
// the next save then copied over the good backup.
TEST_F(DataPersistenceHandlerTest, RefusedFileRestoresTheBackupAndTheNextSaveKeepsIt) {
    Start().data = Pantry{6, "herbs", {2}};
    End();
    WriteText(path, R"({"jars": -1})");

    LogCapture log;
    EXPECT_EQ(Start().data, (Pantry{6, "herbs", {2}}));
    End();

    EXPECT_EQ(log.Count(LogLevel::Warning, "Had to roll back to backup file at: " + backup.string()), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    Pantry backedUp;
    EXPECT_TRUE(foundation::FileSaveLoad::TryLoad(backup, backedUp, false, {}));
    EXPECT_EQ(backedUp, (Pantry{6, "herbs", {2}}));
}

TEST_F(DataPersistenceHandlerTest, WithoutBackupAnUnreadableFileGivesTheDefaults) {
    WriteText(path, R"({"jars": "many"})");
    LogCapture log;

    EXPECT_EQ(Start(false).data, Pantry{});
    EXPECT_EQ(log.Count(LogLevel::Error, "Error occured when trying to load file at path: " + path.string()),
              1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    End();
    EXPECT_FALSE(fs::exists(backup));
}

// The handler's file lies in the data folder itself: Delete removes the file
// and its backup, never the folder with everything else in it.
TEST_F(DataPersistenceHandlerTest, DeleteRemovesTheFileAndItsBackupAndEmptiesTheRecord) {
    PantryHandler& handler = Start();
    handler.Save();
    ASSERT_TRUE(fs::exists(backup));
    const fs::path other = folder.Path() / "save" / "0" / "save.sav";
    WriteText(other, "kept");

    handler.Delete();

    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(ReadText(other), "kept");
    EXPECT_EQ(handler.data, EMPTIED);
    End(); // disabling saves, but deleted data stays deleted
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace persistence_test
