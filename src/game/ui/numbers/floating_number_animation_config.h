// FloatingNumberAnimationConfig: how a popup moves, pops and fades. Shared by
// the templates of a kind of popup.
//
//   type: FloatingNumberAnimationConfig
//   fields:
//     _animation:
//       movement: { min: [-0.3, 0.4], max: [0.3, 0.8] }
//       maximumScale: 1.3
//       duration: 0.8
//       movementEase: OutQuad
//       scaleUpEase: OutBack
//       scaleDownEase: InQuad
//       fadeEase: InQuad
#pragma once

#include <engine/scene/data_asset.h>
#include <engine/tween/ease.h>
#include <foundation/math/closed_range.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::ui {

class FloatingNumberAnimationConfig final : public engine::DataAsset {
public:
    struct Animation {
        /// The range of the random drift, world units (canvas units on the interface).
        foundation::MinMax2 movement{{0.f, 0.f}, {0.f, 0.f}};
        /// The scale at the top of the pop.
        float maximumScale = 1.f;
        /// Seconds of the whole popup at a duration multiplier of 1.
        float duration = 1.f;
        engine::Ease movementEase = engine::Ease::Linear;
        engine::Ease scaleUpEase = engine::Ease::Linear;
        engine::Ease scaleDownEase = engine::Ease::Linear;
        engine::Ease fadeEase = engine::Ease::Linear;

        static void Describe(engine::Schema<Animation>& schema);
    };

    static void Describe(engine::Schema<FloatingNumberAnimationConfig>& schema);

    const Animation& Anim() const noexcept { return _animation; }

private:
    Animation _animation;
};

} // namespace game::ui
