// InventorySlotViewer: one item of one inventory shown as its icon and count,
// kept up to date by the inventory's change event (only for its own item). It
// listens from the moment it is bound, also while hidden, until it is
// disabled. With `_hideWhenEmpty` it shows itself only while the count is not
// 0. A spend (a skill bought) stacks a short "-amount" label above it that
// fades out on real time.
//
//   components:
//     InventorySlotViewer: { _count: Count, _icon: Icon, _spendFeedback: Spent,
//     _useCompactCurrencyFormatting: true }
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <game/model/inventory/resource_bank.h>

namespace engine {
class Image;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class InventorySlotViewer : public engine::Component {
public:
    static void Describe(engine::Schema<InventorySlotViewer>& schema);

    const model::InventorySlotHandle& View() const noexcept { return _view; }
    /// Binds the slot (ViewAbleCollection's binding).
    void SetView(const model::InventorySlotHandle& handle) { BindView(handle); }
    virtual void BindView(const model::InventorySlotHandle& handle);
    /// Unbinds and blanks the slot.
    virtual void ClearViewDisplay();
    /// The bound inventory's change event.
    virtual void UpdateCount(const model::ItemUnion& item, std::uint64_t count);

    /// Bound, and showing this item.
    bool DisplaysItem(const model::ItemUnion& item) const;
    void ShowSpendFeedback(const model::ItemUnion& item, std::uint64_t amount);
    void HideSpendFeedback();
    std::string FormatCount(const model::ItemUnion& item, std::uint64_t count) const;
    /// The count in full with digit grouping, as "1,234,567".
    static std::string FormatCount(std::uint64_t count);
    /// The label's alpha, keeping its colour; nothing without a label.
    static void SetSpendFeedbackAlpha(engine::Text* label, float alpha);
    const engine::Sprite* IconSprite() const;
    /// Spend labels showing now, oldest first.
    std::int32_t SpendFeedbackCount() const noexcept {
        return static_cast<std::int32_t>(_spendFeedbackInstances.size());
    }
    std::span<const engine::Ref<engine::Text>> SpendFeedbackLabels() const noexcept {
        return _spendFeedbackInstances;
    }

protected:
    template <class T>
    static void DescribeSlot(engine::Schema<T>& schema) {
        schema.Field("_count", &InventorySlotViewer::_count);
        schema.Field("_icon", &InventorySlotViewer::_icon);
        schema.Field("_spendFeedback", &InventorySlotViewer::_spendFeedback);
        schema.Field("_hideWhenEmpty", &InventorySlotViewer::_hideWhenEmpty);
        schema.Field("_useCompactCurrencyFormatting", &InventorySlotViewer::_useCompactCurrencyFormatting);
        schema.Field("_spendFeedbackDuration", &InventorySlotViewer::_spendFeedbackDuration);
        schema.Field("_spendFeedbackFadeDuration", &InventorySlotViewer::_spendFeedbackFadeDuration);
        schema.Field("_spendFeedbackStackSpacing", &InventorySlotViewer::_spendFeedbackStackSpacing);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Shows the bound handle's count and icon.
    void RefreshFromView();
    void SubscribeToInventory();
    void UnsubscribeFromInventory();

    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _spendFeedback;
    bool _hideWhenEmpty = false;
    bool _useCompactCurrencyFormatting = false;
    float _spendFeedbackDuration = 1.f;
    float _spendFeedbackFadeDuration = 0.35f;
    float _spendFeedbackStackSpacing = 32.f;
    model::InventorySlotHandle _view;

private:
    void RefreshSpendFeedbackStack();
    void RemoveSpendFeedback(const engine::Ref<engine::Text>& label);
    engine::Task<> SpendFeedbackRoutine(engine::Ref<engine::Text> label);

    std::vector<engine::Ref<engine::Text>> _spendFeedbackInstances;
};

} // namespace game::ui
