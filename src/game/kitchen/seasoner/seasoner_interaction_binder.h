// SeasonerInteractionBinder: the seasoning station's hand-in spot. While the
// cook stands in its zone with dishes, each press and each tick of the held
// input hands the best carried dish whose spice the station has (with its
// sprite, from the cook's tower) to the station; when no carried dish can be
// seasoned, the station's spice slot shows which spice is missing. A refused
// hand-in puts the sprite back where it was. Locked, the zone neither pairs nor
// reacts.
//
//   components:
//     SeasonerInteractionBinder: { _seasoner: ../Seasoner, _interactionModule: . }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/kitchen/seasoner/seasoner.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::kitchen {

class InteractionModule;

class SeasonerInteractionBinder final : public engine::Component {
public:
    static void Describe(engine::Schema<SeasonerInteractionBinder>& schema);

    bool Unlocked() const;
    void UpdateInteractableState();
    void UpdateInteractableCooldown();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnInteract();
    void ShowMissingSpiceFeedback(const std::vector<model::ItemUnion>* carried);
    void OnInteractionBlocked();
    void OnStatsChanged();
    void OnPlayerInventoryChanged(const model::ItemUnion& item, std::uint64_t count);
    void OnDishAddedToPlayerInventory();

    engine::Ref<Seasoner> _seasoner;
    engine::Ref<InteractionModule> _interactionModule;
    Seasoner::SpiceSupplyMode _lastObservedSpiceSupplyMode = Seasoner::SpiceSupplyMode::ManualPerDish;
    model::UnsafeResourceBankRef _bank;
    engine::Ref<combat::PlayerKitchenController> _carrier;
};

} // namespace game::kitchen
