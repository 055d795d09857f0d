/*
 * Registers the authored fields of a scale pop with the content schema and turns them into a tween
 * on an object's local scale. Animate picks both the ends and the ease from the direction.
 */
#include <engine/content/schema.h>
#include <foundation/tween/tween_extensions.h>
#include <game/effects/flights/food_item_animation_config.h>

namespace game::effects {

void FoodItemAnimationConfig::Animation::Describe(engine::Schema<Animation>& schema) {
    schema.Field("scale", &Animation::scale);
    schema.Field("duration", &Animation::duration).AtLeast(0.f);
    schema.Field("easeScaleup", &Animation::easeScaleup);
    schema.Field("easeScaleDown", &Animation::easeScaleDown);
}

void FoodItemAnimationConfig::Describe(engine::Schema<FoodItemAnimationConfig>& schema) {
    schema.Field("_animation", &FoodItemAnimationConfig::_animation);
}

namespace FoodItemAnimationExtensions {
engine::TweenHandle Animate(const FoodItemAnimationConfig::Animation& config,
                            const engine::Ref<engine::SceneObject>& transform, bool scaleUp) {
    // The start comes from the direction, not from the object's present scale, so reversing a pop
    // halfway makes the scale jump to 0 or to config.scale first.
    const float from = scaleUp ? 0.f : config.scale;
    const float to = scaleUp ? config.scale : 0.f;
    return foundation::TweenExtensions::BindToLocalScale(
        engine::Tween(from, to, config.duration).Ease(scaleUp ? config.easeScaleup : config.easeScaleDown),
        transform);
}
} // namespace FoodItemAnimationExtensions

} // namespace game::effects
