/*
 * Pins down how a stat's path, its byte position in Stats and its kind belong together. StatType
 * resolves a path to a position, and StatsExtensions uses that position to reach the field. The
 * catalogue lists 136 fields of four bytes each, so entry i lies at 4 * i and the last one at 540.
 * Content can store such positions beside its paths, so moving or inserting a field in Stats
 * changes what stored numbers mean, and the fixed numbers here make that visible.
 */
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats.h>
#include <game/model/stats/stats_extensions.h>

namespace {

using game::model::StatFieldType;
using game::model::Stats;
using game::model::StatType;
namespace StatsExtensions = game::model::StatsExtensions;

TEST(StatType, TheCatalogueHoldsEveryFieldInRecordOrder) {
    const auto fields = StatType::GetSupportedStatFields();
    ASSERT_EQ(fields.size(), 136u);
    EXPECT_EQ(fields.front().path, "player.health");
    EXPECT_EQ(fields.front().category, "player");
    EXPECT_EQ(fields.front().displayName, "Health");
    EXPECT_EQ(fields.front().fieldType, StatFieldType::Int);
    EXPECT_EQ(fields.back().path, "buffs.baseDamageOnChestKilled");
    EXPECT_EQ(fields.back().statType.statIndex, 540);

    std::set<std::string> paths;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The catalogue has no gaps: each field starts where the previous one ends, up to 4 * 135
        // = 540.
        EXPECT_EQ(fields[i].statType.statIndex, static_cast<int>(4 * i)) << fields[i].path;
        EXPECT_EQ(fields[i].statType.FieldName(), fields[i].path);
        // The field's own name is the path without its category and the dot. For "player.health"
        // the category has 6 letters, so 7 characters are cut and "health" is left.
        EXPECT_EQ(fields[i].fieldInfo->name, fields[i].path.substr(fields[i].category.size() + 1));
        paths.insert(fields[i].path);
    }
    EXPECT_EQ(paths.size(), 136u) << "paths are unique";
    EXPECT_EQ(std::ranges::distance(StatType::GetAllStats()), 136);
}

TEST(StatType, GroupsStartWhereTheFormatSays) {
    for (const auto& [path, position] :
         {std::pair{"player.health", 0}, std::pair{"adrenaline.adrenalineBoostSpeedMultiplier", 32},
          std::pair{"weapon.baseDamage", 76}, std::pair{"weapon.rollingPinUnlocked", 268},
          std::pair{"level.levelTimer", 284}, std::pair{"resourceBags.bagsAtLevelStart", 364},
          std::pair{"cooking.potDepositRateMultiplier", 416}, std::pair{"chests.spawnChancePercent", 492},
          std::pair{"buffs.baseDamageOnRoomCleared", 520}}) {
        // The position is found in two ways, through StatType and through reflection on the
        // record, and both have to give the same byte offset.
        EXPECT_EQ(StatType(path).ResolvedStatIndex(), position) << path;
        EXPECT_EQ(foundation::Reflection::GetFieldOffsetNested<Stats>(path), position) << path;
    }
}

// Every path reaches exactly the bytes at its position, with its kind.
TEST(StatType, EveryPathWritesTheFieldAtItsPosition) {
    for (const auto& field : StatType::GetSupportedStatFields()) {
        Stats stats{};
        // Starts as all zero bytes and receives just the four that the write should touch.
        // Comparing the whole record then shows a write to the wrong place as well as a missing
        // one.
        std::array<std::byte, sizeof(Stats)> expected{};
        const auto position = static_cast<std::size_t>(field.statType.statIndex);
        if (field.IsFloat()) {
            StatsExtensions::GetRef<float>(stats, field.statType) = 1.5f;
            const float value = 1.5f;
            std::memcpy(expected.data() + position, &value, 4);
            EXPECT_THROW(StatsExtensions::GetRef<std::int32_t>(stats, field.statType), engine::ArgumentError);
        } else {
            // Signed and unsigned fields are both reached as int32. Only a mix of float and
            // integer is refused, with an ArgumentError, so bits are not silently read as the
            // other kind.
            StatsExtensions::GetRef<std::int32_t>(stats, field.statType) = -2;
            const std::int32_t value = -2;
            std::memcpy(expected.data() + position, &value, 4);
            EXPECT_THROW(StatsExtensions::GetRef<float>(stats, field.statType), engine::ArgumentError);
        }
        EXPECT_EQ(std::bit_cast<decltype(expected)>(stats), expected) << field.path;
    }
}

TEST(StatType, KindsFollowTheRecord) {
    for (const auto& [path, kind] : {std::pair{"level.levelTimer", StatFieldType::Int},
                                     std::pair{"weapon.rollingPinBounces", StatFieldType::UInt},
                                     std::pair{"level.enemiesPerWaveBiome3", StatFieldType::UInt},
                                     std::pair{"cooking.seasoningRateMultiplier", StatFieldType::Float},
                                     std::pair{"level._improvedEnemySpawnChance2", StatFieldType::Float}}) {
        const auto* field = StatType::TryGetSupportedStatField(path);
        ASSERT_NE(field, nullptr) << path;
        EXPECT_EQ(field->fieldType, kind) << path;
        // IsFloat is false for Int and UInt alike; the field's entry has to be asked to tell those
        // two apart.
        EXPECT_EQ(StatType(path).IsFloat(), kind == StatFieldType::Float) << path;
    }
    // These names belong to the level group's type but are not stats, so the catalogue leaves them
    // out.
    EXPECT_EQ(StatType::TryGetSupportedStatField("level.BIOME_COUNT"), nullptr);
    EXPECT_EQ(StatType::TryGetSupportedStatField("level.LEVELS_COUNT"), nullptr);
    EXPECT_EQ(StatType::TryGetSupportedStatField("Level.levelTimer"), nullptr) << "paths are case-sensitive";
}

