/*
 * Shows one inventory item as icon and count, and stacks short-lived spend labels cloned from a
 * template. Binding and enabling both read the current count through RefreshFromView and then
 * subscribe; after that the inventory's change event drives UpdateCount. The bound handle is
 * shared by all of these steps, so each unsubscribes through it before it is replaced. Each spend
 * label is owned by the instance list and timed by its own routine, and hiding the labels empties
 * that list at once.
 */
#include <algorithm>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/model/format/currency_display_formatter.h>
#include <game/model/format/number_text.h>
#include <game/ui/inventory/inventory_slot_viewer.h>

namespace game::ui {

void InventorySlotViewer::Describe(engine::Schema<InventorySlotViewer>& schema) {
    DescribeSlot(schema);
}

// ---- Binding -------------------------------------------------------------------------------

void InventorySlotViewer::BindView(const model::InventorySlotHandle& handle) {
    // Has to be worked out before the handle is overwritten below; an unbound slot never counts as
    // showing the same item.
    const bool same = static_cast<bool>(_view) && _view.item == handle.item;
    // Must run while the old handle is still in place, since it finds the event to leave through
    // that handle.
    UnsubscribeFromInventory();
    _view = handle;
    RefreshFromView();
    // Spend labels survive a rebind to the same item only.
    if (!same) HideSpendFeedback();
    SubscribeToInventory();
}

void InventorySlotViewer::ClearViewDisplay() {
    UnsubscribeFromInventory();
    _view = {};
    if (engine::Text* count = _count.TryGet()) count->SetText({});
    if (engine::Image* icon = _icon.TryGet()) icon->SetSprite({});
    HideSpendFeedback();
    if (_hideWhenEmpty) Object().SetActive(false);
}

// A handle without an inventory counts as 0. The icon is left alone when there is no item, while
// the count text is rewritten either way.
void InventorySlotViewer::RefreshFromView() {
    const model::ResourceBank* inventory = _view.Inventory();
    const std::uint64_t count = inventory ? (*inventory)[_view.item] : 0;
    if (engine::Text* label = _count.TryGet()) label->SetText(FormatCount(_view.item, count));
    if (engine::Image* icon = _icon.TryGet()) {
        if (_view.item) icon->SetSprite(_view.item.Icon());
    }
    Object().SetActive(count != 0 || !_hideWhenEmpty);
}

void InventorySlotViewer::SubscribeToInventory() {
    if (!_view) return;
    // Binding and enabling both come here, so removing first keeps a single registration and a
    // change is not handled twice.
    model::ResourceBank::ChangedEvent& changed = _view.Inventory()->InventoryChanged();
    // Through the virtual step, so that a station slot's own handling gets the events.
    changed.Remove(this, &InventorySlotViewer::UpdateCount);
    changed.Add(this, &InventorySlotViewer::UpdateCount);
}

void InventorySlotViewer::UnsubscribeFromInventory() {
    if (!_view) return;
    _view.Inventory()->InventoryChanged().Remove(this, &InventorySlotViewer::UpdateCount);
}

// The event reports changes of other items of the bank too, hence the test. The icon needs no
// update because the item itself stays the same until the next bind.
void InventorySlotViewer::UpdateCount(const model::ItemUnion& item, std::uint64_t count) {
    if (item != _view.item) return;
    if (engine::Text* label = _count.TryGet()) label->SetText(FormatCount(_view.item, count));
    if (_hideWhenEmpty) Object().SetActive(count != 0);
}

void InventorySlotViewer::OnEnable() {
    if (_view) RefreshFromView(); // an unbound slot keeps its blank look
    SubscribeToInventory();
}

void InventorySlotViewer::OnDisable() {
    UnsubscribeFromInventory();
    HideSpendFeedback();
}

bool InventorySlotViewer::DisplaysItem(const model::ItemUnion& item) const {
    return static_cast<bool>(_view) && _view.item == item;
}

const engine::Sprite* InventorySlotViewer::IconSprite() const {
    const engine::Image* icon = _icon.TryGet();
    return icon ? &icon->GetSprite() : nullptr;
}

std::string InventorySlotViewer::FormatCount(const model::ItemUnion& item, std::uint64_t count) const {
    return _useCompactCurrencyFormatting ? model::CurrencyDisplayFormatter::FormatAmount(item, count)
                                         : FormatCount(count);
}

std::string InventorySlotViewer::FormatCount(std::uint64_t count) {
    return model::NumberText::Grouped(count, engine::NumberCulture::Invariant());
}

// ---- Spend labels --------------------------------------------------------------------------

void InventorySlotViewer::SetSpendFeedbackAlpha(engine::Text* label, float alpha) {
    if (!label) return;
    engine::Color color = label->GetColor();
    color.a = alpha;
    label->SetColor(color);
}

// Does nothing for a zero amount, without a template, or when the slot shows another item. The
// label is a copy beside the template, which stays untouched, so several spends can be on show at
// once.
void InventorySlotViewer::ShowSpendFeedback(const model::ItemUnion& item, std::uint64_t amount) {
    engine::Text* source = _spendFeedback.TryGet();
    if (amount == 0 || !source || !DisplaysItem(item)) return;
    engine::SceneObject& templateObject = source->Object();
    engine::Transform* parent = templateObject.Parent() ? &templateObject.Parent()->Transform() : nullptr;
    engine::SceneObject& copy = parent ? engine::Clone(templateObject, engine::Placement::Under(*parent))
                                       : engine::Clone(templateObject);
    copy.SetName(templateObject.Name());
    engine::Text& label = *copy.GetComponent<engine::Text>();
    label.SetText("-" + FormatCount(item, amount));
    // The template is inactive and transparent after HideSpendFeedback, so the copy needs both its
    // active state and its alpha restored.
    copy.SetActive(true);
    SetSpendFeedbackAlpha(&label, 1.f);
    // Has to be in the list before the stack is laid out, or the new label would get no place.
    _spendFeedbackInstances.emplace_back(label);
    RefreshSpendFeedbackStack();
    SpendFeedbackRoutine(engine::Ref<engine::Text>(label)).Forget();
}

void InventorySlotViewer::RefreshSpendFeedbackStack() {
    const engine::Text* source = _spendFeedback.TryGet();
    if (!source) return;
    const engine::RectTransform* templateRect = source->Object().GetComponent<engine::RectTransform>();
    if (!templateRect) return;
    const engine::Vector2 base = templateRect->AnchoredPosition();
    // Only live labels take a place, so a destroyed one leaves no gap. With a spacing of 32, three
    // labels sit at 0, 32 and 64 from the template's position, oldest first.
    float place = 0.f;
    for (const engine::Ref<engine::Text>& label : _spendFeedbackInstances) {
        const engine::Text* live = label.TryGet();
        if (!live) continue;
        if (engine::RectTransform* rect = live->Object().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(base + engine::Vector2(0.f, _spendFeedbackStackSpacing * place));
        place += 1.f;
    }
}

engine::Task<> InventorySlotViewer::SpendFeedbackRoutine(engine::Ref<engine::Text> label) {
    const float total = std::max(_spendFeedbackDuration, 0.f);
    // The fade is part of the total, not added to it: 1 s with a 0.35 s fade waits 0.65 s and then
    // fades. A fade longer than the total is cut to it, so the wait cannot go negative.
    const float fade = std::clamp(_spendFeedbackFadeDuration, 0.f, total);
    if (total - fade > 0.f) co_await engine::RealDelay(total - fade);
    // Skipping a zero fade also avoids dividing by zero below; the label then simply disappears.
    if (fade > 0.f) {
        float elapsed = 0.f;
        while (elapsed < fade) {
            if (!label.TryGet()) co_return; // dropped meanwhile
            elapsed += engine::Time::RealDeltaTime();
            SetSpendFeedbackAlpha(label.TryGet(), 1.f - std::clamp(elapsed / fade, 0.f, 1.f));
            co_await engine::NextFrame();
        }
    }
    RemoveSpendFeedback(label);
}

// A label already dropped by HideSpendFeedback is no longer in the list, so a routine that
// finishes late ends here without effect. The reference passed in must not be an element of the
// list itself, because it is read again after the erase. The remaining labels then move down to
// close the gap.
void InventorySlotViewer::RemoveSpendFeedback(const engine::Ref<engine::Text>& label) {
    const auto found = std::find(_spendFeedbackInstances.begin(), _spendFeedbackInstances.end(), label);
    if (found == _spendFeedbackInstances.end()) return;
    _spendFeedbackInstances.erase(found);
    if (engine::Text* live = label.TryGet()) engine::Destroy(live->Object());
    RefreshSpendFeedbackStack();
}

// Also resets the template to blank, transparent and inactive, so it never shows as a label
// itself. Routines still running find their label gone, or no longer listed, and stop.
void InventorySlotViewer::HideSpendFeedback() {
    for (const engine::Ref<engine::Text>& label : _spendFeedbackInstances)
        if (engine::Text* live = label.TryGet()) engine::Destroy(live->Object());
    _spendFeedbackInstances.clear();
    if (engine::Text* source = _spendFeedback.TryGet()) {
        source->SetText({});
        SetSpendFeedbackAlpha(source, 0.f);
        source->Object().SetActive(false);
    }
}

} // namespace game::ui
