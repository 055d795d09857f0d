/*
 * Reads an animation's fields, puts its events in order when enabled, and answers how long it
 * lasts and which frame shows at a time. Length takes the last event as the latest, so it relies
 * on the sort in OnEnable.
 */
#include <algorithm>
#include <cmath>

#include <engine/animation/animation_clip.h>

namespace engine {

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("frameRate", &AnimationClip::_frameRate).AtLeast(0.01f);
    schema.Field("frames", &AnimationClip::_frames);
    schema.Field("spriteTarget", &AnimationClip::_spriteTarget);
    schema.Field("loop", &AnimationClip::_loop);
    schema.Field("length", &AnimationClip::_length).AtLeast(0.f);
    schema.Field("curves", &AnimationClip::_curves);
    schema.Field("events", &AnimationClip::_events);
}

void AnimationClip::OnEnable() {
    // By time, keeping the authored order of equal times; clips have few events.
    for (std::size_t i = 1; i < _events.size(); ++i) {
        // The strict comparison leaves equal times alone: 0.3, 0.1, 0.1 becomes 0.1, 0.1, 0.3 with
        // the two early ones in authored order.
        for (std::size_t j = i; j > 0 && _events[j - 1].time > _events[j].time; --j)
            std::swap(_events[j - 1], _events[j]);
    }
}

float AnimationClip::Length() const noexcept {
    if (_length > 0.f) return _length;
    // Four frames at 10 a second give 0.4 s; an event at 0.5 s stretches that to 0.5.
    float length = _frames.empty() ? 0.f : static_cast<float>(_frames.size()) / _frameRate;
    for (const ClipCurve& curve : _curves) {
        const std::span<const CurveKey> keys = curve.keys.Keys();
        if (!keys.empty()) length = std::max(length, keys.back().time);
    }
    if (!_events.empty()) length = std::max(length, _events.back().time);
    return length;
}

std::int32_t AnimationClip::FrameAt(float clipTime) const noexcept {
    if (_frames.empty()) return -1;
    const auto last = static_cast<std::int32_t>(_frames.size()) - 1;
    const float frame = std::floor(clipTime * _frameRate);
    // Written negated so that NaN also gives frame 0.
    if (!(frame > 0.f)) return 0;
    return frame >= static_cast<float>(last) ? last : static_cast<std::int32_t>(frame);
}

} // namespace engine
