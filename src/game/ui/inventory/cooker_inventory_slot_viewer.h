// CookerInventorySlotViewer: a slot above a kitchen station (the pot's recipe
// ingredients, the seasoner's dish and spice). Beyond the plain slot it colours
// the count against the pot's current recipe ("3/5" in the bad colour until the
// quota is met), drives a progress bar, plays feedbacks when the count goes up
// or down, and can flash a missing requirement for a while: a red background,
// a full bar and a horizontal shake. While a flash shows, count events,
// progress, sprite and availability updates are ignored; only the latest flash
// clears itself, after its own duration, and then calls back.
#pragma once

#include <cstdint>
#include <functional>

#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <game/ui/inventory/inventory_slot_viewer.h>

namespace game::kitchen {
class Cooker;
}

namespace game::ui {

class CookerInventorySlotViewer : public InventorySlotViewer {
public:
    /// What the pot's ingredient view binds: the pot (for the quota) and the slot.
    struct CookerSlot {
        engine::Ref<kitchen::Cooker> cooker;
        model::InventorySlotHandle handle;
    };

    static void Describe(engine::Schema<CookerInventorySlotViewer>& schema);

    using InventorySlotViewer::SetView;
    void SetView(const CookerSlot& slot) { BindCookerSlot(slot.cooker, slot.handle); }
    void BindCookerSlot(const engine::Ref<kitchen::Cooker>& cooker, const model::InventorySlotHandle& handle);
    /// Any inventory's item, without a pot (no quota colouring).
    void BindInventorySlot(model::ResourceBank& inventory, const model::ItemUnion& item);

    void BindView(const model::InventorySlotHandle& handle) override;
    void ClearViewDisplay() override;
    void UpdateCount(const model::ItemUnion& item, std::uint64_t count) override;

    /// The progress bar, 0 to 1.
    void UpdateProgress(float progress);
    void SetSprite(const engine::Sprite* sprite);
    void UpdateRequirementAvailabilityVisual(bool enough);
    void ShowTemporaryMissingRequirement(const engine::Sprite& sprite, float duration,
                                         std::function<void()> refreshState);
    void ClearTemporaryRequirement(bool refreshState);
    bool IsShowingTemporaryRequirement() const noexcept { return _showingTemporaryRequirement; }

protected:
    void OnCreate() override;
    void OnDisable() override;

    // The owner adds the remaining fields and steps.
    engine::Ref<kitchen::Cooker> _cooker;
    bool _showingTemporaryRequirement = false;
};

} // namespace game::ui
