/*
 * Adds the safe area, text scaling and joystick area components to the content registry, each
 * under its class name. It does not look for earlier registrations, so a second call adds them
 * again.
 */
#include <engine/content/content_registry.h>
#include <game/ui/screen/movement_joystick_area_scaler.h>
#include <game/ui/screen/safe_area_rect_transform.h>
#include <game/ui/screen/screen_types.h>
#include <game/ui/screen/small_screen_text_scaler.h>

namespace game::ui {

void RegisterScreenTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<SafeAreaRectTransform>("SafeAreaRectTransform");
    registry.AddComponent<SmallScreenTextScaler>("SmallScreenTextScaler");
    registry.AddComponent<MovementJoystickAreaScaler>("MovementJoystickAreaScaler");
}

} // namespace game::ui
