// Stats: every tunable number of play in one plain record of eight groups, each
// a record of 32-bit fields (signed, unsigned or float) without gaps: 136 fields,
// 544 bytes. The fields come from stat_list.h, which fixes their order and so
// their positions (4 times the running number over the whole record), which
// authored content stores.
//
// Flags hold 0 for locked and 1 for unlocked; every test of a flag is whether it
// is greater than 0. A normalized chance is a fraction: 0.1 means 10 %.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include <foundation/reflection/reflection.h>
#include <game/model/stats/stat_list.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

#define SIMMER_STAT_MEMBER(type, name) type name{};
#define SIMMER_RENAMED_STAT_MEMBER(type, name, former) type name{};

struct Player {
    SIMMER_PLAYER_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<Player>& schema);
    friend bool operator==(const Player&, const Player&) = default;
};

struct Adrenaline {
    SIMMER_ADRENALINE_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<Adrenaline>& schema);
    friend bool operator==(const Adrenaline&, const Adrenaline&) = default;
};

struct Weapon {
    SIMMER_WEAPON_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<Weapon>& schema);
    friend bool operator==(const Weapon&, const Weapon&) = default;
};

/// Room and enemy tuning. The three `_improvedEnemySpawnChance` fields are read
/// through ImprovedEnemySpawnChance; they keep their authored names, which are
/// also their stat paths.
struct Level {
    // Constants of the group, not fields of the record.
    static constexpr std::int32_t BIOME_COUNT = 4;
    static constexpr std::int32_t LEVELS_COUNT = 3;

    SIMMER_LEVEL_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)

    /// The three improved-enemy spawn chances, in order.
    std::array<float, 3> ImprovedEnemySpawnChance() const noexcept {
        return {_improvedEnemySpawnChance1, _improvedEnemySpawnChance2, _improvedEnemySpawnChance3};
    }

    /// The enemies of one wave in the biome; the index is clamped into 0 to BIOME_COUNT - 1.
    std::uint32_t GetEnemiesPerWaveForBiome(std::int32_t biomeIndex) const noexcept;
    /// The room-entry burst of the biome: max(0, ceil(roomEntryEnemyWaveMultiplier x its wave)).
    std::int32_t GetRoomEntryEnemiesForBiome(std::int32_t biomeIndex) const noexcept;

    static void Describe(engine::Schema<Level>& schema);
    friend bool operator==(const Level&, const Level&) = default;
};

struct ResourceBags {
    SIMMER_RESOURCE_BAG_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<ResourceBags>& schema);
    friend bool operator==(const ResourceBags&, const ResourceBags&) = default;
};

struct Cooking {
    SIMMER_COOKING_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)

    bool IsPotAutomationUnlocked() const noexcept { return potAutomationUnlocked > 0; }
    bool IsSeasonerAutomationUnlocked() const noexcept { return seasonerAutomationUnlocked > 0; }
    bool IsSeasoningStationUnlocked() const noexcept { return isSeasoningStationUnlocked > 0; }

    static void Describe(engine::Schema<Cooking>& schema);
    friend bool operator==(const Cooking&, const Cooking&) = default;
};

struct Chests {
    SIMMER_CHEST_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<Chests>& schema);
    friend bool operator==(const Chests&, const Chests&) = default;
};

struct Buffs {
    SIMMER_BUFF_STATS(SIMMER_STAT_MEMBER, SIMMER_RENAMED_STAT_MEMBER)
    static void Describe(engine::Schema<Buffs>& schema);
    friend bool operator==(const Buffs&, const Buffs&) = default;
};

#undef SIMMER_STAT_MEMBER
#undef SIMMER_RENAMED_STAT_MEMBER

struct Stats {
#define SIMMER_STAT_GROUP_MEMBER(Type, name, LIST, former) Type name{};
    SIMMER_STAT_GROUPS(SIMMER_STAT_GROUP_MEMBER)
#undef SIMMER_STAT_GROUP_MEMBER

    static void Describe(engine::Schema<Stats>& schema);
    friend bool operator==(const Stats&, const Stats&) = default;
};

/// The number of fields of the record, and the bytes of each.
inline constexpr int STAT_COUNT = 136;
inline constexpr int STAT_FIELD_BYTES = 4;

static_assert(std::is_standard_layout_v<Stats> && std::is_trivially_copyable_v<Stats>);
static_assert(sizeof(Stats) == STAT_COUNT * STAT_FIELD_BYTES, "The stat record has no gaps");
static_assert(sizeof(Player) == 8 * 4 && sizeof(Adrenaline) == 11 * 4 && sizeof(Weapon) == 52 * 4 &&
              sizeof(Level) == 20 * 4 && sizeof(ResourceBags) == 13 * 4 && sizeof(Cooking) == 19 * 4 &&
              sizeof(Chests) == 7 * 4 && sizeof(Buffs) == 6 * 4);

// The field tables through which stat paths find their positions.
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Player>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Adrenaline>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Weapon>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Level>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<ResourceBags>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Cooking>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Chests>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Buffs>);
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Stats>);

} // namespace game::model
