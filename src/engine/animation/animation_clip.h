// AnimationClip: an authored animation, a data asset shared by every animator
// and clip player that plays it. It holds up to three tracks over one length:
//
//   frames      sprites shown one after the other at `frameRate` a second on
//               the SpriteRenderer of `spriteTarget` (a path of child names
//               below the animated object; empty: the object itself);
//   curves      keyed floats of the object's components (clip_curve.h);
//   events      operations called as the playhead passes their times
//               (clip_event.h).
//
// Its length is `length` when given, else the longest of its frames (their
// count over the rate), its last key and its last event. A looping clip starts
// over at its end; any other holds its last pose.
//
//   # data/anim/cook_walk.yaml
//   type: AnimationClip
//   fields:
//     frameRate: 10
//     frames: [cook/walk_0, cook/walk_1, cook/walk_2, cook/walk_3]
//     events: [{ time: 0.1, component: PlayerFootstepAudio, operation: PlayFootstep }]
#pragma once

#include <span>
#include <string>
#include <vector>

#include <engine/animation/clip_curve.h>
#include <engine/animation/clip_event.h>
#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/scene/data_asset.h>

namespace engine {

class AnimationClip final : public DataAsset {
public:
    static void Describe(Schema<AnimationClip>& schema);

    float FrameRate() const noexcept { return _frameRate; }
    std::span<const Sprite> Frames() const noexcept { return _frames; }
    const std::string& SpriteTarget() const noexcept { return _spriteTarget; }
    bool Loops() const noexcept { return _loop; }
    std::span<const ClipCurve> Curves() const noexcept { return _curves; }
    /// In order of time (equal times in the order authored).
    std::span<const ClipEvent> Events() const noexcept { return _events; }
    /// Seconds.
    float Length() const noexcept;

    /// The frame shown at a time of the clip (already within its length), or -1 without frames.
    std::int32_t FrameAt(float clipTime) const noexcept;

private:
    void OnEnable() override;

    float _frameRate = 12.f;
    std::vector<Sprite> _frames;
    std::string _spriteTarget;
    bool _loop = true;
    float _length = 0.f;
    std::vector<ClipCurve> _curves;
    std::vector<ClipEvent> _events;
};

} // namespace engine
