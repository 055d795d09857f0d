/*
 * Resolves a clip's sprite renderer and property owners once in Bind, then uses them to show poses
 * and call events. Pose maps elapsed time into the clip through ClipTime and writes the frame and
 * the keyed values, while Fire calls a single event. Both check their references at each use and
 * skip what is gone.
 */
#include <cmath>

#include <engine/animation/clip_binding.h>
#include <engine/content/content_type.h>
#include <engine/core/log.h>

namespace engine {
namespace {

SceneObject* Below(SceneObject& animated, const std::string& path) {
    return path.empty() ? &animated : animated.FindChild(path);
}

} // namespace

void ClipBinding::Bind(const AnimationClip& clip, SceneObject& animated) {
    _clip = Ref<const AnimationClip>(clip);
    _animated = Ref<SceneObject>(animated);
    _sprite = nullptr;
    _shownFrame = -1;
    _curves.clear();
    // One flag per event, in the clip's own order, so Fire can index it with the event's position.
    _warnedEvents.assign(clip.Events().size(), false);
    if (!clip.Frames().empty()) {
        SceneObject* object = Below(animated, clip.SpriteTarget());
        _sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        if (!_sprite.IsAlive())
            Log::Warning("The clip " + clip.Name() + " has frames but finds no SpriteRenderer at \"" +
                             clip.SpriteTarget() + "\"",
                         animated);
    }
    const std::span<const ClipCurve> curves = clip.Curves();
    _curves.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const AnimatedProperty* property = curves[i].property.property;
        SceneObject* object = Below(animated, curves[i].target);
        EngineObject* owner = property && object ? property->find(*object) : nullptr;
        if (!owner) {
            Log::Warning("The clip " + clip.Name() + " keys " +
                             (property ? property->component + "." + property->property : "a property") +
                             " but finds none at \"" + curves[i].target + "\"",
                         animated);
            continue;
        }
        // Keeps the curve's index in the clip because missing targets leave gaps: if curve 0 finds
        // no owner, the first entry here refers to curve 1.
        _curves.push_back({i, Ref<EngineObject>(owner)});
    }
}

// With a length of 2, time 5 gives 1 in a looping clip and 2 in one that holds its end; time 2
// gives 0 and 2. The negated comparisons make a not-a-number time count as 0.
float ClipBinding::ClipTime(float time) const noexcept {
    const AnimationClip* clip = _clip.TryGet();
    const float length = clip ? clip->Length() : 0.f;
    if (!(length > 0.f) || !(time > 0.f)) return 0.f;
    if (!clip->Loops()) return time < length ? time : length;
    const float wrapped = std::fmod(time, length);
    return wrapped < length ? wrapped : 0.f;
}

void ClipBinding::Pose(float time) {
    const AnimationClip* clip = _clip.TryGet();
    if (!clip) return;
    const float at = ClipTime(time);
    // A non-looping clip that has ended holds its last frame, which the clip's length may not reach.
    const bool ended = !clip->Loops() && !(time < clip->Length());
    const std::int32_t frame =
        ended ? static_cast<std::int32_t>(clip->Frames().size()) - 1 : clip->FrameAt(at);
    // An ended clip without frames gives -1 and writes nothing. The frame is recorded only once a
    // live renderer has taken it, and an unchanged frame is not written again until Restart or
    // Bind clears the record.
    if (frame >= 0 && frame != _shownFrame) {
        if (SpriteRenderer* sprite = _sprite.TryGet()) {
            sprite->SetSprite(clip->Frames()[static_cast<std::size_t>(frame)]);
            _shownFrame = frame;
        }
    }
    const std::span<const ClipCurve> curves = clip->Curves();
    for (const BoundCurve& bound : _curves) {
        EngineObject* owner = bound.owner.TryGet();
        if (!owner) continue;
        const ClipCurve& curve = curves[bound.curve];
        curve.property.property->set(*owner, curve.keys.Evaluate(at));
    }
}

void ClipBinding::Fire(const ClipEvent& event, std::size_t index) {
    SceneObject* animated = _animated.TryGet();
    if (!animated) return;
    // The call comes before the flag is tested, so an event that has already warned is still tried
    // each time.
    if (event.Invoke(*animated) || _warnedEvents[index]) return;
    _warnedEvents[index] = true;
    const AnimationClip* clip = _clip.TryGet();
    Log::Warning("The clip " + (clip ? clip->Name() : std::string()) + " calls " +
                     (event.component ? event.component->name : std::string("a component")) +
                     (event.operation ? "." + event.operation->Name() : std::string()) +
                     " but finds none at \"" + event.target + "\"",
                 *animated);
}

} // namespace engine
