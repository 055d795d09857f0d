// The save file's reader, with the game's real content behind its identifiers: any
// text either reads into a record that the repairs after a load accept and that
// writes and reads back as itself, or is refused; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include <fuzz/fuzz_game.h>

#include <foundation/persistence/json_value.h>
#include <game/model/save/save_data.h>
#include <game/model/save/save_data_extensions.h>

namespace {

using game::model::SaveData;

bool Read(std::string_view text, SaveData& save) {
    try {
        return ReadJson(text, save, foundation::JsonSettings{});
    } catch (const std::exception&) {
        return false; // the game's load takes any failure as a file that does not read
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::GameWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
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
