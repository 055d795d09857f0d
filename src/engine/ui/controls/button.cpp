/*
 * Turns a left click or a submit into a call of Press, which ignores it while the button is
 * inactive or not interactable.
 */
#include <engine/ui/controls/button.h>

namespace engine {

void Button::Describe(Schema<Button>& schema) {
    DescribeSelectable(schema);
    schema.Field("onClick", &Button::_onClick);
    schema.Operation("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    OnClick.Raise();
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

} // namespace engine
