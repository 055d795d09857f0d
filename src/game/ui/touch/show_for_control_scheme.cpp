/*
 * Switches a target object on or off by whether the current control scheme is in an authored list.
 * OnStart subscribes to the hub and applies the scheme of that moment; later changes arrive
 * through the same handler. OnDestroy takes the subscription back.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/platform/platform_description.h>
#include <game/ui/touch/show_for_control_scheme.h>

namespace game::ui {

void ShowForControlScheme::Describe(engine::Schema<ShowForControlScheme>& schema) {
    schema.Field("_target", &ShowForControlScheme::_target).Required();
    schema.Field("_schemes", &ShowForControlScheme::_schemes);
}

// The hub is made with the scene; by the first frame it is there to ask.
void ShowForControlScheme::OnStart() {
    // Kept so that OnDestroy unsubscribes from this same hub, if it is still alive.
    _hub = flow::InputListener::Instance();
    if (flow::InputListener* hub = _hub.TryGet()) {
        hub->ControlSchemeChanged.Add(this, &ShowForControlScheme::OnControlSchemeChanged);
        // Called once by hand, so the target is right before any change is reported.
        OnControlSchemeChanged(hub->CurrentControlScheme());
    } else {
        OnControlSchemeChanged(engine::Platform::IsMobile() ? ControlScheme::Touchscreen
                                                            : ControlScheme::KeyboardAndMouse);
    }
}

void ShowForControlScheme::OnDestroy() {
    if (flow::InputListener* hub = _hub.TryGet())
        hub->ControlSchemeChanged.Remove(this, &ShowForControlScheme::OnControlSchemeChanged);
}

void ShowForControlScheme::OnControlSchemeChanged(ControlScheme scheme) {
    engine::SceneObject* target = _target.TryGet();
    if (!target) return;
    // An empty list matches no scheme and keeps the target hidden.
    target->SetActive(std::ranges::find(_schemes, scheme) != _schemes.end());
}

} // namespace game::ui
