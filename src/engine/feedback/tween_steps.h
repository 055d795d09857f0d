// The steps that tween one value of their target over time, on the player's
// clock:
//
//   ScaleStep    an object's local scale (a 3-vector)
//   MoveStep     an object's local position (a 3-vector)
//   RotateStep   an object's local turn about z, in degrees
//   TintStep     a sprite renderer's colour
//   OpacityStep  a sprite renderer's alpha, keeping its red, green and blue
//
//   - ScaleStep: { target: Body, from: [1, 1, 1], to: [1.3, 0.8, 1], duration: 0.2,
//                  ease: OutQuad, loops: 2, loopType: PingPong }
//
// Without a `target` a step works on the player's own object (for tint and
// opacity, its first sprite renderer); a target that is gone is skipped.
// Without `from` a tween starts from the value the target has when the step
// starts. The initial value, the one RestoreInitialValues writes back, is read
// when the player initialises.
//
// Code that chooses a sprite renderer for a player's steps finds them as
// SpriteRendererSteps, sets their renderer, then asks the player to read its
// initial values again.
#pragma once

#include <optional>
#include <utility>

#include <engine/feedback/feedback_player.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>

namespace engine {

/// Self gives `static Value Read(const Target&)`, `static void Write(Target&, const Value&)` and
/// `static Target* Own(FeedbackPlayer&)`, the target of a step that names none.
template <class Self, class Target, class Value>
class TweenStep : public FeedbackStepOf<Self> {
public:
    Ref<Target> target;
    std::optional<Value> from;
    Value to{};
    float duration = 0.f; ///< Seconds of one loop.
    engine::Ease ease = engine::Ease::Linear;
    engine::Curve curve; ///< Eases instead of `ease` when it has keys.
    int loops = 1;       ///< Any negative count loops forever.
    LoopType loopType = LoopType::Restart;

    float Duration() const override {
        return static_cast<float>(detail::TotalDuration(detail::Sanitized(Settings(FeedbackTime::Scaled))));
    }

protected:
    static void DescribeTween(Schema<Self>& schema) {
        FeedbackStep::DescribeStep(schema);
        schema.Field("target", &TweenStep::target);
        schema.Field("from", &TweenStep::from);
        schema.Field("to", &TweenStep::to);
        schema.Field("duration", &TweenStep::duration).AtLeast(0.f);
        schema.Field("ease", &TweenStep::ease);
        schema.Field("curve", &TweenStep::curve);
        schema.Field("loops", &TweenStep::loops);
        schema.Field("loopType", &TweenStep::loopType);
    }

    void OnInitialize(FeedbackPlayer& player) override {
        Target* resolved = Resolve(player);
        _initial.value = resolved ? std::optional<Value>(Self::Read(*resolved)) : std::nullopt;
    }

    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override {
        Target* resolved = Resolve(player);
        if (!resolved) return;
        Value start = from ? *from : Self::Read(*resolved);
        Value end = to;
        if (play.reversed) std::swap(start, end);
        _tween.value =
            Builder(start, end).Settings(Settings(play.time)).Bind(Ref<Target>(resolved), &Self::Write);
    }

    void OnStop(FeedbackPlayer& /*player*/) override { _tween.value.Cancel(); }

    void OnRestore(FeedbackPlayer& player) override {
        Target* resolved = Resolve(player);
        if (resolved && _initial.value) Self::Write(*resolved, *_initial.value);
    }

private:
    TweenSettings Settings(FeedbackTime time) const {
        TweenSettings settings;
        settings.duration = duration;
        settings.ease = ease;
        settings.curve = curve;
        settings.loops = loops;
        settings.loopType = loopType;
        settings.time = time == FeedbackTime::Real ? TweenTime::Real : TweenTime::Scaled;
        return settings;
    }

    TweenBuilder<Value> Builder(const Value& start, const Value& end) const {
        return Tween(start, end, duration);
    }

    Target* Resolve(FeedbackPlayer& player) const {
        return target.IsUnset() ? Self::Own(player) : target.TryGet();
    }

    Transient<TweenHandle> _tween;
    Transient<std::optional<Value>> _initial;
};

/// A step that works on a sprite renderer (TintStep, OpacityStep).
class SpriteRendererStep {
public:
    /// The step's renderer; unset: the player's own.
    virtual Ref<SpriteRenderer>& Renderer() noexcept = 0;

protected:
    ~SpriteRendererStep() = default;
};

class ScaleStep final : public TweenStep<ScaleStep, SceneObject, Vector3> {
public:
    static void Describe(Schema<ScaleStep>& schema) { DescribeTween(schema); }
    static Vector3 Read(const SceneObject& object) { return object.Transform().LocalScale(); }
    static void Write(SceneObject& object, const Vector3& scale) { object.Transform().SetLocalScale(scale); }
    static SceneObject* Own(FeedbackPlayer& player) { return &player.Object(); }
};

class MoveStep final : public TweenStep<MoveStep, SceneObject, Vector3> {
public:
    static void Describe(Schema<MoveStep>& schema) { DescribeTween(schema); }
    static Vector3 Read(const SceneObject& object) { return object.Transform().LocalPosition(); }
    static void Write(SceneObject& object, const Vector3& position) {
        object.Transform().SetLocalPosition(position);
    }
    static SceneObject* Own(FeedbackPlayer& player) { return &player.Object(); }
};

class RotateStep final : public TweenStep<RotateStep, SceneObject, float> {
public:
    static void Describe(Schema<RotateStep>& schema) { DescribeTween(schema); }
    static float Read(const SceneObject& object) { return object.Transform().LocalEulerAngles().z; }
    static void Write(SceneObject& object, const float& degrees);
    static SceneObject* Own(FeedbackPlayer& player) { return &player.Object(); }
};

class TintStep final : public TweenStep<TintStep, SpriteRenderer, Color>, public SpriteRendererStep {
public:
    static void Describe(Schema<TintStep>& schema) { DescribeTween(schema); }
    Ref<SpriteRenderer>& Renderer() noexcept override { return target; }
    static Color Read(const SpriteRenderer& renderer) { return renderer.GetColor(); }
    static void Write(SpriteRenderer& renderer, const Color& color) { renderer.SetColor(color); }
    static SpriteRenderer* Own(FeedbackPlayer& player) { return player.GetComponent<SpriteRenderer>(); }
};

class OpacityStep final : public TweenStep<OpacityStep, SpriteRenderer, float>, public SpriteRendererStep {
public:
    static void Describe(Schema<OpacityStep>& schema) { DescribeTween(schema); }
    Ref<SpriteRenderer>& Renderer() noexcept override { return target; }
    static float Read(const SpriteRenderer& renderer) { return renderer.GetColor().a; }
    static void Write(SpriteRenderer& renderer, const float& alpha);
    static SpriteRenderer* Own(FeedbackPlayer& player) { return player.GetComponent<SpriteRenderer>(); }
};

} // namespace engine
