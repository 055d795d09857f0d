// CookerInteractionBinder: the pot's deposit zone. While the cook holds the
// interact input in the zone, each tick throws ingredients of the pot's recipe
// from the bank into the pot, the one the pot has least of (in proportion to
// the recipe) first. Throws follow `cooking.potDepositRateMultiplier` but come
// at most `_maxSingleIngredientThrowsPerSecond` times a second; above that rate
// a throw carries several units, the fraction owed carried over to the next,
// so the units per second still follow the stat. Expects the zone in hold mode.
//
//   components:
//     CookerInteractionBinder: { _cooker: ../Pot, _interactionModule: ., _maxSingleIngredientThrowsPerSecond:
//     60 }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/inventory/inventory.h>
#include <game/model/items/item_union.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::kitchen {

class Cooker;
class InteractionModule;

class CookerInteractionBinder final : public engine::Component {
public:
    static void Describe(engine::Schema<CookerInteractionBinder>& schema);

    /// The bank, the source of every throw; raises while no save handler is enabled.
    static model::Inventory<model::ItemUnion>& Inventory();

    /// The zone is enabled while the bank holds something the pot's recipe uses.
    void UpdateInteractableState();
    void UpdateInteractableCooldown();
    /// The zone's cooldown multiplier: the time between throws is max(base / m, 1 / max).
    float GetCappedCooldownMultiplier() const;
    /// Units one throw carries on average: 1 at or below the cap.
    double GetIngredientValuePerThrow() const;
    /// Whole units for this throw, carrying the fraction over.
    std::uint64_t GetDepositsForThisThrow();
    /// Plans up to `depositsToPlan` single units on copies of the bank and the pot, one stack per
    /// ingredient in order of first choice; false when nothing could be planned.
    bool TryBuildDepositPlan(std::uint64_t depositsToPlan,
                             model::Inventory<model::ItemUnion>& depositPlan) const;
    /// One throw.
    void OnInteract();

    double DepositValueRemainder() const noexcept { return _depositValueRemainder; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The wanted throw rate m / base, per second; base > 0.
    float WantedRate() const;

    engine::Ref<Cooker> _cooker;
    engine::Ref<InteractionModule> _interactionModule;
    float _maxSingleIngredientThrowsPerSecond = 60.f;
    double _depositValueRemainder = 0.0;
};

} // namespace game::kitchen
