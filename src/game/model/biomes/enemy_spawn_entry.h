// EnemySpawnEntry: one kind of enemy in a room's list, as authored: the enemy,
// the health of every enemy spawned from it and its share of the room's spawns.
//
//   _enemies:
//     - { enemy: enemies/slime, health: 12, spawnWeight: 3 }
//     - { enemy: enemies/turnip, health: 20, spawnWeight: 1 }
//
// The model cannot name the enemies' data, so `enemy` names a content
// definition; content must point it at one of kind Enemy (anything else is a
// content error at the entry's line), and the spawner reads it as enemy data.
// An entry without an enemy or without a positive weight is kept but never
// spawned.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <engine/core/ref.h>
#include <game/model/checked_record_kind.h>
#include <game/model/content/content_definition.h>

namespace game::model {

struct EnemySpawnEntry {
    /// The enemy kind: a definition of kind Enemy, or none.
    engine::Ref<const ContentDefinition> enemy;
    /// The maximum health of every enemy spawned from this entry.
    std::uint32_t health = 0;
    /// This entry's share among the room's entries, relative to their total.
    float spawnWeight = 1.f;

    /// The enemy is set and the weight is above 0.
    bool IsValid() const noexcept { return static_cast<bool>(enemy) && spawnWeight > 0.f; }

    static void Describe(engine::Schema<EnemySpawnEntry>& schema);
};

/// A reference named in `field` that is set but not to an enemy; `index` for a list's element.
std::optional<FieldProblem> EnemyReferenceProblem(const ContentDefinition* definition, const char* field,
                                                  std::int32_t index = -1);
/// An entry whose enemy is not of kind Enemy.
std::optional<FieldProblem> ContentProblem(const EnemySpawnEntry& entry);

namespace EnemySpawnEntryCollectionsExtensions {

/// The enemy of the first entry that has one, whatever its weight; none without such an entry.
engine::Ref<const ContentDefinition> GetFeaturedEnemy(std::span<const EnemySpawnEntry> entries) noexcept;

} // namespace EnemySpawnEntryCollectionsExtensions

} // namespace game::model

// Content reads an entry through a kind that checks its enemy (biomes_types.cpp).
template <>
struct engine::FieldKind<game::model::EnemySpawnEntry>;
