// The stat record, declared once. The record (stats.h), the table of stat paths
// and positions (stat_type.cpp) and the authored schema (stats_content.cpp) are
// all made from these lists.
//
// Each group list takes two macros: FIELD(type, name) for a field, and
// RENAMED(type, name, "former name") for a field that content may also give
// under the name it had before. The order of the groups and of the fields is
// part of the authored format: a field's position (4 times its running number
// over the whole record) is stored in content, so fields are never reordered,
// and new ones would go at the end.
#pragma once

#include <cstdint>

// clang-format off

/// GROUP(record type, group field name, field list, former name or nullptr)
#define SIMMER_STAT_GROUPS(GROUP)                                   \
    GROUP(Player, player, SIMMER_PLAYER_STATS, nullptr)             \
    GROUP(Adrenaline, adrenaline, SIMMER_ADRENALINE_STATS, nullptr) \
    GROUP(Weapon, weapon, SIMMER_WEAPON_STATS, "weaponStats")       \
    GROUP(Level, level, SIMMER_LEVEL_STATS, nullptr)                \
    GROUP(ResourceBags, resourceBags, SIMMER_RESOURCE_BAG_STATS, nullptr) \
    GROUP(Cooking, cooking, SIMMER_COOKING_STATS, nullptr)          \
    GROUP(Chests, chests, SIMMER_CHEST_STATS, nullptr)              \
    GROUP(Buffs, buffs, SIMMER_BUFF_STATS, nullptr)

// Base stats of the cook; unlocks; on room cleared; staff.
#define SIMMER_PLAYER_STATS(FIELD, RENAMED)             \
    FIELD(std::int32_t, health)                         \
    FIELD(float, movementSpeed)                         \
    FIELD(float, iFramesDuration)                       \
    FIELD(float, pickupRange)                           \
    FIELD(std::int32_t, gemChestUnlocked)               \
    FIELD(float, permaSpeedBoostOnRoomCleared)          \
    FIELD(std::int32_t, healthRestoredOnRoomCleared)    \
    FIELD(float, staffMovementSpeedBoost)

// What a boost does, then how much boost each event grants.
#define SIMMER_ADRENALINE_STATS(FIELD, RENAMED)         \
    FIELD(float, adrenalineBoostSpeedMultiplier)        \
    FIELD(float, adrenalineBoostAttackSpeedMultiplier)  \
    FIELD(float, adrenalineBoostAttackRangeMultiplier)  \
    FIELD(float, adrenalineBoostDuration)               \
    FIELD(float, adrenalineBoostDamageMultiplier)       \
    FIELD(std::int32_t, adrenalineBoostOnBagPickup)     \
    FIELD(std::int32_t, adrenalineBoostOnRoomEntered)   \
    FIELD(std::int32_t, adrenalineBoostOnRoomCleared)   \
    FIELD(std::int32_t, adrenalineBoostOnStaffActivation) \
    FIELD(std::int32_t, adrenalineBoostOnRollingPinActivation) \
    FIELD(std::int32_t, adrenalineBoostOnChestKilled)

// Thrown knives, rolling pin, staff, hammer, lightning, weapon unlocks.
#define SIMMER_WEAPON_STATS(FIELD, RENAMED)             \
    FIELD(std::int32_t, baseDamage)                     \
    FIELD(float, meleeDamageMultiplier)                 \
    FIELD(float, meleeCritChance)                       \
    FIELD(float, meleeCritDamageMultiplier)             \
    FIELD(float, meleeAttackSpeed)                      \
    FIELD(float, meleeAttackKnockback)                  \
    FIELD(float, meleeAngle)                            \
    FIELD(float, meleeRange)                            \
    FIELD(float, knifeTravelTime)                       \
    FIELD(float, rollingPinDamageMultiplier)            \
    FIELD(float, rollingPinKnockback)                   \
    FIELD(float, rollingPinCooldown)                    \
    FIELD(float, rollingPinProjectileSpeed)             \
    FIELD(float, rollingPinStartSize)                   \
    FIELD(float, rollingPinDuration)                    \
    FIELD(std::uint32_t, rollingPinBounces)             \
    FIELD(float, rollingPinAdditionalSizePercentOnKill) \
    FIELD(float, rollingPinBounceSpeedMultiplier)       \
    FIELD(float, rechargeOnAnyEnemyDied)                \
    FIELD(float, rechargeOnRollingPinKill)              \
    FIELD(float, staffDamageMultiplier)                 \
    FIELD(float, staffKnockback)                        \
    FIELD(float, staffCooldown)                         \
    FIELD(float, staffHitsPerSecond)                    \
    FIELD(float, staffStartSize)                        \
    FIELD(float, staffDuration)                         \
    FIELD(float, staffGrowOnKill)                       \
    FIELD(float, staffExtendOnKill)                     \
    FIELD(float, staffPullStrength)                     \
    FIELD(float, staffPullRangeMultiplier)              \
    FIELD(float, staffPullDeadZoneRadius)               \
    FIELD(float, staffPullPeakDistancePercent)          \
    FIELD(float, staffPullOuterEdgeMultiplier)          \
    FIELD(float, staffMovementSpeedMultiplier)          \
    FIELD(float, hammerDamageMultiplier)                \
    FIELD(float, hammerFireRate)                        \
    FIELD(float, hammerProcChance)                      \
    FIELD(float, hammerAoESize)                         \
    FIELD(float, hammerKnockback)                       \
    FIELD(float, lightningDamageMultiplier)             \
    FIELD(float, lightningProcChance)                   \
    FIELD(std::uint32_t, lightningChains)               \
    FIELD(float, lightningCritChance)                   \
    FIELD(float, lightningCritDamageMultiplier)         \
    FIELD(std::uint32_t, lightningCritBonusChains)      \
    FIELD(float, lightningMegaCritChance)               \
    FIELD(float, lightningMegaCritDamageMultiplier)     \
    FIELD(std::uint32_t, lightningMegaCritBonusChains)  \
    FIELD(std::int32_t, rollingPinUnlocked)             \
    FIELD(std::int32_t, staffUnlocked)                  \
    FIELD(std::int32_t, hammerUnlocked)                 \
    FIELD(std::int32_t, lightningUnlocked)

