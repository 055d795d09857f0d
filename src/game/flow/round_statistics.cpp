/*
 * Merges one run's summary into another in place; whole-number tallies stop at their type's
 * maximum instead of wrapping, while time is a plain float sum.
 */
#include <limits>

#include <game/flow/round_statistics.h>

namespace game::flow {

void RoundStatistics::Add(const RoundStatistics& other) {
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
    // A summary added to itself must read its stacks before it writes them.
    const model::ResourceBank theirs = other.resourcesCollected.Clone();
    for (const model::StackedObject<model::ItemUnion>& stack : theirs.Stacks()) {
        const std::uint64_t mine = resourcesCollected[stack.obj];
        // The headroom is tested before adding, because the sum itself could wrap: with mine at
        // MOST - 2, a stack of 5 stores MOST.
        resourcesCollected.Set(stack.obj, stack.stacks > MOST - mine ? MOST : mine + stack.stacks);
    }
    constexpr std::uint32_t MOST_KILLS = std::numeric_limits<std::uint32_t>::max();
    enemiesKilled =
        other.enemiesKilled > MOST_KILLS - enemiesKilled ? MOST_KILLS : enemiesKilled + other.enemiesKilled;
    timeElapsed += other.timeElapsed;
    weaponDamageBreakdown.Add(other.weaponDamageBreakdown);
}

} // namespace game::flow