TEST(StatType, ValidateStoresThePositionOfAFieldOnly) {
    struct Case {
        const char* path;
        int position;
    };
    // A single dot at the end is tolerated, while an empty part in the middle is not. A group such
    // as "level" holds fields but is none itself, and a path that goes on below a field leads
    // nowhere.
    for (const Case& c : {Case{"chests.guaranteedExtraRoom2", 500}, Case{"level.levelTimer.", 284},
                          Case{"level", -1}, Case{"level.BIOME_COUNT", -1}, Case{"", -1},
                          Case{"level.levelTimer.x", -1}, Case{"cooking..sellingCombo", -1}}) {
        // The 12 is a valid position that fits none of these paths, so the checks prove that
        // Validate overwrites it, with -1 when the path names no field.
        StatType stat(c.path, 12);
        EXPECT_EQ(stat.Validate(), c.position) << c.path;
        EXPECT_EQ(stat.statIndex, c.position) << c.path;
    }
}

TEST(StatType, APathDecidesAndAStalePathFallsBackToTheStoredPosition) {
    // The path names a field, so its position 12 wins over the stored 500.
    EXPECT_EQ(StatType("player.pickupRange", 500).ResolvedStatIndex(), 12);
    // This path names no field, so the stored 268 is used, which is the position of
    // weapon.rollingPinUnlocked. Content saved under an older field name keeps working this way as
    // long as the position still fits.
    const StatType stale("weapon.rollingPinAvailable", 268);
    EXPECT_EQ(stale.ResolvedStatIndex(), 268);
    EXPECT_FALSE(stale.IsFloat());

    Stats stats{};
    StatsExtensions::GetRef<std::int32_t>(stats, stale) = 1;
    EXPECT_EQ(stats.weapon.rollingPinUnlocked, 1);
    EXPECT_TRUE(StatsExtensions::IsRollingPinUnlocked(stats.weapon));
    EXPECT_EQ(StatsExtensions::GetRefRO<std::int32_t>(stats, stale), 1);
}

TEST(StatType, EqualWhenResolvedToTheSamePosition) {
    const StatType byPath("weapon.rollingPinUnlocked");
    const StatType byPosition("", 268);
    const StatType stale("weapon.oldName", 268);
    // Equality looks at the resolved position and not at the text: all three stats resolve to 268.
    // Their hashes follow the position too, so any of them finds the same entry in a hashed
    // container.
    EXPECT_EQ(byPath, byPosition);
    EXPECT_EQ(byPath, stale);
    EXPECT_EQ(std::hash<StatType>{}(byPath), std::hash<StatType>{}(byPosition));
    EXPECT_NE(byPath, StatType("weapon.staffUnlocked"));
    EXPECT_NE(StatType("", 4), StatType("", 8));
}

TEST(StatType, PositionsThatAreNoFieldsAreInvalid) {
    // 3 lies inside the first field and starts none, 544 is one step past the last field at 540,
    // and -4 lies before the record.
    for (const StatType& stat : {StatType(), StatType("nowhere.atAll"), StatType("", 3), StatType("", 544),
                                 StatType("", -4), StatType("level", -1)}) {
        EXPECT_FALSE(stat.IsValid()) << stat.FieldName() << " " << stat.statIndex;
        // Asking an invalid stat for its kind is allowed and gives false; reaching for its field
        // throws.
        EXPECT_FALSE(stat.IsFloat());
        Stats stats{};
        EXPECT_THROW(StatsExtensions::GetRef<std::int32_t>(stats, stat), engine::ArgumentError);
    }
}

TEST(StatType, NicifyFieldName) {
    // A space goes before a capital or a digit that follows a small letter, and before a capital
    // that follows a digit, as in "6 Bags". Two capitals in a row stay together, hence "XEnemies".
    // The first character is made a capital, which leaves "_improved" as it is because that
    // character is the underscore. An empty name stays empty.
    for (const auto& [name, readable] :
         {std::pair{"levelTimer", "Level Timer"},
          std::pair{"enemiesPerWaveBiome1", "Enemies Per Wave Biome 1"},
          std::pair{"XEnemiesNeededForTimerBoost", "XEnemies Needed For Timer Boost"},
          std::pair{"iFramesDuration", "I Frames Duration"},
          std::pair{"_improvedEnemySpawnChance1", "_improved Enemy Spawn Chance 1"},
          std::pair{"damageBoostPer6Bags", "Damage Boost Per 6 Bags"}, std::pair{"a", "A"},
          std::pair{"", ""}}) {
        EXPECT_EQ(StatType::NicifyFieldName(name), readable) << name;
    }
}

} // namespace
