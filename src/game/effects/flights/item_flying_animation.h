// ItemFlyingAnimation: the authored shape of one kind of item hop (an
// ingredient tossed into the pot, a dish hopping onto a counter). Every flight
// draws its own numbers from the ranges, once, when it starts: it moves across
// at a constant speed while it rises to an apex `riseHeight` above the higher
// of its two ends and falls onto a randomised landing point, spinning between
// two random signed angles, switching to `endLayer` at the apex, with a landing
// sound; landing on a tower squashes the tower's table to `strechToScale` and
// back. The record has no defaults worth flying: every asset authors them all.
//
//   # data/flights/pot_output.yaml
//   type: ItemFlyingAnimation
//   fields:
//     _animation:
//       duration: { min: 0.35, max: 0.45 }
//       riseRelative: { min: 0.45, max: 0.55 }
//       riseHeight: { min: 0.8, max: 1.2 }
//       easeRise: OutQuad
//       easeFall: InQuad
//       ...
//       startLayer: Effects
//       endLayer: Default
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/data_asset.h>
#include <engine/tween/ease.h>
#include <foundation/math/closed_range.h>

namespace engine {
class MixerGroup;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {

class ItemFlyingAnimation final : public engine::DataAsset {
public:
    struct AnimationParameters {
        // Flying
        foundation::MinMax duration;     ///< Seconds of scaled time.
        foundation::MinMax riseRelative; ///< Share of the flight spent rising, 0 to 1.
        foundation::MinMax riseHeight;   ///< Above the higher end, in the parent's local units.
        engine::Ease easeRise = engine::Ease::Linear;
        engine::Ease easeFall = engine::Ease::Linear;
        foundation::MinMax statRotation; ///< Degrees, the start angle's magnitude.
        foundation::MinMax endRotation;  ///< Degrees, the end angle's magnitude.
        engine::Ease rotationEase = engine::Ease::Linear;
        foundation::MinMax2 endPositionRandomize; ///< Added to the landing point, x and y apart.
        // Sorting
        engine::SortingLayer startLayer; ///< While rising.
        engine::SortingLayer endLayer;   ///< From the apex on.
        // Landing
        engine::Vector2 strechToScale{1.f, 1.f}; ///< The table's scale at the squash's peak.
        float durationExpand = 0.f;
        float durationContract = 0.f;
        engine::Ease easeExpand = engine::Ease::Linear;
        engine::Ease easeContract = engine::Ease::Linear;
        // Landing sound
        std::vector<engine::AudioClip> landingSounds;
        engine::Ref<engine::MixerGroup> landingAudioGroup;
        float landingMinPitch = 1.f;
        float landingMaxPitch = 1.f;

        static void Describe(engine::Schema<AnimationParameters>& schema);
        friend bool operator==(const AnimationParameters&, const AnimationParameters&) = default;
    };

    /// Every field by name, ranges as "min : max", for logs.
    static std::string ToString(const AnimationParameters& parameters);

    static void Describe(engine::Schema<ItemFlyingAnimation>& schema);

    const AnimationParameters& Animation() const noexcept { return _animation; }

private:
    AnimationParameters _animation;
};

} // namespace game::effects
