/*
 * Works in place on a SaveData that the caller owns and keeps no state of its own. Progress
 * counters step up by one and stop at their limit, the Ensure functions bring a record into a
 * consistent shape, and the queries read levels, statistics and tutorial names without changing
 * them.
 */
#include <algorithm>
#include <limits>

#include <game/model/save/save_data_extensions.h>

namespace game::model::SaveDataExtensions {
namespace {

template <class Int>
void IncreaseUpToTheLimit(Int& value) noexcept {
    // Testing before the increment matters: a signed counter at its maximum would overflow, which
    // is undefined, and an unsigned 4294967295 would wrap to 0.
    if (value < std::numeric_limits<Int>::max()) ++value;
}

} // namespace

void EnsureSkillLevelsSize(SaveData& save, std::size_t size) {
    // Shrinking drops the tail for good: levels 3, 1, 2 cut to size 2 leave 3, 1.
    save.skillLevels.resize(size, 0);
}

void IncreaseAmountOfAttempts(SaveData& save) noexcept {
    IncreaseUpToTheLimit(save.amountOfAttempts);
}

void IncreasePlaytime(SaveData& save, float seconds) noexcept {
    // Not-a-number fails this test too, as it is never greater than 0.
    if (seconds > 0.f) save.totalPlayTime += seconds;
}

void IncreaseCurrentTaskIndex(SaveData& save) noexcept {
    IncreaseUpToTheLimit(save.currentTaskIndex);
}

void IncreaseLatestUnlockedRecipeIndex(SaveData& save) noexcept {
    IncreaseUpToTheLimit(save.latestUnlockedRecipeIndex);
}

std::uint64_t TotalSkillsUnlocked(std::span<const std::uint8_t> skillLevels) noexcept {
    std::uint64_t total = 0;
    for (const std::uint8_t level : skillLevels)
        total += level;
    return total;
}

void EnsureGameplayStatisticsSkillsUnlockedCache(SaveData& save) noexcept {
    save.gameplayStatistics.SetTotalSkillsBought(TotalSkillsUnlocked(save));
}

void EnsureCollections(SaveData& save) {
    if (!save.resources.HasList()) save.resources = ResourceBank();
    save.gameplayStatistics.EnsureCollections();
    // A stored -1 becomes 0 and a 9 becomes 4.
    save.biomesCompleted = std::clamp(save.biomesCompleted, 0, MAX_BIOMES_COMPLETED);
}

bool IsEnemyRevealed(const SaveData& save, const ContentDefinition* enemy, std::int32_t firstFloor) noexcept {
    // The null test must come before the lookup, which dereferences the enemy.
    if (firstFloor <= 0 || !enemy) return true;
    return save.gameplayStatistics.ContainsKey(enemy->Id());
}

bool IsResourceRevealed(const SaveData& save, const Resource& resource) noexcept {
    return save.gameplayStatistics.ContainsKey(resource.Id());
}

bool GetSeenTutorial(const SaveData& save, std::string_view name) {
    return std::ranges::find(save.seenTutorials, name) != save.seenTutorials.end();
}

void SetSeenTutorial(SaveData& save, std::string_view name) {
    if (!GetSeenTutorial(save, name)) save.seenTutorials.emplace_back(name);
}

} // namespace game::model::SaveDataExtensions
