// GameplayStatistics: what the player has done over the life of a save: every
// enemy killed, dish cooked and resource unit gathered, by content and in
// total, the money earned (units of Gold), the skill levels bought, and per
// biome the kills, dishes and resources of that biome's content.
//
// The counters by content are kept by identifier, in the order the content was
// first counted; an entry exists for everything counted at least once, which
// alone makes the content seen. Only they are stored (statistics_json.h): the
// totals and the biome counters are rebuilt when the record is read, and the
// skills bought are set by the save from its skill levels.
//
// Copies carry the counters but no subscribers: subscriptions belong to the
// record they were made on, and a record read or reset has none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <engine/core/event.h>
#include <game/model/items/resource.h>
#include <game/model/statistics/stat_key.h>

namespace game::model {

class Recipe;

class GameplayStatistics {
public:
    using Entry = std::pair<ContentId, std::uint64_t>;

    /// An empty record with all its collections.
    GameplayStatistics() = default;
    /// A record without collections, as an emptied save holds: not Valid, so never
    /// written, and every counter reads 0 until EnsureCollections.
    static GameplayStatistics Emptied();

    GameplayStatistics(const GameplayStatistics& other);
    GameplayStatistics& operator=(const GameplayStatistics& other);
    GameplayStatistics(GameplayStatistics&&) noexcept = default;
    /// Replaces the counters and drops this record's subscribers.
    GameplayStatistics& operator=(GameplayStatistics&& other) noexcept;
    ~GameplayStatistics() = default;

    /// The collections exist.
    bool Valid() const noexcept { return _hasCollections; }
    explicit operator bool() const noexcept { return Valid(); }
    /// Makes the collections exist, keeping every count.
    void EnsureCollections() noexcept { _hasCollections = true; }

    /// Raised with the key of each counter after it changed, inside the register
    /// call, in subscription order.
    engine::Event<const StatKey&>& StatChanged() noexcept { return _statChanged; }

    // The counters by content identifier.
    std::size_t Count() const noexcept { return _entries.size(); }
    bool ContainsKey(const ContentId& id) const noexcept { return _index.contains(id); }
    bool TryGetValue(const ContentId& id, std::uint64_t& count) const noexcept;
    /// The count, or 0 when the identifier has none.
    std::uint64_t operator[](const ContentId& id) const noexcept;
    /// The entries in the order their content was first counted.
    std::span<const Entry> Entries() const noexcept { return _entries; }
    auto Keys() const { return std::views::keys(Entries()); }
    auto Values() const { return std::views::values(Entries()); }

    /// The counter a key names: a total, a count by content (0 for a key without
    /// its content), or a biome counter (0 outside Biome1 to Biome4).
    std::uint64_t operator[](const StatKey& key) const noexcept;
    std::uint64_t GetEnemyKills(BiomeId biome) const noexcept { return ByBiome(_enemyKillsByBiome, biome); }
    std::uint64_t GetDishCooks(BiomeId biome) const noexcept { return ByBiome(_dishCooksByBiome, biome); }
    std::uint64_t GetResourceGathered(BiomeId biome) const noexcept {
        return ByBiome(_resourcesGatheredByBiome, biome);
    }

    std::uint64_t TotalEnemiesKilled() const noexcept { return _totalEnemiesKilled; }
    std::uint64_t TotalDishesCooked() const noexcept { return _totalDishesCooked; }
    std::uint64_t TotalResourcesGathered() const noexcept { return _totalResourcesGathered; }
    std::uint64_t TotalMoneyEarned() const noexcept { return _totalMoneyEarned; }
    std::uint64_t TotalSkillsBought() const noexcept { return _totalSkillsBought; }

    /// One death of an enemy, given its data; nothing for none.
    void RegisterEnemyKilled(const ContentDefinition* enemy);
    /// One dish of the recipe; nothing for none.
    void RegisterDishCooked(const Recipe* recipe);
    /// Units of a resource added to the bank; nothing for none. Gold counts as money too.
    void RegisterResourceGathered(const Resource* resource, std::uint64_t amount);
    void RegisterSkillBought();

    /// Makes the content seen without counting it (an entry of 0 when it has none).
    void Reveal(const ContentId& id);
    /// The save sets this after a load, to the sum of its skill levels.
    void SetTotalSkillsBought(std::uint64_t count) noexcept { _totalSkillsBought = count; }

    /// A record of these counters by content, with the totals and biome counters
    /// rebuilt from them through the active registry (content it does not resolve
    /// counts toward no total). Raises engine::ArgumentError for an identifier
    /// given twice.
    static GameplayStatistics FromEntries(std::span<const Entry> entries);

private:
    using BiomeCounters = std::array<std::uint64_t, BiomeIdExtensions::COUNT>;

    std::uint64_t ByBiome(const BiomeCounters& counters, BiomeId biome) const noexcept;
    /// The shared steps of the three content counters, in their order of events.
    void Register(const ContentDefinition& content, std::uint64_t amount, std::uint64_t& total,
                  BiomeCounters& byBiome, StatKind totalKind, StatKind idKind, StatKind biomeKind);
    /// Adds to the entry of the identifier, creating it at the amount.
    void AddToEntry(const ContentId& id, std::uint64_t amount);
    /// Adds a count to the totals and biome counters its content belongs to.
    void CountTowardTotals(const ContentDefinition& content, std::uint64_t count);

    bool _hasCollections = true;
    std::vector<Entry> _entries;
    std::unordered_map<ContentId, std::size_t> _index;
    BiomeCounters _enemyKillsByBiome{};
    BiomeCounters _dishCooksByBiome{};
    BiomeCounters _resourcesGatheredByBiome{};
    std::uint64_t _totalEnemiesKilled = 0;
    std::uint64_t _totalDishesCooked = 0;
    std::uint64_t _totalResourcesGathered = 0;
    std::uint64_t _totalMoneyEarned = 0;
    std::uint64_t _totalSkillsBought = 0;
    engine::Event<const StatKey&> _statChanged;
};

} // namespace game::model
