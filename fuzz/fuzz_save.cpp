// The save file's reader, with the game's real content behind its identifiers: any
// text either reads into a record that the repairs after a load accept and that
// writes and reads back as itself, or is refused; nothing else may happen. Then the
// same text as the file on disk, beside a good backup, through the game's own load
// and save: the load always ends with a record (the file's or the backup's), and
// what it saves reads back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fuzz/fuzz_game.h>

#include <engine/core/paths.h>
#include <foundation/persistence/json_value.h>
#include <game/model/save/save_data.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>

namespace {

using game::model::SaveData;
using game::model::SaveDataHandler;

bool Read(std::string_view text, SaveData& save) {
    try {
        return ReadJson(text, save, foundation::JsonSettings{});
    } catch (const std::exception&) {
        return false; // the game's load takes any failure as a file that does not read
    }
}

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// The data folder of this process, in memory where the system has a folder for that:
/// the game's save flushes every file it writes.
fs::path DataFolder() {
    const fs::path shared = "/dev/shm";
    std::error_code error;
    return fuzz::OwnFolder(fs::is_directory(shared, error) ? shared : fs::temp_directory_path());
}

/// A backup worth restoring: a fresh record with a few runs, as the game writes it.
const std::string& GoodBackup() {
    static const std::string text = [] {
        SaveData save;
        game::model::SaveDataExtensions::EnsureCollections(save);
        save.amountOfAttempts = 3;
        return WriteJson(save, foundation::JsonSettings{});
    }();
    return text;
}

/// The text as the save file, beside a good backup, loaded and saved as the game does.
void LoadAndSaveAsTheGameDoes(std::string_view text) {
    SaveDataHandler& handler = *SaveDataHandler::Instance();
    const fs::path path = handler.FullPath();
    const fs::path backup = foundation::FileSaveLoad::GetBackupPath(path);
    fs::create_directories(path.parent_path());
    WriteFile(path, text);
    WriteFile(backup, GoodBackup());
    if (!handler.TryLoad()) __builtin_trap(); // a good backup was there to restore
    handler.Save();
    SaveData read;
    if (!foundation::FileSaveLoad::TryLoad(path, read, false, handler.SerializationParameters()))
        __builtin_trap(); // the game could not read what it just saved
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    engine::Paths::SetPersistentDataFolder(DataFolder());
    fuzz::GameWorld();
    if (!SaveDataHandler::Instance()) std::abort(); // the content has no save handler
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    LoadAndSaveAsTheGameDoes(text);
    SaveData save;
    if (!Read(text, save)) return 0;
    game::model::SaveDataExtensions::EnsureCollections(save);
    game::model::SaveDataExtensions::EnsureGameplayStatisticsSkillsUnlockedCache(save);
    game::model::SaveDataExtensions::EnsureSkillLevelsSize(save, 64);
    (void)game::model::SaveDataExtensions::TotalSkillsUnlocked(save);

    const std::string written = WriteJson(save, foundation::JsonSettings{});
    SaveData again;
    if (!Read(written, again)) __builtin_trap(); // the game could not read its own save
    game::model::SaveDataExtensions::EnsureCollections(again);
    game::model::SaveDataExtensions::EnsureGameplayStatisticsSkillsUnlockedCache(again);
    if (WriteJson(again, foundation::JsonSettings{}) != written) __builtin_trap(); // a save that drifts
    return 0;
}
