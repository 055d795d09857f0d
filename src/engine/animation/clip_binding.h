// ClipBinding: one clip's tracks found on one animated object: the sprite
// renderer its frames go to and the owners of its keyed properties, looked up
// once when bound. It shows the clip's pose at a time and calls the events
// that the playhead passes. Animators and clip players keep one per clip.
//
// Times are seconds since the clip started: a looping clip wraps them, another
// holds at its ends. The playhead passing from `from` to `to` calls every
// event whose time (or, looping, a repeat of it) lies in (from, to]; one that
// begins at `from` when `includeFrom` is set. A frame that skips over events
// calls them all, in order.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/animation/animation_clip.h>
#include <engine/core/ref.h>
#include <engine/render/sprite_renderer.h>

namespace engine {

class ClipBinding {
public:
    /// Finds the clip's targets below `animated`; what is missing is warned of once and left out.
    void Bind(const AnimationClip& clip, SceneObject& animated);
    bool IsBoundTo(const AnimationClip& clip) const noexcept { return _clip.Id() == clip.Id(); }

    /// Shows the clip at `time` seconds since it started.
    void Pose(float time);
    /// The clip starts again: its next pose writes its frame even if it showed it last.
    void Restart() noexcept { _shownFrame = -1; }

    /// Calls the events passed between the two times, while `keepGoing()` holds after each.
    template <class KeepGoing>
    void FireEvents(float from, float to, bool includeFrom, KeepGoing&& keepGoing);

private:
    /// A repeat of a looping clip that a frame never plays beyond.
    static constexpr int MAX_LOOPS_PER_CALL = 1000;

    struct BoundCurve {
        std::size_t curve = 0;
        Ref<EngineObject> owner;
    };

    float ClipTime(float time) const noexcept;
    void Fire(const ClipEvent& event, std::size_t index);

    Ref<const AnimationClip> _clip;
    Ref<SceneObject> _animated;
    Ref<SpriteRenderer> _sprite;
    std::int32_t _shownFrame = -1;
    std::vector<BoundCurve> _curves;
    std::vector<bool> _warnedEvents;
};

template <class KeepGoing>
void ClipBinding::FireEvents(float from, float to, bool includeFrom, KeepGoing&& keepGoing) {
    const AnimationClip* clip = _clip.TryGet();
    if (!clip || clip->Events().empty() || to < from) return;
    const std::span<const ClipEvent> events = clip->Events();
    const float length = clip->Length();
    auto passed = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!clip->Loops() || !(length > 0.f)) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].time > length || !passed(events[i].time)) continue;
            Fire(events[i], i);
            if (!keepGoing()) return;
        }
        return;
    }
    const float first = std::floor(from / length);
    for (int loop = 0; loop < MAX_LOOPS_PER_CALL; ++loop) {
        const float start = (first + static_cast<float>(loop)) * length;
        if (start > to) return;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].time > length || !passed(start + events[i].time)) continue;
            Fire(events[i], i);
            if (!keepGoing()) return;
        }
    }
}

} // namespace engine
