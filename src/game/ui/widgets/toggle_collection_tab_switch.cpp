/*
 * Turns one input action into tab changes for as long as the component is enabled. Enabling finds
 * the action through the input module and subscribes; a performed event becomes a signed step, the
 * step picks a toggle, and that toggle is switched on. No current index is stored: the position is
 * read afresh from the toggles at every step, so tabs changed by other means are taken into
 * account.
 */
#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/input/input_action_asset.h>
#include <engine/input/input_action_map.h>
#include <engine/scene/scene.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/events/ui_input_module.h>
#include <game/ui/widgets/toggle_collection_tab_switch.h>

namespace game::ui {

void ToggleCollectionTabSwitch::Describe(engine::Schema<ToggleCollectionTabSwitch>& schema) {
    schema.Field("_toggles", &ToggleCollectionTabSwitch::_toggles);
    schema.Field("_inputModule", &ToggleCollectionTabSwitch::_inputModule);
}

void ToggleCollectionTabSwitch::OnEnable() {
    // A module given in the scene data wins; otherwise the one found, active or not, is kept for
    // later enables.
    if (!_inputModule) {
        if (const engine::Scene* scene = Object().OwningScene())
            _inputModule = scene->FindComponent<engine::UiInputModule>(engine::Include::Inactive);
    }
    const engine::UiInputModule* module = _inputModule.TryGet();
    const engine::InputActionAsset* asset = module ? module->ActionAsset() : nullptr;
    const engine::InputActionMap* map = asset ? asset->TryFindMap(ACTION_MAP) : nullptr;
    engine::InputAction* action = map ? map->TryFindAction(ACTION_NAME) : nullptr;
    if (!action) return;
    // Remembered so that OnDisable unsubscribes from this same action without repeating the
    // lookup.
    _tabChange = action;
    action->Performed.Add(this, &ToggleCollectionTabSwitch::OnTabChange);
}

void ToggleCollectionTabSwitch::OnDisable() {
    if (engine::InputAction* action = _tabChange.TryGet())
        action->Performed.Remove(this, &ToggleCollectionTabSwitch::OnTabChange);
    _tabChange = nullptr;
}

void ToggleCollectionTabSwitch::OnTabChange(const engine::InputActionContext& context) {
    // Halves go to the even number: 0.5 gives 0 and is dropped below, 1.5 gives 2.
    const std::int32_t steps = engine::SaturatingToInt(engine::RoundHalfEven(context.ReadFloat()));
    if (steps == 0) return;
    if (engine::Toggle* toggle = GetToggle(steps)) toggle->SetIsOn(true);
}

std::int32_t
ToggleCollectionTabSwitch::GetActiveToggleIndex(std::span<const engine::Ref<engine::Toggle>> toggles) {
    // Empty slots are passed over but still count towards the index.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const engine::Toggle* toggle = toggles[i].TryGet();
        if (toggle && toggle->IsOn()) return static_cast<std::int32_t>(i);
    }
    return -1;
}

engine::Toggle* ToggleCollectionTabSwitch::GetToggle(std::int32_t offset) const {
    if (_toggles.size() < 2) return nullptr;
    const std::int32_t active = GetActiveToggleIndex(_toggles);
    if (active < 0) return _toggles.front().TryGet();
    // Wrapped round both ways: a step back from the first tab is the last one.
    const auto count = static_cast<std::int64_t>(_toggles.size());
    // 64 bits keep the sum from overflowing when the step was saturated. With three tabs and the
    // first on, a step of -1 leaves -1 here, since % keeps the sign, and the next line makes it 2.
    std::int64_t index = (static_cast<std::int64_t>(active) + offset) % count;
    if (index < 0) index += count;
    return _toggles[static_cast<std::size_t>(index)].TryGet();
}

} // namespace game::ui
