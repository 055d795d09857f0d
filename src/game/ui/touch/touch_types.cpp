/*
 * Enters this folder's components, and one enum from the flow namespace, into the content registry
 * under fixed names.
 */
#include <engine/content/content_registry.h>
#include <game/ui/touch/on_screen_buttons.h>
#include <game/ui/touch/show_for_control_scheme.h>
#include <game/ui/touch/stable_repositionable_touch_joystick.h>
#include <game/ui/touch/stable_touch_joystick.h>
#include <game/ui/touch/touch_types.h>
#include <game/ui/touch/virtual_joystick_bootstrapper.h>

namespace game::ui {

// The strings are the names authored content uses, as in the headers' component examples. Renaming
// a class leaves content working as long as its string stays; changing a string breaks content
// that still has the old one.
void RegisterTouchTypes(engine::ContentRegistry& registry) {
    // The on-screen sticks and their bridges to the input hub.
    registry.AddComponent<StableTouchJoystick>("StableTouchJoystick");
    registry.AddComponent<StableRepositionableTouchJoystick>("StableRepositionableTouchJoystick");
    registry.AddComponent<VirtualJoystickBootstrapper>("VirtualJoystickBootstrapper");
    // Both bridges are entered by their concrete classes; the base they share is abstract and has
    // no entry.
    registry.AddComponent<VirtualAimJoystickBootstrapper>("VirtualAimJoystickBootstrapper");
    // The on-screen buttons, and showing them while the player plays by touch.
    registry.AddComponent<MobileVirtualInteractButton>("MobileVirtualInteractButton");
    registry.AddComponent<PlayerInputButtonInvoker>("PlayerInputButtonInvoker");
    registry.AddComponent<ShowForControlScheme>("ShowForControlScheme");
    // The lookup goes by C++ type, not by name: if the enum is already registered, that entry
    // stands and these three values are not added.
    if (!registry.FindEnum(typeid(flow::ExternalPlayerInputAction)))
        registry.AddEnum<flow::ExternalPlayerInputAction>(
            "ExternalPlayerInputAction", {{"Interact", flow::ExternalPlayerInputAction::Interact},
                                          {"Fire", flow::ExternalPlayerInputAction::Fire},
                                          {"AltFire", flow::ExternalPlayerInputAction::AltFire}});
}

} // namespace game::ui
