#include <vector>

#include <engine/content/schema.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/menus/invoke_cancel_button_on_back_input.h>

namespace game::ui {

void InvokeCancelButtonOnBackInput::Describe(engine::Schema<InvokeCancelButtonOnBackInput>& schema) {
    schema.Field("_button", &InvokeCancelButtonOnBackInput::_button).Required();
}

void InvokeCancelButtonOnBackInput::OnEnable() {
    if (flow::InputListener* input = flow::InputListener::Instance()) {
        engine::InputAction& back = input->UI().Pause();
        back.Performed.Add(this, &InvokeCancelButtonOnBackInput::OnBackInput);
        _back = &back;
    }
}

void InvokeCancelButtonOnBackInput::OnDisable() {
    // Through the action itself: it outlives the hub that handed it out.
    if (engine::InputAction* back = _back.TryGet())
        back->Performed.Remove(this, &InvokeCancelButtonOnBackInput::OnBackInput);
    _back = nullptr;
}

void InvokeCancelButtonOnBackInput::OnBackInput(const engine::InputActionContext& /*context*/) {
    if (!IsActiveAndEnabled()) return;
    // A list open on one of the dialog's dropdowns answers the back input first: the press
    // closes that list and leaves the dialog open.
    std::vector<engine::Dropdown*> dropdowns;
    Object().GetComponentsInChildren(dropdowns);
    for (engine::Dropdown* dropdown : dropdowns) {
        if (dropdown->IsExpanded()) {
            dropdown->Hide();
            return;
        }
    }
    if (engine::Button* button = _button.TryGet()) button->Press();
}

} // namespace game::ui
