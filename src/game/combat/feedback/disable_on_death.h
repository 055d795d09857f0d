// DisableOnDeath: switches behaviours off the moment a killable's death
// begins (its AboutToDie), so that a dying enemy stops crawling and hurting
// while its death plays out. Every enable, a new life, switches them on again;
// on an enemy it must come before the EnemySpawnSequence, which then holds the
// movement off until the enemy has grown in.
//
//   components:
//     DisableOnDeath:
//       _killable: { target: ., component: BasicEnemy }
//       _toDisable: [{ target: ., component: EnemyMovement }, { target: Hurt, component:
//       DealDamageOnTriggerStay }]
#pragma once

#include <vector>

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class IKillable;

class DisableOnDeath final : public engine::Component {
public:
    static void Describe(engine::Schema<DisableOnDeath>& schema);

    IKillable* Killable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAboutToDie();
    void SetAllEnabled(bool enabled) const;

    foundation::ComponentRef _killable;
    std::vector<foundation::ComponentRef> _toDisable;
    engine::Ref<engine::Component> _subscribed;
};

} // namespace game::combat
