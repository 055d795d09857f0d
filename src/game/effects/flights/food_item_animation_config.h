// FoodItemAnimationConfig: a pop in or out of a food item, its uniform scale
// going from 0 to `scale` (easeScaleup) or back to 0 (easeScaleDown) over
// `duration` seconds of scaled time.
//
//   type: FoodItemAnimationConfig
//   fields:
//     _animation: { scale: 1, duration: 0.2, easeScaleup: OutBack, easeScaleDown: InQuad }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {

class FoodItemAnimationConfig final : public engine::DataAsset {
public:
    struct Animation {
        float scale = 1.f;
        float duration = 0.f; ///< Seconds.
        engine::Ease easeScaleup = engine::Ease::Linear;
        engine::Ease easeScaleDown = engine::Ease::Linear;

        static void Describe(engine::Schema<Animation>& schema);
        friend bool operator==(const Animation&, const Animation&) = default;
    };

    static void Describe(engine::Schema<FoodItemAnimationConfig>& schema);

    const Animation& Anim() const noexcept { return _animation; }

private:
    Animation _animation;
};

namespace FoodItemAnimationExtensions {
/// Scales the object up from 0 to the config's scale, or down from it to 0.
engine::TweenHandle Animate(const FoodItemAnimationConfig::Animation& config,
                            const engine::Ref<engine::SceneObject>& transform, bool scaleUp);
} // namespace FoodItemAnimationExtensions

} // namespace game::effects
