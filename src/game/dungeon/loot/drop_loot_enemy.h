// DropLootEnemy: an enemy's own loot. When `_enemy` dies (its OnDeath, after
// the death delay) the profiles of its kind (EnemyData::Drops) are rolled and
// thrown out from this component's position toward `_launchDirection`, every
// pickup of a profile the same way (the launch scatters them); ingredients
// land inside the room's border, currencies may land beyond it.
//
//   components:
//     DropLootEnemy: { _enemy: ., _animation: loot/launch }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {
class BasicEnemy;
class IKillable;
} // namespace game::combat

namespace game::dungeon {

class DropLootAnimation;

class DropLootEnemy final : public engine::Component {
public:
    static void Describe(engine::Schema<DropLootEnemy>& schema);

    /// Drops the enemy's loot; bound to its death.
    void DropLoot(combat::IKillable& killable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<combat::BasicEnemy> _enemy;
    /// Without one the pickups stay where they spawn.
    engine::Ref<const DropLootAnimation> _animation;
    float _launchDirection = 90.f; ///< Degrees, 0 along +x, counter-clockwise.

    engine::Ref<combat::BasicEnemy> _subscribed;
};

} // namespace game::dungeon
