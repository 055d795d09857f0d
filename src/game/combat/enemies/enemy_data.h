// EnemyData: one kind of enemy, as authored: its template (the key of its
// pool), how it moves, how it takes knockback, what it drops and what its kill
// is worth. The biome's boss chest is an enemy kind too.
//
//   type: EnemyData
//   fields:
//     id: 5b0e6c0f2d7a4c5e9f1a3b2c4d6e8f01
//     icon: icons/slime
//     biome: Biome1
//     DisplayName: Enemies/Slime
//     EnemyPrefab: enemies/slime
//     MovementData: enemies/slime_movement
//     knockbackCoefficient: 0.8
//     _drops: [{ resource: resources/tomato, amount: { min: 1, max: 3 }, spawnChance: 1 }]
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/text/localized_string.h>
#include <game/combat/enemies/enemy_movement_data.h>
#include <game/model/content/content_definition.h>
#include <game/model/items/drop_profile.h>

namespace game::combat {

class BasicEnemy;

class EnemyData final : public model::ContentDefinition {
public:
    static void Describe(engine::Schema<EnemyData>& schema);

    model::ContentKind Kind() const noexcept override { return model::ContentKind::Enemy; }

    /// The enemy's name in previews.
    const engine::LocalizedString& DisplayName() const noexcept { return _displayName; }
    /// The template that is instantiated and pooled; also the key of the enemy's pool.
    const engine::TemplateRef<BasicEnemy>& EnemyPrefab() const noexcept { return _enemyPrefab; }
    /// Recycle this kind softly: its object stays active in the pool.
    bool UseSoftPooling() const noexcept { return _useSoftPooling; }
    void SetUseSoftPooling(bool use) noexcept { _useSoftPooling = use; }
    /// Speed and slowdown tuning; none: the enemy does not move.
    const EnemyMovementData* MovementData() const noexcept { return _movementData.TryGet(); }
    /// In [0, 1]: 1 takes knockback in full, 0 not at all.
    float knockbackCoefficient = 1.f;
    /// Added to the room's kill score when it dies.
    std::uint32_t killScoreValue = 1;
    std::span<const model::DropProfile> Drops() const noexcept { return _drops; }

private:
    engine::LocalizedString _displayName;
    engine::TemplateRef<BasicEnemy> _enemyPrefab;
    bool _useSoftPooling = false;
    engine::Ref<const EnemyMovementData> _movementData;
    std::vector<model::DropProfile> _drops;
};

} // namespace game::combat
