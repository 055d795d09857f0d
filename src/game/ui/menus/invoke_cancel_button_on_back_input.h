// InvokeCancelButtonOnBackInput: lets a dialog answer the "UI" map's "Pause"
// action (Esc, the pad's Start) as a press of its cancel button. The pause
// menu hears the same press and handles it by its own rules. A list open on
// one of the dialog's dropdowns takes the press first and only closes.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Button;
class InputAction;
struct InputActionContext;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class InvokeCancelButtonOnBackInput final : public engine::Component {
public:
    static void Describe(engine::Schema<InvokeCancelButtonOnBackInput>& schema);

protected:
    /// Listens to the input hub's "Pause" while enabled; without a hub it listens to nothing.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackInput(const engine::InputActionContext& context);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::InputAction> _back; ///< The "Pause" action listened to while enabled.
};

} // namespace game::ui
