// The on-screen buttons of touch play.
//
// MobileVirtualInteractButton: the interact button, driven by the event
// trigger on its object: its press entry calls OnPointerDown, its release
// entry OnPointerUp, which start and end the cook's interaction on the hub.
// Switching that trigger off (the recipe book does while it is open) makes the
// button deaf to touches.
//
//   components:
//     EventTrigger:
//       entries:
//         - { eventId: PointerDown, callback: [{ target: Interact, component: MobileVirtualInteractButton,
//         operation: OnPointerDown }] }
//         - { eventId: PointerUp, callback: [{ target: Interact, component: MobileVirtualInteractButton,
//         operation: OnPointerUp }] }
//     MobileVirtualInteractButton: {}
//
// PlayerInputButtonInvoker: a button that presses one of the cook's actions
// (interact, fire, alternative fire) while a finger holds it. Started is
// raised only when the hub takes it, and then the release, leaving the button
// (unless _invokeCanceledOnPointerExit is off), CancelPress or disabling raise
// canceled once. A button that is not interactable raises nothing.
//
//   components:
//     Button: {}
//     PlayerInputButtonInvoker: { _action: Fire }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/event_trigger.h>
#include <engine/ui/events/event_handlers.h>
#include <game/flow/input/input_listener.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class MobileVirtualInteractButton final : public engine::Component {
public:
    static void Describe(engine::Schema<MobileVirtualInteractButton>& schema);

    void OnPointerDown();
    void OnPointerUp();

    /// The event trigger of the button's object, taken before the first frame; none before that
    /// or once it is gone.
    engine::EventTrigger* EventTrigger() const noexcept { return _eventTrigger.TryGet(); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::EventTrigger> _eventTrigger;
};

class PlayerInputButtonInvoker final : public engine::Component,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IPointerExitHandler {
public:
    static void Describe(engine::Schema<PlayerInputButtonInvoker>& schema);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    /// Ends a press that is held, raising canceled.
    void CancelPress();
    /// Asks the hub to raise the action's phase; false for a button that is not interactable or
    /// without a hub, else the hub's answer.
    bool TryInvoke(flow::ExternalPlayerInputPhase phase);
    bool Pressed() const noexcept { return _pressed; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _button;
    flow::ExternalPlayerInputAction _action = flow::ExternalPlayerInputAction::Interact;
    bool _invokeCanceledOnPointerExit = true;
    bool _pressed = false;
};

} // namespace game::ui
