#include <engine/content/content_registry.h>
#include <foundation/tween/motion_settings.h>

namespace foundation {

void RegisterMotionSettingsTypes(engine::ContentRegistry& registry) {
    // Several folders of the game author motions; the first to register them wins.
    if (!registry.FindType(typeid(FloatMotionSettings)))
        registry.AddRecord<FloatMotionSettings>("FloatMotionSettings");
    if (!registry.FindType(typeid(Vector2MotionSettings)))
        registry.AddRecord<Vector2MotionSettings>("Vector2MotionSettings");
}

} // namespace foundation