// Rooms, enemies, extra drops, on room cleared.
#define SIMMER_LEVEL_STATS(FIELD, RENAMED)              \
    FIELD(std::int32_t, levelTimer)                     \
    FIELD(float, waveSpawnInterval)                     \
    RENAMED(float, levelScoreProgressMultiplier, "ReduceLevelScoreRequirementsMultiplier") \
    FIELD(std::uint32_t, enemiesPerWaveBiome1)          \
    FIELD(std::uint32_t, enemiesPerWaveBiome2)          \
    FIELD(std::uint32_t, enemiesPerWaveBiome3)          \
    FIELD(std::uint32_t, enemiesPerWaveBiome4)          \
    FIELD(float, roomEntryEnemyWaveMultiplier)          \
    FIELD(float, chanceToSpawnEnemyOnEnemyDeath)        \
    FIELD(std::int32_t, extraGooValue)                  \
    FIELD(float, extraIngredientDropChange)             \
    FIELD(float, extraIngredientDropChancePerRoom)      \
    FIELD(float, _improvedEnemySpawnChance1)            \
    FIELD(float, _improvedEnemySpawnChance2)            \
    FIELD(float, _improvedEnemySpawnChance3)            \
    FIELD(float, timerOnRoomCleared)                    \
    FIELD(float, timerOnEnemyKilled)                    \
    FIELD(float, timerOnXEnemiesKilled)                 \
    FIELD(std::int32_t, XEnemiesNeededForTimerBoost)    \
    FIELD(std::int32_t, enemyWaveSpawningUnlocked)

#define SIMMER_RESOURCE_BAG_STATS(FIELD, RENAMED)       \
    FIELD(std::uint32_t, bagsAtLevelStart)              \
    FIELD(float, bagSpawnInterval)                      \
    FIELD(std::uint32_t, bagsPerWave)                   \
    FIELD(std::uint32_t, maxBags)                       \
    FIELD(std::uint32_t, resourcesPerBag)               \
    FIELD(std::int32_t, damageBoostPerBag)              \
    FIELD(std::int32_t, addTimerPerBag)                 \
    FIELD(std::int32_t, damageBoostPer6Bags)            \
    RENAMED(std::int32_t, increaseIngredientDropRatePerXBags, "dropGooBoostAmountPer3Bags") \
    FIELD(float, spiceBagKnifeBurstRange)               \
    FIELD(std::int32_t, spiceBagKnifeBurstAlwaysCrit)   \
    FIELD(float, rollingPinCooldownReductionOnBagPickup) \
    FIELD(float, staffCooldownReductionOnBagPickup)

// Cooking pot, seasoning station, shop, the carry limit and the unlocks.
#define SIMMER_COOKING_STATS(FIELD, RENAMED)            \
    FIELD(float, potDepositRateMultiplier)              \
    FIELD(float, potCookingRateMultiplier)              \
    FIELD(float, potPickupRateMultiplier)               \
    FIELD(float, potOutputAutomationFireRate)           \
    FIELD(float, seasoningDepositRateMultiplier)        \
    FIELD(float, seasoningRateMultiplier)               \
    FIELD(float, seasoningExtraChance)                  \
    FIELD(float, seasoningTier1ValueMultiplier)         \
    FIELD(float, seasoningTier2ValueMultiplier)         \
    FIELD(float, shopDepositRateMultiplier)             \
    FIELD(float, shopSellSpeedMultiplier)               \
    FIELD(float, shopSellValueMultiplier)               \
    FIELD(std::uint32_t, sellingCombo)                  \
    FIELD(float, seasonerOutputAutomationFireRate)      \
    FIELD(std::int32_t, dishCarryLimit)                 \
    FIELD(std::int32_t, autoCookingEnabled)             \
    FIELD(std::int32_t, potAutomationUnlocked)          \
    FIELD(std::int32_t, seasonerAutomationUnlocked)     \
    RENAMED(std::int32_t, isSeasoningStationUnlocked, "seasoningStationUnlocked")

// Chest spawn chance, guaranteed extra chests by room, chest rewards.
#define SIMMER_CHEST_STATS(FIELD, RENAMED)              \
    FIELD(float, spawnChancePercent)                    \
    FIELD(std::int32_t, guaranteedExtraRoom1)           \
    FIELD(std::int32_t, guaranteedExtraRoom2)           \
    FIELD(std::int32_t, guaranteedExtraRoom3)           \
    FIELD(std::int32_t, guaranteedExtraRoom4)           \
    FIELD(std::int32_t, guaranteedExtraRoom5)           \
    FIELD(float, currencyPerChestBonusPercent)

// Base damage rewards.
#define SIMMER_BUFF_STATS(FIELD, RENAMED)               \
    FIELD(std::int32_t, baseDamageOnRoomCleared)        \
    FIELD(std::int32_t, baseDamageOnBasicEnemyKilled)   \
    FIELD(std::int32_t, baseDamageOnEveryXBasicEnemyKilled) \
    FIELD(std::int32_t, basicEnemiesNeededForBaseDamageBuff) \
    FIELD(std::int32_t, baseDamageOnBagPickup)          \
    FIELD(std::int32_t, baseDamageOnChestKilled)

// clang-format on
