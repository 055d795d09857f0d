/*
 * Turns a toggle's switch-on into a biome choice reported to the owning panel. Creation subscribes
 * to the toggle, but index and panel arrive only with UpdateButton; until then a switch-on finds
 * no owner and reports nothing. Silent changes bypass OnValueChanged and refresh the highlight
 * directly.
 */
#include <engine/content/schema.h>
#include <engine/ui/controls/toggle.h>
#include <game/flow/biome_selection.h>
#include <game/ui/menus/biome_selection_toggle.h>
#include <game/ui/widgets/scale_on_highlight.h>

namespace game::ui {

void BiomeSelectionToggle::Describe(engine::Schema<BiomeSelectionToggle>& schema) {
    schema.Field("_toggle", &BiomeSelectionToggle::_toggle);
    schema.Field("lockedImage", &BiomeSelectionToggle::_lockedImage);
}

engine::Toggle* BiomeSelectionToggle::Toggle() const {
    if (engine::Toggle* toggle = _toggle.TryGet()) return toggle;
    return GetComponent<engine::Toggle>();
}

void BiomeSelectionToggle::OnCreate() {
    _scaleOnHighlight = GetComponent<ScaleOnHighlight>();
    if (engine::Toggle* toggle = Toggle())
        toggle->OnValueChanged.Add(this, &BiomeSelectionToggle::OnValueChanged);
}

void BiomeSelectionToggle::OnDestroy() {
    // The toggle may outlive its entry (the component destroyed alone).
    if (engine::Toggle* toggle = Toggle())
        toggle->OnValueChanged.Remove(this, &BiomeSelectionToggle::OnValueChanged);
}

void BiomeSelectionToggle::UpdateButton(std::int32_t biomeIndex, bool unlocked, flow::BiomeSelection* owner) {
    _biomeIndex = biomeIndex;
    _biomeSelection = owner;
    if (engine::Toggle* toggle = Toggle()) toggle->SetInteractable(unlocked);
    if (engine::SceneObject* lock = _lockedImage.TryGet()) lock->SetActive(!unlocked);
}

void BiomeSelectionToggle::SetIsOnWithoutNotify(bool on) {
    if (engine::Toggle* toggle = Toggle()) toggle->SetIsOnWithoutNotify(on);
    // Covers a call made before OnCreate has cached the component, or after the cached one is
    // gone. The toggle is set first, so the highlight refreshes against the new state.
    if (!_scaleOnHighlight) _scaleOnHighlight = GetComponent<ScaleOnHighlight>();
    if (ScaleOnHighlight* highlight = _scaleOnHighlight.TryGet()) highlight->RefreshToggleHighlightState();
}

void BiomeSelectionToggle::OnValueChanged(bool on) {
    // Switching off is not reported: when entry 1 goes off and entry 2 on, the panel hears one
    // call, with 2.
    if (!on) return;
    if (flow::BiomeSelection* selection = _biomeSelection.TryGet()) selection->OnBiomeSelected(_biomeIndex);
}

} // namespace game::ui
