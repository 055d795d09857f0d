/*
 * Binds the animation settings to the field names that asset files use, so renaming a string here
 * cuts off existing files that still use the old name.
 */
#include <engine/content/schema.h>
#include <game/ui/numbers/floating_number_animation_config.h>

namespace game::ui {

void FloatingNumberAnimationConfig::Animation::Describe(engine::Schema<Animation>& schema) {
    schema.Field("movement", &Animation::movement);
    schema.Field("maximumScale", &Animation::maximumScale);
    schema.Field("duration", &Animation::duration);
    schema.Field("movementEase", &Animation::movementEase);
    schema.Field("scaleUpEase", &Animation::scaleUpEase);
    schema.Field("scaleDownEase", &Animation::scaleDownEase);
    schema.Field("fadeEase", &Animation::fadeEase);
}

void FloatingNumberAnimationConfig::Describe(engine::Schema<FloatingNumberAnimationConfig>& schema) {
    // The nested record lists its own fields in Animation::Describe above.
    schema.Field("_animation", &FloatingNumberAnimationConfig::_animation);
}

} // namespace game::ui
