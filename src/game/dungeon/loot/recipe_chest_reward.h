// The room's recipe rewards: the next recipe of the kitchen unlocks, and the
// "New recipe!" notice rises above the cook. A RecipeChestReward grants it when
// the killable it names dies (a chest that carries the recipe scroll), at most
// once per enable; the recipe-unlock popup follows in the kitchen.
//
//   components:
//     DamageableMono: { MainCollider: . }
//     RecipeChestReward: { _killable: . }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {
class IKillable;
}

namespace game::dungeon {

namespace RecipeRewards {
/// Unlocks the next recipe and shows the notice above the cook; false, showing nothing, without a
/// kitchen manager or when the unlock fails.
bool TryUnlockNextRecipe();
} // namespace RecipeRewards

class RecipeChestReward final : public engine::Component {
public:
    static void Describe(engine::Schema<RecipeChestReward>& schema);

    bool Claimed() const noexcept { return _claimed; }
    /// Grants the recipe unless this enable already did; bound to the killable's death.
    void OnKilled(combat::IKillable& killable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<combat::IKillable> _killable;
    bool _claimed = false;
    /// The killable this component listens to, so that it stops listening to the same one.
    engine::Ref<combat::IKillable> _subscribed;
};

} // namespace game::dungeon
