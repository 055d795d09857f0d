// RunBuffSourceOnDeath: grants the chest-kill rewards when the killable beside
// it dies: the base-damage buff by the stat buffs.baseDamageOnChestKilled (the
// grant itself is ignored outside a run). Every death grants whenever the stats
// allow; there is no chance roll.
//
//   components:
//     RunBuffSourceOnDeath: { _killable: { target: ., component: Chest } }
#pragma once

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {
class IKillable;
}

namespace game::flow {

class RunBuffSourceOnDeath final : public engine::Component {
public:
    static void Describe(engine::Schema<RunBuffSourceOnDeath>& schema);

    /// The authored component as a killable; nullptr when it is none or gone.
    combat::IKillable* Killable() const;

    /// Grants the chest-kill rewards.
    void OnDeath(combat::IKillable& killable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    foundation::ComponentRef _killable;
};

} // namespace game::flow
