/*
 * Runs the shared life of a popup: it drifts, pops, then fades and shrinks, and finally gives
 * itself back through the virtual ReleaseNumber. OnCreate collects the graphics that SetAlpha
 * later fades, and the Animate overloads lead to one coroutine that is started without being
 * waited for. The popup must be active and in position before Animate is called, since the drift
 * starts from wherever it stands.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/graphics/text.h>
#include <game/ui/numbers/floating_number.h>

namespace game::ui {

void SetWorldXY(engine::SceneObject& target, const engine::Vector2& position) {
    engine::Transform& transform = target.Transform();
    const engine::Vector3 now = transform.Position();
    transform.SetPosition({position.x, position.y, now.z});
}

void SetLocalScaleXY(engine::SceneObject& target, const engine::Vector2& scale) {
    engine::Transform& transform = target.Transform();
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
}

const FloatingNumberAnimationConfig::Animation& FloatingNumber::Animation() const {
    // Static, so the returned reference stays valid after the call when there is no config.
    static const FloatingNumberAnimationConfig::Animation defaults;
    if (const FloatingNumberAnimationConfig* config = _config.TryGet()) return config->Anim();
    return defaults;
}

void FloatingNumber::OnCreate() {
    std::vector<engine::Graphic*> found;
    Object().GetComponentsInChildren(found, engine::Include::Inactive);
    // Gathered only once: a graphic added to the popup later is not faded.
    _graphics.assign(found.begin(), found.end());
}

void FloatingNumber::SetAlpha(float alpha) {
    for (const engine::Ref<engine::Graphic>& graphic : _graphics) {
        if (engine::Graphic* target = graphic.TryGet()) {
            engine::Color color = target->GetColor();
            // The alpha is replaced, not multiplied, so a graphic authored at 0.5 becomes fully
            // opaque when the animation starts.
            color.a = alpha;
            target->SetColor(color);
        }
    }
}

void FloatingNumber::Animate(float scale, float halfDuration) {
    AnimateRoutine(scale, halfDuration, DestructionToken()).Forget();
}

void FloatingNumber::AnimateWithMultipliers(float scaleMultiplier, float durationMultiplier) {
    const FloatingNumberAnimationConfig::Animation& animation = Animation();
    // Multipliers of 1.45 and 1.15 on a maximumScale of 1.3 and a duration of 0.8 s give a peak of
    // 1.885 and halves of 0.46 s.
    Animate(std::max(0.f, scaleMultiplier) * animation.maximumScale,
            std::max(0.f, durationMultiplier) * animation.duration * 0.5f);
}

engine::Task<> FloatingNumber::AnimateRoutine(float scale, float halfDuration,
                                              engine::CancellationToken token) {
    // Copied so that the second half does not depend on the config still being there after the
    // wait.
    const FloatingNumberAnimationConfig::Animation animation = Animation();
    const engine::Ref<engine::SceneObject> self(Object());
    SetAlpha(1.f);

    const engine::Vector3 start = Transform().Position();
    const float offsetX = engine::Random::Range(animation.movement.min.x, animation.movement.max.x);
    const float offsetY = engine::Random::Range(animation.movement.min.y, animation.movement.max.y);
    const engine::Vector2 from{start.x, start.y};
    const engine::TweenHandle drift =
        engine::Tween(from, from + engine::Vector2{offsetX, offsetY}, halfDuration)
            .Ease(animation.movementEase)
            .Loops(2, engine::LoopType::PingPong)
            .Bind(self, &SetWorldXY);
    const engine::Vector2 peak{scale, scale};
    // Starting from an explicit 1 also undoes the zero scale that a reused popup kept from its
    // last shrink.
    const engine::TweenHandle pop = engine::Tween(engine::Vector2{1.f, 1.f}, peak, halfDuration)
                                        .Ease(animation.scaleUpEase)
                                        .Bind(self, &SetLocalScaleXY);
    co_await pop.Await(token);

    const engine::TweenHandle fade = engine::Tween(1.f, 0.f, halfDuration)
                                         .Ease(animation.fadeEase)
                                         .Bind(engine::Ref<FloatingNumber>(this), &FloatingNumber::SetAlpha);
    const engine::TweenHandle shrink = engine::Tween(peak, engine::Vector2{0.f, 0.f}, halfDuration)
                                           .Ease(animation.scaleDownEase)
                                           .Bind(self, &SetLocalScaleXY);
    // The release waits for all three, because a tween that outlived it would disturb the popup's
    // next use.
    co_await shrink.Await(token);
    co_await drift.Await(token);
    co_await fade.Await(token);
    ReleaseNumber();
}

} // namespace game::ui
