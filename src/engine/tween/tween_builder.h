// Tween(from, to, seconds): builds a tween and starts it by binding it to a
// target, e.g.
//
//     co_await engine::Tween(0.f, 1.f, 0.2f).Ease(Ease::OutQuad).Bind(_light,
//     &Light::SetIntensity).Await(token);
//
// Binding starts the tween in the current world and returns its handle. The
// target is held as a Ref: the tween ends once the target is gone, and runs on
// whether or not the target's object is active. Unless switched off, the start
// value is written inside Bind, also when the tween waits out a delay.
#pragma once

#include <type_traits>

#include <engine/core/errors.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_handle.h>
#include <engine/tween/tween_runner.h>
#include <engine/tween/tween_value.h>

namespace engine {

template <class T>
class TweenBuilder {
    static_assert(TweenValue<T>, "A tween's values must be trivially copyable and at most 32 bytes");

public:
    /// Raises ArgumentNullError without an adapter.
    TweenBuilder(T from, T to, float duration, TweenAdapter<T> adapter)
        : _from(from)
        , _to(to)
        , _adapter(adapter) {
        if (!adapter) throw ArgumentNullError("adapter");
        _settings.duration = duration;
    }

    TweenBuilder& Ease(engine::Ease ease) noexcept {
        _settings.ease = ease;
        return *this;
    }
    /// Eases by the curve (read at progress 0 to 1) instead of the ease.
    TweenBuilder& Curve(engine::Curve curve) noexcept {
        _settings.curve = std::move(curve);
        return *this;
    }
    TweenBuilder& Delay(float seconds) noexcept {
        _settings.delay = seconds;
        return *this;
    }
    /// Plays `count` times (INFINITE_LOOPS: forever).
    TweenBuilder& Loops(int count, LoopType type = LoopType::Restart) noexcept {
        _settings.loops = count;
        _settings.loopType = type;
        return *this;
    }
    TweenBuilder& Time(TweenTime time) noexcept {
        _settings.time = time;
        return *this;
    }
    TweenBuilder& WriteStartAtOnce(bool write) noexcept {
        _settings.writeStartAtOnce = write;
        return *this;
    }
    /// Takes every setting, the duration included, from an authored record.
    TweenBuilder& Settings(TweenSettings settings) noexcept {
        _settings = std::move(settings);
        return *this;
    }
    const TweenSettings& Settings() const noexcept { return _settings; }

    /// Ties the tween to an object's activity in the hierarchy and its life.
    TweenBuilder& Link(const SceneObject& object, TweenLink link) noexcept {
        SetLink(object.Id(), false, link);
        return *this;
    }
    /// Ties the tween to a component's being active and enabled, and its life.
    TweenBuilder& Link(const Component& component, TweenLink link) noexcept {
        SetLink(component.Id(), true, link);
        return *this;
    }

    /// Called once when the tween completes (not when it is cancelled or its target goes).
    template <class Owner>
    TweenBuilder& OnComplete(Owner* owner, void (Owner::*method)()) {
        _onComplete = detail::MakeCallback(owner, method);
        return *this;
    }
    template <class Callable>
    TweenBuilder& OnComplete(const EngineObject& owner, Callable callable) {
        _onComplete = detail::MakeCallback(owner, callable);
        return *this;
    }

    /// Starts the tween on the target: `setter` is a member function or a field of
    /// Target, or a small callable `setter(Target&, const T&)`.
    template <class Target, class Setter>
        requires detail::TweenSetter<Setter, Target, T>
    TweenHandle Bind(const Ref<Target>& target, Setter setter) const {
        TweenRunner& runner = TweenRunner::Current();
        const std::uint32_t index = runner.Acquire(detail::RecordKind::Value);
        Fill<Target>(runner.Record(index), target.Id(), setter);
        return runner.Start(index);
    }

private:
    friend class SequenceBuilder;

    void SetLink(ObjectId object, bool isComponent, TweenLink link) noexcept {
        _link = object;
        _linkIsComponent = isComponent;
        _linkType = link;
    }

    template <class Target, class Setter>
    void Fill(detail::TweenRecord& record, ObjectId target, Setter setter) const {
        record.settings = _settings;
        record.target = target;
        record.write = &detail::WriteValue<T, Target, Setter>;
        record.from.Store(_from);
        record.to.Store(_to);
        record.adapter.Store(_adapter);
        record.setter.Store(setter);
        record.link = _link;
        record.linkIsComponent = _linkIsComponent;
        record.linkType = _linkType;
        record.onComplete = _onComplete;
    }

    T _from;
    T _to;
    TweenAdapter<T> _adapter;
    TweenSettings _settings;
    ObjectId _link;
    bool _linkIsComponent = false;
    TweenLink _linkType = TweenLink::None;
    detail::TweenCallback _onComplete;
};

/// A tween of a float, a vector or a colour along a straight line.
template <class T>
    requires detail::HasStraightLerp<T>
TweenBuilder<T> Tween(T from, T to, float duration) {
    return TweenBuilder<T>(from, to, duration, &detail::StraightLerp<T>);
}

/// A tween of any small value, evaluated by the caller's adapter.
template <class T>
TweenBuilder<T> Tween(T from, T to, float duration, std::type_identity_t<TweenAdapter<T>> adapter) {
    return TweenBuilder<T>(from, to, duration, adapter);
}

} // namespace engine
