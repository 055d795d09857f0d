// Sequence(): tweens and callbacks placed on one timeline at given times, e.g.
//
//     TweenHandle shown = engine::Sequence()
//         .Insert(0.f, engine::Tween(0.f, 1.f, 0.3f), _panel, &Panel::SetOpacity)
//         .InsertCallback(0.3f, this, &Popup::PlayChime)
//         .Start();
//
// The sequence runs on its own clock (its parts' time settings are ignored) and
// completes once its last part has; parts keep their own eases, delays, loops,
// links and completion callbacks. In one step the parts that are due run in
// order of time (equal times in order of insertion), so a long frame plays
// every part it skips over, and each callback and zero-length tween fires once.
// A part whose target is gone ends alone. With "write start at once" (the
// default) the parts at time 0 write their start values inside Start; the
// others write when the sequence reaches them.
//
// A builder that is never started releases its parts. Sequences do not loop.
#pragma once

#include <cstdint>

#include <engine/tween/tween_builder.h>

namespace engine {

class SequenceBuilder {
public:
    /// An empty sequence in the current world.
    SequenceBuilder();
    ~SequenceBuilder();
    SequenceBuilder(const SequenceBuilder&) = delete;
    SequenceBuilder& operator=(const SequenceBuilder&) = delete;

    /// Places a tween at `time` seconds (negative or not-a-number: 0), bound as TweenBuilder::Bind binds.
    /// Building raises InvalidOperationError once the sequence has started.
    template <class T, class Target, class Setter>
        requires detail::TweenSetter<Setter, Target, T>
    SequenceBuilder& Insert(float time, const TweenBuilder<T>& tween, const Ref<Target>& target,
                            Setter setter) {
        TweenRunner& runner = Building();
        const std::uint32_t part = runner.Acquire(detail::RecordKind::Value);
        tween.template Fill<Target>(runner.Record(part), target.Id(), setter);
        AddPart(part, time);
        return *this;
    }

    template <class Owner>
    SequenceBuilder& InsertCallback(float time, Owner* owner, void (Owner::*method)()) {
        return InsertCallback(time, detail::MakeCallback(owner, method));
    }
    template <class Callable>
    SequenceBuilder& InsertCallback(float time, const EngineObject& owner, Callable callable) {
        return InsertCallback(time, detail::MakeCallback(owner, callable));
    }

    SequenceBuilder& Delay(float seconds);
    SequenceBuilder& Time(TweenTime time);
    SequenceBuilder& WriteStartAtOnce(bool write);
    SequenceBuilder& Link(const SceneObject& object, TweenLink link);
    SequenceBuilder& Link(const Component& component, TweenLink link);

    template <class Owner>
    SequenceBuilder& OnComplete(Owner* owner, void (Owner::*method)()) {
        Root().onComplete = detail::MakeCallback(owner, method);
        return *this;
    }
    template <class Callable>
    SequenceBuilder& OnComplete(const EngineObject& owner, Callable callable) {
        Root().onComplete = detail::MakeCallback(owner, callable);
        return *this;
    }

    /// Starts the sequence; raises InvalidOperationError when it was started already.
    TweenHandle Start();

private:
    SequenceBuilder& InsertCallback(float time, const detail::TweenCallback& callback);
    /// The runner, while the sequence has not been started; raises InvalidOperationError after.
    TweenRunner& Building() const;
    detail::TweenRecord& Root() const;
    void AddPart(std::uint32_t part, float time);

    std::uint32_t _index;
    std::uint64_t _serial;
    bool _started = false;
};

inline SequenceBuilder Sequence() {
    return {};
}

} // namespace engine
