// DropLootBoss: the boss's reward for opening the next biome. When `_enemy`
// dies in a run whose biome is not the last and whose successor is still
// locked, one unit of the first resource among the boss kind's drops is added
// to the run's tally (the bank is not credited here, and no pickup appears);
// the biome itself opens at the end of the run. A boss kind without any drop
// resource logs a warning.
//
//   components:
//     DropLootBoss: { _enemy: . }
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

class DropLootBoss final : public engine::Component {
public:
    static void Describe(engine::Schema<DropLootBoss>& schema);

    /// Books the reward; bound to the boss's death.
    void DropLoot(combat::IKillable& killable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<combat::BasicEnemy> _enemy;
    // Authored like the other loot components; the reward is never thrown out.
    engine::Ref<const DropLootAnimation> _animation;
    float _launchDirection = 90.f;

    engine::Ref<combat::BasicEnemy> _subscribed;
};

} // namespace game::dungeon
