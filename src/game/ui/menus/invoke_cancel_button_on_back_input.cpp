#include <engine/content/schema.h>
#include <engine/ui/controls/button.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/menus/invoke_cancel_button_on_back_input.h>

namespace game::ui {

void InvokeCancelButtonOnBackInput::Describe(engine::Schema<InvokeCancelButtonOnBackInput>& schema) {
    schema.Field("_button", &InvokeCancelButtonOnBackInput::_button).Required();
}

void InvokeCancelButtonOnBackInput::OnEnable() {
    _input = flow::InputListener::Instance();
    if (flow::InputListener* input = _input.TryGet())
        input->UI().Pause().Performed.Add(this, &InvokeCancelButtonOnBackInput::OnBackInput);
}

void InvokeCancelButtonOnBackInput::OnDisable() {
    if (flow::InputListener* input = _input.TryGet())
        input->UI().Pause().Performed.Remove(this, &InvokeCancelButtonOnBackInput::OnBackInput);
    _input.Reset();
}

void InvokeCancelButtonOnBackInput::OnBackInput(const engine::InputActionContext& /*context*/) {
    if (!IsActiveAndEnabled()) return;
    if (engine::Button* button = _button.TryGet()) button->Press();
}

} // namespace game::ui
