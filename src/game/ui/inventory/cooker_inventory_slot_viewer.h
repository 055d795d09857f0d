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

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <game/ui/inventory/inventory_slot_viewer.h>

namespace engine {
class FeedbackPlayer;
class RectTransform;
class Slider;
} // namespace engine

namespace game::kitchen {
class Cooker;
}

namespace game::model {
class Resource;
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

    void ResetCookerQuotaVisuals();
    void ResetMissingRequirementShake();
    /// The current recipe's need of the ingredient against the player's bank.
    static bool PlayerHasEnoughOfIngredient(const kitchen::Cooker& cooker, const model::Resource& ingredient,
                                            std::uint64_t& needed);
    void UpdateVisualsByIsMeetingRecipeQuota(bool enough, std::uint64_t needed);
    void TriggerFeedbacksOnInventoryChange(bool isAdded);
    /// The slot and its plus sign together.
    void ToggleActiveness(bool active);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<kitchen::Cooker> _cooker;
    bool _showingTemporaryRequirement = false;

private:
    /// The count against the pot's recipe (or the plain look without a pot or an ingredient).
    void ApplyQuotaVisuals(const model::ItemUnion& item);
    void EnsureDefaultVisualStateCaptured();
    engine::Task<> ClearTemporaryRequirementAfter(float duration, std::int32_t version);
    engine::Task<> ShakeMissingRequirement();

    // References
    engine::Ref<engine::Image> _adjacentPlusIcon;
    // Display
    bool _disableWhenEmpty = true;
    engine::Ref<engine::Slider> _loadingBar;
    engine::Ref<engine::FeedbackPlayer> _itemAddedFeedback;
    engine::Ref<engine::FeedbackPlayer> _itemTakenFeedback;
    bool _showEmptyBlocksInstead = false;
    // Cooker quota visuals
    engine::Color _goodColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _badColor{1.f, 0.f, 0.f, 1.f};
    engine::Ref<engine::Image> _outline;
    bool _useOutline = false;
    bool _colorText = true;
    bool _onlyDisplayRequiredAmount = false;
    bool _checkPlayerInventory = false;
    // Missing requirement feedback
    engine::Ref<engine::Image> _backgroundImage;
    engine::Color _defaultBackgroundColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _missingRequirementBackgroundColor{1.f, 0.f, 0.f, 1.f};
    engine::Ref<engine::RectTransform> _missingRequirementShakeTarget;
    float _missingRequirementShakeDistance = 10.f; ///< Interface units.
    float _missingRequirementShakeDuration = 0.2f; ///< Real seconds.
    std::int32_t _missingRequirementShakeOscillations = 3;

    std::uint64_t _lastCount = 0;
    std::int32_t _temporaryRequirementVersion = 0;
    std::int32_t _missingRequirementShakeVersion = 0;
    std::function<void()> _refreshTemporaryRequirementState;
    engine::Vector2 _missingRequirementShakeBasePosition{};
    engine::Color _defaultCountColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _defaultOutlineColor{1.f, 1.f, 1.f, 1.f};
    bool _defaultOutlineActive = false;
    bool _defaultVisualStateCaptured = false;
};

} // namespace game::ui
