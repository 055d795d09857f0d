/*
 * Builds two slots from one template and afterwards only fills, shows and hides them. Manager
 * events and the per-frame update end in a slot's SetState, and a slot's change of active state is
 * followed by UpdateColumnVisibility, which works out the column's own state from both slots.
 * Enabling subscribes and then reads the managers' present state through the same handlers, so
 * changes missed while disabled are caught up. A missing root, template or slot is tolerated: the
 * handlers then skip the drawing.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/scene/scene_object.h>
#include <engine/text/number_culture.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/stats/run_buff_definition.h>
#include <game/ui/hud/run_buff_hud_view.h>

namespace game::ui {

namespace {
constexpr float DEFAULT_SLOT_HEIGHT = 52.f;

/// The text with the current culture's decimal separator in place of the point.
std::string WithCultureSeparator(std::string text) {
    // Only the first point is replaced; a text without one, such as "10", comes back unchanged.
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, engine::NumberCulture::Current().decimalSeparator);
    return text;
}
} // namespace

void RunBuffHudEntryView::Describe(engine::Schema<RunBuffHudEntryView>& schema) {
    schema.Field("_icon", &RunBuffHudEntryView::_icon);
    schema.Field("_amountText", &RunBuffHudEntryView::_amountText);
}

std::string RunBuffHudEntryView::FormatTotal(float totalAmount) {
    char buffer[48];
    // Seven significant digits hide float noise, so 0.1f prints as "0.1", and trailing zeros are
    // dropped. From ten million on, the format switches to an exponent: 12345678 gives
    // "1.234568e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(totalAmount));
    return WithCultureSeparator(buffer);
}

void RunBuffHudEntryView::SetState(const model::RunBuffDefinition& definition, float totalAmount) {
    SetState(definition.Icon(), definition.Tint(), FormatTotal(totalAmount));
}

void RunBuffHudEntryView::SetState(const engine::Sprite& icon, engine::Color tint,
                                   const std::string& amountText) {
    if (engine::Image* image = _icon.TryGet()) {
        image->SetSprite(icon);
        image->SetEnabled(static_cast<bool>(icon));
    }
    if (engine::Text* label = _amountText.TryGet()) {
        label->SetText(amountText);
        label->SetColor(tint);
    }
}

void RunBuffHudView::Describe(engine::Schema<RunBuffHudView>& schema) {
    schema.Field("_root", &RunBuffHudView::_root);
    schema.Field("_slotTemplate", &RunBuffHudView::_slotTemplate);
    schema.Field("_anchoredPosition", &RunBuffHudView::_anchoredPosition);
    schema.Field("_spacing", &RunBuffHudView::_spacing);
    schema.Field("_adrenalineIcon", &RunBuffHudView::_adrenalineIcon);
    schema.Field("_adrenalineTint", &RunBuffHudView::_adrenalineTint);
}

// Expects zero or more, which SetAdrenalineEntryState ensures by clamping; the remainder of a
// negative number would bring its own minus sign. 5 gives "0.5s".
std::string RunBuffHudView::AdrenalineText(std::int32_t tenths) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d.%ds", tenths / 10, tenths % 10);
    return WithCultureSeparator(buffer);
}

bool RunBuffHudView::IsDamageBuff(const model::RunBuffDefinition& definition) {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    if (!stats) return true;
    const model::RunBuffDefinition* damage = stats->BuffDefinitions().baseDamageBuffDefinition.TryGet();
    // Compared by address, so another definition with equal contents does not count as the damage
    // buff.
    return !damage || damage == &definition;
}

void RunBuffHudView::OnCreate() {
    s_instance = engine::Ref<RunBuffHudView>(this);
    BuildColumn();
}

void RunBuffHudView::OnDestroy() {
    // Cleared only while it still points here: a view created later has already put itself in its
    // place and must stay registered.
    if (s_instance.Get() == engine::Ref<RunBuffHudView>(this)) s_instance = {};
}

void RunBuffHudView::OnEnable() {
    flow::RunBuffManager::OnBuffStateChanged.Add(this, &RunBuffHudView::OnBuffStateChanged);
    flow::RunBuffManager::OnBuffsCleared.Add(this, &RunBuffHudView::ClearEntries);
    combat::AdrenalineBoostManager::OnStateChanged.Add(this, &RunBuffHudView::OnAdrenalineEvent);
    RebuildFromManager();
    RefreshAdrenalineFromManager();
}

void RunBuffHudView::OnDisable() {
    flow::RunBuffManager::OnBuffStateChanged.Remove(this, &RunBuffHudView::OnBuffStateChanged);
    flow::RunBuffManager::OnBuffsCleared.Remove(this, &RunBuffHudView::ClearEntries);
    combat::AdrenalineBoostManager::OnStateChanged.Remove(this, &RunBuffHudView::OnAdrenalineEvent);
}

void RunBuffHudView::OnUpdate() {
    const combat::AdrenalineBoostManager* adrenaline = _adrenalineBoostManager.TryGet();
    // Only refreshes the number while the boost runs; hiding the slot at its end is left to the
    // state event.
    if (adrenaline && adrenaline->IsActive()) SetAdrenalineEntryState(adrenaline->RemainingTime());
}

void RunBuffHudView::OnAdrenalineEvent(const combat::StateChangedEvent& change) {
    OnAdrenalineStateChanged(change.IsActive, change.RemainingTime);
}

void RunBuffHudView::RefreshAdrenalineFromManager() {
    _adrenalineBoostManager = combat::AdrenalineFactors::PlayerAdrenaline();
    if (const combat::AdrenalineBoostManager* adrenaline = _adrenalineBoostManager.TryGet())
        OnAdrenalineStateChanged(adrenaline->IsActive(), adrenaline->RemainingTime());
}

void RunBuffHudView::BuildColumn() {
    engine::RectTransform* root = _root.TryGet();
    if (!root) return;
    // A child of this name that is already there is reused with its own placement, so
    // _anchoredPosition applies only to a column created here.
    engine::SceneObject* existing = root->Object().FindChild("Run Buffs");
    if (!existing) {
        engine::SceneObject& column = engine::SceneObject::Create("Run Buffs", &root->Object());
        column.SetSiblingIndex(0);
        engine::RectTransform& rect = column.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.5f});
        rect.SetAnchorMax({0.f, 0.5f});
        rect.SetPivot({0.f, 0.5f});
        rect.SetAnchoredPosition(_anchoredPosition);
        // The column has no size of its own. It is just a point at the middle of the root's left
        // edge, shifted by _anchoredPosition, from which the slots hang.
        rect.SetSizeDelta({0.f, 0.f});
        existing = &column;
    }
    _container = existing->GetComponent<engine::RectTransform>();
    if (!_slotTemplate) return;
    _adrenalineEntry = MakeSlot("Adrenaline Buff Slot", {0.f, 0.f});
    // The damage slot is placed below the adrenaline slot by that slot's real height, with the
    // default used only when its rectangle is missing. At a height of 52 and a spacing of 12 it
    // sits at y = -64.
    float height = DEFAULT_SLOT_HEIGHT;
    if (const RunBuffHudEntryView* first = _adrenalineEntry.TryGet()) {
        if (const auto* rect = first->Object().GetComponent<engine::RectTransform>())
            height = rect->SizeDelta().y;
    }
    _damageEntry = MakeSlot("Damage Buff Slot", {0.f, -(height + _spacing)});
    // Both slots start inactive, so this hides the column until a buff arrives.
    UpdateColumnVisibility();
}

// Returns null without a container, which leaves the slot's reference empty. The slot is pinned by
// its top left corner, so a negative y in the position moves it down from the column's origin.
RunBuffHudEntryView* RunBuffHudView::MakeSlot(const char* name, engine::Vector2 position) {
    engine::RectTransform* container = _container.TryGet();
    if (!container) return nullptr;
    RunBuffHudEntryView& slot =
        engine::Instantiate(_slotTemplate, engine::Placement::Under(container->Transform()));
    slot.Object().SetName(name);
    if (engine::RectTransform* rect = slot.Object().GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.f, 1.f});
        rect->SetAnchorMax({0.f, 1.f});
        rect->SetPivot({0.f, 1.f});
        rect->SetAnchoredPosition(position);
    }
    slot.Object().SetActive(false);
    return &slot;
}

engine::RectTransform* RunBuffHudView::DamageBuffSlotRectTransform() const {
    const RunBuffHudEntryView* slot = _damageEntry.TryGet();
    return slot ? slot->Object().GetComponent<engine::RectTransform>() : nullptr;
}

bool RunBuffHudView::IsColumnShown() const {
    const engine::RectTransform* container = _container.TryGet();
    // Reads the column's own flag; a hidden parent does not change the answer.
    return container && container->Object().ActiveSelf();
}

void RunBuffHudView::UpdateColumnVisibility() {
    engine::RectTransform* container = _container.TryGet();
    if (!container) return;
    const RunBuffHudEntryView* damage = _damageEntry.TryGet();
    const RunBuffHudEntryView* adrenaline = _adrenalineEntry.TryGet();
    // ActiveSelf matters here: the slots are children of the column, so a test that included their
    // parents would fail once the column was hidden, and it could never be shown again.
    const bool any =
        (damage && damage->Object().ActiveSelf()) || (adrenaline && adrenaline->Object().ActiveSelf());
    container->Object().SetActive(any);
}

void RunBuffHudView::OnBuffStateChanged(const flow::BuffStateChangedEvent& change) {
    const model::RunBuffDefinition* definition = change.definition.TryGet();
    RunBuffHudEntryView* slot = _damageEntry.TryGet();
    if (!definition || !slot || !IsDamageBuff(*definition)) return;
    // The event carries the whole total, so it replaces the shown amount instead of adding to it.
    // The slot is filled before it is activated and does not appear with old content.
    slot->SetState(*definition, change.totalAmount);
    slot->Object().SetActive(true);
    UpdateColumnVisibility();
}

// Touches the damage slot only; the column stays visible if the adrenaline slot is still active.
void RunBuffHudView::ClearEntries() {
    if (RunBuffHudEntryView* slot = _damageEntry.TryGet()) slot->Object().SetActive(false);
    UpdateColumnVisibility();
}

void RunBuffHudView::OnAdrenalineStateChanged(bool isActive, float remainingTime) {
    RunBuffHudEntryView* slot = _adrenalineEntry.TryGet();
    if (!isActive) {
        if (slot) slot->Object().SetActive(false);
        UpdateColumnVisibility();
        return;
    }
    // The event may come before the manager was found. RefreshAdrenalineFromManager can call back
    // into this method, but only after setting the reference, so the nesting ends after one level.
    if (!_adrenalineBoostManager) RefreshAdrenalineFromManager();
    if (!slot) return;
    // Clamped tenths are never -1, so this forces the next call to write the slot even when the
    // new boost starts at the same tenth as was last shown.
    _shownAdrenalineTenths = -1;
    SetAdrenalineEntryState(remainingTime);
    slot->Object().SetActive(true);
    UpdateColumnVisibility();
}

// Turns seconds into tenths: 4.23 becomes 42.3, rounds to 42 and shows "4.2s", while 4.25 becomes
// 42.5 and also gives 42. Negative times clamp to 0, and the saturating conversion keeps huge
// values within the integer's range.
void RunBuffHudView::SetAdrenalineEntryState(float remainingTime) {
    // Not-a-number reads as 0 tenths.
    const std::int32_t whole = std::max(0, engine::SaturatingToInt(std::nearbyint(remainingTime * 10.f)));
    if (whole == _shownAdrenalineTenths) return;
    _shownAdrenalineTenths = whole;
    if (RunBuffHudEntryView* slot = _adrenalineEntry.TryGet())
        slot->SetState(_adrenalineIcon, _adrenalineTint, AdrenalineText(whole));
}

void RunBuffHudView::RebuildFromManager() {
    // Clears first, so a buff that ended while the view was disabled does not linger, even when
    // there is no manager to read from.
    ClearEntries();
    const flow::RunBuffManager* manager = flow::RunBuffManager::Instance();
    if (!manager) return;
    // Each active buff passes through the event handler and its damage filter; if several get
    // through, the last one's total stays on show.
    for (const flow::RunBuffManager::ActiveBuff& buff : manager->ActiveBuffs())
        OnBuffStateChanged(flow::BuffStateChangedEvent{buff.definition, buff.totalAmount});
}

} // namespace game::ui
