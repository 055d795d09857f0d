// InvokeCancelButtonOnBackInput: lets a dialog answer the "UI" map's "Pause"
// action (Esc, the pad's Start) as a press of its cancel button. The pause
// menu hears the same press and handles it by its own rules.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Button;
struct InputActionContext;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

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
    engine::Ref<flow::InputListener> _input; ///< The hub listened to while enabled.
};

} // namespace game::ui
