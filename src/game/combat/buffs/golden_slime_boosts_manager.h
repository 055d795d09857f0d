// GoldenSlimeBoostsManager: what the resource bags (the golden slime) picked up
// are worth. Every bag adds resourceBags.damageBoostPerBag to the weapons' base
// damage and every 6th bag resourceBags.damageBoostPer6Bags more; every 3rd bag
// adds resourceBags.increaseIngredientDropRatePerXBags extra ingredients to
// every ingredient drop. Each gain pops up at the manager, one after another.
// It counts every bag picked up while it is enabled.
//
// Nothing resets the counts: they last as long as the component, so it sits on
// the run's cook. The first manager of a scene wins; a later one removes itself.
//
//   components:
//     GoldenSlimeBoostsManager: { damageBoostIcon: icons/slime_damage, ingredientDropBoostIcon:
//     icons/slime_drop }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {
class PlayerStatsManager;
}

namespace game::combat {

class GoldenSlimeBoostsManager final : public engine::Component {
public:
    /// Bags for each step of the damage bonus and of the drop bonus.
    static constexpr std::int32_t BAGS_PER_DAMAGE_STEP = 6;
    static constexpr std::int32_t BAGS_PER_DROP_STEP = 3;

    static void Describe(engine::Schema<GoldenSlimeBoostsManager>& schema);

    /// The registered manager, or nullptr.
    static GoldenSlimeBoostsManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// One more bag: works the boosts out afresh from the count and pops up what they gained.
    void GoldenSlimeSucked();

    std::int32_t ResourceBagsCollected() const noexcept { return resourceBagsCollected; }
    /// Added to the weapons' base damage.
    std::int32_t damageBoost() const noexcept { return _damageBoost; }
    /// Nothing sets or reads it yet.
    std::int32_t maxTargets() const noexcept { return _maxTargets; }
    /// Extra units of every ingredient drop.
    std::uint64_t ingredientDropBoostAmount() const noexcept { return _ingredientDropBoostAmount; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sprite damageBoostIcon;
    engine::Sprite ingredientDropBoostIcon;
    std::int32_t resourceBagsCollected = 0;
    std::int32_t _damageBoost = 0;
    std::int32_t _maxTargets = 0;
    std::uint64_t _ingredientDropBoostAmount = 0;
    engine::Ref<flow::PlayerStatsManager> saveInstance;
    bool _registered = false;

    inline static engine::Static<engine::Ref<GoldenSlimeBoostsManager>> s_instance;
};

} // namespace game::combat
