// SaveData: all progress, in one record kept in one file (save_data_handler.h).
// Its fields, in this order, are the keys of the file's JSON object.
//
// An emptied record (EmptyRecord) has no bank and statistics without their
// collections: it stands for "nothing loaded" and is never written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <foundation/persistence/json_value.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/statistics/gameplay_statistics.h>

namespace game::model {

struct SaveData {
    SaveData() = default;
    /// A copy of a save is a copy of everything in it: its bank is a clone (its
    /// own stacks, no listeners), never a second view of the original's.
    SaveData(const SaveData& other);
    SaveData& operator=(const SaveData& other);
    SaveData(SaveData&&) noexcept = default;
    SaveData& operator=(SaveData&&) noexcept = default;
    ~SaveData() = default;

    /// The bought level of each skill, by the skill's node index in the skill tree.
    std::vector<std::uint8_t> skillLevels;
    /// The resource bank.
    ResourceBank resources;
    /// Biomes completed: the biome at index i is unlocked while this is at least i.
    std::int32_t biomesCompleted = 0;
    /// Runs started.
    std::uint32_t amountOfAttempts = 0;
    /// Index of the latest unlocked recipe in the kitchen's recipe list.
    std::int32_t latestUnlockedRecipeIndex = 0;
    /// Seconds of real time played, added at each save.
    float totalPlayTime = 0.f;
    GameplayStatistics gameplayStatistics;
    /// Index of the current task; every task with a lower index is completed.
    std::int32_t currentTaskIndex = -1;
    /// The counter value at which the current task started.
    std::uint64_t currentTaskBaseline = 0;
    /// Names of the tutorials already shown.
    std::vector<std::string> seenTutorials;

    /// The bank exists.
    bool Valid() const noexcept { return resources.HasList(); }
    explicit operator bool() const noexcept { return Valid(); }
};

/// No bank, and statistics without their collections.
SaveData EmptyRecord(std::type_identity<SaveData>);

/// The file's text: the ten keys in order, indented, identifiers as bare tokens.
std::string WriteJson(const SaveData& save, const foundation::JsonSettings& format);
/// Reads a file's text over the record. Identifiers may be bare or quoted; the
/// bank's former key `items` is read too; `skillLevels`, `resources`,
/// `gameplayStatistics` and `seenTutorials` given as null count as left out. A
/// play time that is not finite reads as 0, with a warning. Raises
/// foundation::JsonError for a text that is not such a record, leaving the
/// record to the caller (FileSaveLoad reads into a copy).
bool ReadJson(std::string_view text, SaveData& save, const foundation::JsonSettings& format);

} // namespace game::model
