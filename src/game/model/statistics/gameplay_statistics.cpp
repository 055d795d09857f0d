/*
 * Counts kills, dishes, resources, money and skills, by content identifier as well as in totals
 * and biome sums. The counts by identifier sit in a vector in first-counted order, and a hash map
 * gives each identifier's position in it, so the two must change together. Counting during play
 * runs through Register, which raises an event per changed counter, while FromEntries rebuilds the
 * sums from stored entries and raises nothing.
 */
#include <engine/core/errors.h>
#include <game/model/content/content_lookup.h>
#include <game/model/items/recipe.h>
#include <game/model/statistics/gameplay_statistics.h>

namespace game::model {

GameplayStatistics GameplayStatistics::Emptied() {
    GameplayStatistics emptied;
    emptied._hasCollections = false;
    return emptied;
}

// The event is left out of the list and so starts empty. Because the fields are written out by
// hand, a new counter must be added here and in the move assignment, or copies lose it.
GameplayStatistics::GameplayStatistics(const GameplayStatistics& other)
    : _hasCollections(other._hasCollections)
    , _entries(other._entries)
    , _index(other._index)
    , _enemyKillsByBiome(other._enemyKillsByBiome)
    , _dishCooksByBiome(other._dishCooksByBiome)
    , _resourcesGatheredByBiome(other._resourcesGatheredByBiome)
    , _totalEnemiesKilled(other._totalEnemiesKilled)
    , _totalDishesCooked(other._totalDishesCooked)
    , _totalResourcesGathered(other._totalResourcesGathered)
    , _totalMoneyEarned(other._totalMoneyEarned)
    , _totalSkillsBought(other._totalSkillsBought) {}

GameplayStatistics& GameplayStatistics::operator=(const GameplayStatistics& other) {
    // The full copy is made first, so a failed allocation leaves this record unchanged; the move
    // assignment then takes the copy over and drops the subscribers.
    if (this != &other) *this = GameplayStatistics(other);
    return *this;
}

GameplayStatistics& GameplayStatistics::operator=(GameplayStatistics&& other) noexcept {
    // Assigning a record to itself must stop here, or it would lose its subscribers and possibly
    // its entries.
    if (this == &other) return *this;
    _hasCollections = other._hasCollections;
    _entries = std::move(other._entries);
    _index = std::move(other._index);
    _enemyKillsByBiome = other._enemyKillsByBiome;
    _dishCooksByBiome = other._dishCooksByBiome;
    _resourcesGatheredByBiome = other._resourcesGatheredByBiome;
    _totalEnemiesKilled = other._totalEnemiesKilled;
    _totalDishesCooked = other._totalDishesCooked;
    _totalResourcesGathered = other._totalResourcesGathered;
    _totalMoneyEarned = other._totalMoneyEarned;
    _totalSkillsBought = other._totalSkillsBought;
    _statChanged.Clear(); // safe inside a raise of this very event
    return *this;
}

bool GameplayStatistics::TryGetValue(const ContentId& id, std::uint64_t& count) const noexcept {
    const auto found = _index.find(id);
    // The count is written on a miss too, which lets operator[] ignore the result. A revealed but
    // uncounted identifier gives true with 0, an unknown one false with 0.
    count = found == _index.end() ? 0 : _entries[found->second].second;
    return found != _index.end();
}

std::uint64_t GameplayStatistics::operator[](const ContentId& id) const noexcept {
    std::uint64_t count = 0;
    TryGetValue(id, count);
    return count;
}

std::uint64_t GameplayStatistics::operator[](const StatKey& key) const noexcept {
    switch (key.Kind()) {
    case StatKind::TotalEnemiesKilled:
        return _totalEnemiesKilled;
    case StatKind::TotalDishesCooked:
        return _totalDishesCooked;
    case StatKind::TotalResourcesGathered:
        return _totalResourcesGathered;
    case StatKind::TotalMoneyEarned:
        return _totalMoneyEarned;
    case StatKind::TotalSkillsBought:
        return _totalSkillsBought;
    case StatKind::EnemyKilledById:
    case StatKind::DishCookedById:
    case StatKind::ResourceGatheredById: {
        const ContentDefinition* content = key.Content();
        return content ? (*this)[content->Id()] : 0;
    }
    case StatKind::EnemiesKilledInBiome:
        return GetEnemyKills(key.Biome());
    case StatKind::DishesCookedInBiome:
        return GetDishCooks(key.Biome());
    case StatKind::ResourcesGatheredInBiome:
        return GetResourceGathered(key.Biome());
    }
    return 0;
}

std::uint64_t GameplayStatistics::ByBiome(const BiomeCounters& counters, BiomeId biome) const noexcept {
    const int index = BiomeIdExtensions::ToIndex(biome);
    // A biome without a counter has a negative index, which must be caught before the cast would
    // turn it into a huge position.
    return index < 0 || !_hasCollections ? 0 : counters[static_cast<std::size_t>(index)];
}

void GameplayStatistics::RegisterEnemyKilled(const ContentDefinition* enemy) {
    if (!enemy) return;
    Register(*enemy, 1, _totalEnemiesKilled, _enemyKillsByBiome, StatKind::TotalEnemiesKilled,
             StatKind::EnemyKilledById, StatKind::EnemiesKilledInBiome);
}

void GameplayStatistics::RegisterDishCooked(const Recipe* recipe) {
    if (!recipe) return;
    Register(*recipe, 1, _totalDishesCooked, _dishCooksByBiome, StatKind::TotalDishesCooked,
             StatKind::DishCookedById, StatKind::DishesCookedInBiome);
}

void GameplayStatistics::RegisterResourceGathered(const Resource* resource, std::uint64_t amount) {
    if (!resource) return;
    Register(*resource, amount, _totalResourcesGathered, _resourcesGatheredByBiome,
             StatKind::TotalResourcesGathered, StatKind::ResourceGatheredById,
             StatKind::ResourcesGatheredInBiome);
    // Gold moves two totals: 5 units add 5 to the resources and 5 to the money. The money changes
    // last, so listeners to the earlier events still read its old value.
    if (resource->Type() == ResourceType::Gold) {
        _totalMoneyEarned += amount;
        _statChanged.Raise(StatKey(StatKind::TotalMoneyEarned));
    }
}

void GameplayStatistics::RegisterSkillBought() {
    ++_totalSkillsBought;
    _statChanged.Raise(StatKey(StatKind::TotalSkillsBought));
}

void GameplayStatistics::Register(const ContentDefinition& content, std::uint64_t amount,
                                  std::uint64_t& total, BiomeCounters& byBiome, StatKind totalKind,
                                  StatKind idKind, StatKind biomeKind) {
    EnsureCollections();
    // The total and the entry both change before the first event, so a listener to either reads
    // both up to date. The biome counter follows later, and its new value shows only from the
    // third event on.
    total += amount;
    AddToEntry(content.Id(), amount);
    _statChanged.Raise(StatKey(totalKind));
    _statChanged.Raise(StatKey(idKind, &content));
    // The biome the content was authored for, not the biome of the current run.
    const int biome = BiomeIdExtensions::ToIndex(content.Biome());
    // Content without a counted biome ends here, with two events instead of three.
    if (biome < 0) return;
    byBiome[static_cast<std::size_t>(biome)] += amount;
    _statChanged.Raise(StatKey(biomeKind, content.Biome()));
}

void GameplayStatistics::AddToEntry(const ContentId& id, std::uint64_t amount) {
    // The size is taken before the vector grows, so it is the position the new entry will get:
    // with 3 entries the identifier maps to 3 and emplace_back fills position 3. For a known
    // identifier try_emplace changes nothing and returns the stored position.
    const auto [found, added] = _index.try_emplace(id, _entries.size());
    if (added) {
        _entries.emplace_back(id, amount);
    } else {
        _entries[found->second].second += amount;
    }
}

void GameplayStatistics::Reveal(const ContentId& id) {
    EnsureCollections();
    // Adding 0 creates a missing entry and leaves an existing count alone; no total moves and no
    // event is raised.
    AddToEntry(id, 0);
}

// Repeats for one stored count what the register calls add up during play, without events or
// entries. The two paths must agree, or totals would differ after a load.
void GameplayStatistics::CountTowardTotals(const ContentDefinition& content, std::uint64_t count) {
    const int biome = BiomeIdExtensions::ToIndex(content.Biome());
    const auto addToBiome = [&](BiomeCounters& counters) {
        if (biome >= 0) counters[static_cast<std::size_t>(biome)] += count;
    };
    switch (content.Kind()) {
    case ContentKind::Enemy:
        _totalEnemiesKilled += count;
        addToBiome(_enemyKillsByBiome);
        break;
    case ContentKind::Recipe:
        _totalDishesCooked += count;
        addToBiome(_dishCooksByBiome);
        break;
    case ContentKind::Resource:
        _totalResourcesGathered += count;
        addToBiome(_resourcesGatheredByBiome);
        // The cast relies on content of kind Resource being a Resource object.
        if (static_cast<const Resource&>(content).Type() == ResourceType::Gold) _totalMoneyEarned += count;
        break;
    case ContentKind::Other:
        break;
    }
}

GameplayStatistics GameplayStatistics::FromEntries(std::span<const Entry> entries) {
    GameplayStatistics read;
    for (const auto& [id, count] : entries) {
        // Must come before AddToEntry, which would silently merge duplicates: counts of 3 and 4
        // would become 7.
        if (read._index.contains(id)) {
            throw engine::ArgumentError("The identifier " + id.ToString() + " is counted twice.");
        }
        read.AddToEntry(id, count);
        // The tolerant lookup: content that is no longer registered stays counted
        // by identifier and must not make the save unreadable.
        const ContentDefinition* content = nullptr;
        // An unresolved identifier with a count of 12 keeps its entry of 12 but adds to no total,
        // so totals can be lower than the sum of the entries.
        if (ContentLookup::TryResolve(id, content) && content) read.CountTowardTotals(*content, count);
    }
    return read;
}

} // namespace game::model
