// EnemyDeathLoot: what the components that turn an enemy's final death into
// loot share: the enemy they listen to while enabled (its OnDeath, after the
// death delay, so a death cancelled by a room change drops nothing) and the
// authored launch. Each kind says what a death gives in DropLoot.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace game::combat {
class BasicEnemy;
class IKillable;
} // namespace game::combat

namespace game::dungeon {

class DropLootAnimation;

class EnemyDeathLoot : public engine::Component {
public:
    /// What the enemy's death gives; bound to its death while enabled.
    virtual void DropLoot(combat::IKillable& killable) = 0;

protected:
    template <class T>
    static void DescribeLoot(engine::Schema<T>& schema) {
        schema.Field("_enemy", &EnemyDeathLoot::_enemy);
        schema.Field("_animation", &EnemyDeathLoot::_animation);
        schema.Field("_launchDirection", &EnemyDeathLoot::_launchDirection);
    }

    void OnEnable() override;
    void OnDisable() override;

    combat::BasicEnemy* Enemy() const;
    const DropLootAnimation* Animation() const;
    float LaunchDirection() const noexcept { return _launchDirection; }

private:
    void OnEnemyDeath(combat::IKillable& killable) { DropLoot(killable); }

    engine::Ref<combat::BasicEnemy> _enemy;
    /// Without one, pickups stay where they spawn.
    engine::Ref<const DropLootAnimation> _animation;
    float _launchDirection = 90.f; ///< Degrees, 0 along +x, counter-clockwise.
    engine::Ref<combat::BasicEnemy> _subscribed;
};

} // namespace game::dungeon
