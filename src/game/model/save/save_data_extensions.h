// The small operations that the game performs on the save record, and the
// repairs made after a load. Counters that would pass their type's limit stay
// at it: a save never wraps back to "no attempt yet".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <game/model/items/resource.h>
#include <game/model/save/save_data.h>

namespace game::model::SaveDataExtensions {

/// The most biomes a save counts as completed: all four unlocked.
inline constexpr std::int32_t MAX_BIOMES_COMPLETED = 4;

/// Makes `skillLevels` exactly `size` long. A tree is only ever appended to, so
/// every level keeps its skill: fewer levels are followed by zeros, and more
/// (a save of a game with a larger tree) keep the levels of the skills this
/// tree has. No levels give `size` zeros.
void EnsureSkillLevelsSize(SaveData& save, std::size_t size);

/// The biome at this index (0 for the first) is unlocked.
inline bool GetBiomeUnlocked(const SaveData& save, std::int32_t biomeIndex) noexcept {
    return save.biomesCompleted >= biomeIndex;
}
inline void SetBiomeUnlocked(SaveData& save, std::int32_t biomeIndex) noexcept {
    save.biomesCompleted = biomeIndex;
}

void IncreaseAmountOfAttempts(SaveData& save) noexcept;
/// Adds the seconds; a negative or not-a-number amount counts as 0.
void IncreasePlaytime(SaveData& save, float seconds) noexcept;
void IncreaseCurrentTaskIndex(SaveData& save) noexcept;
void IncreaseLatestUnlockedRecipeIndex(SaveData& save) noexcept;
inline void SetLatestUnlockedRecipeIndex(SaveData& save, std::int32_t index) noexcept {
    save.latestUnlockedRecipeIndex = index;
}

/// The sum of all levels.
std::uint64_t TotalSkillsUnlocked(std::span<const std::uint8_t> skillLevels) noexcept;
inline std::uint64_t TotalSkillsUnlocked(const SaveData& save) noexcept {
    return TotalSkillsUnlocked(save.skillLevels);
}
/// The statistics' count of skills bought becomes the sum of the levels.
void EnsureGameplayStatisticsSkillsUnlockedCache(SaveData& save) noexcept;

/// Repairs after a load: a missing bank becomes an empty one, the statistics get
/// their collections, and `biomesCompleted` is brought into 0 to
/// MAX_BIOMES_COMPLETED (so that the first biome is always open).
void EnsureCollections(SaveData& save);

/// An enemy whose first floor (counted from 1) is above 0 is revealed once the
/// statistics hold an entry for it; every other enemy, and none, counts as revealed.
bool IsEnemyRevealed(const SaveData& save, const ContentDefinition* enemy, std::int32_t firstFloor) noexcept;
/// The statistics hold an entry for the resource: it was gathered at least once.
bool IsResourceRevealed(const SaveData& save, const Resource& resource) noexcept;
inline bool IsTaskCompleted(const SaveData& save, std::int32_t taskIndex) noexcept {
    return taskIndex < save.currentTaskIndex;
}

/// The tutorial of this name was shown (exact comparison).
bool GetSeenTutorial(const SaveData& save, std::string_view name);
/// Records the tutorial as shown, once.
void SetSeenTutorial(SaveData& save, std::string_view name);

/// The statistics are valid: the record is worth writing.
inline bool Exists(const SaveData& save) noexcept {
    return save.gameplayStatistics.Valid();
}

} // namespace game::model::SaveDataExtensions
