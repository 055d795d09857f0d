// SkillTreeAnimations: the order of a node's children and the motions it plays.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <engine/tween/tween_builder.h>
#include <engine/ui/graphics/graphic.h>
#include <foundation/tween/tween_extensions.h>
#include <game/model/progression/tree_extensions.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/skill_tree_animations.h>
#include <game/progression/skill_tree/skill_view.h>

namespace game::progression {

namespace {

// Called directly and also bound as the setter of the scale tween, so each step reads z back from
// the transform instead of resetting it.
void SetLocalScaleXY(engine::SceneObject& target, const engine::Vector2& scale) {
    engine::Transform& transform = target.Transform();
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
}

// The setter of the rotation tween. The x and y angles are read on each call, so a tilt set
// elsewhere survives the motion.
void SetLocalRotationZ(engine::SceneObject& target, const float& degrees) {
    engine::Transform& transform = target.Transform();
    const engine::Vector3 euler = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({euler.x, euler.y, degrees});
}

} // namespace

// ---- Clockwise order -------------------------------------------------------------------------

float SkillTreeAnimations::GetClockwiseAngle(const model::SkillNode& parent, const model::SkillNode& child) {
    const model::Skill* from = parent.Value();
    const model::Skill* to = child.Value();
    // A node without a skill has no position to measure; it gets angle 0 and so sorts with the
    // children at the very end.
    if (!from || !to) return 0.f;
    const engine::Vector2 d = to->position - from->position;
    const float lengthSquared = glm::dot(d, d);
    // Guards the division below: positions closer than about 1e-15 count as the same point.
    if (lengthSquared < 1e-30f) return 0.f;
    // Rounding can push the ratio slightly past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(d.x / std::sqrt(lengthSquared), -1.f, 1.f);
    // acos covers only 0 to 180, so the sign of d.y picks the half. For d = (0, 2) the result
    // stays 90; for d = (0, -2) it becomes -90 and then 270.
    float degrees = std::acos(cosine) * (180.f / std::numbers::pi_v<float>);
    // The cross product of +x and d is d.y: below the parent the angle is negative.
    if (d.y < 0.f) degrees = -degrees;
    if (degrees < 0.f) degrees += 360.f;
    // A position that is not finite has no direction; a NaN would leave the sort without an order.
    return std::isnan(degrees) ? 0.f : degrees;
}

// Angles are computed once per child, before the sort. Children to the right, below, to the left
// and above have angles 0, 270, 180 and 90, so they come out as below, left, above, right: a child
// exactly on +x is last, not first.
std::vector<model::SkillNode> SkillTreeAnimations::GetChildrenClockwise(const model::SkillNode& parent) {
    std::vector<std::pair<float, model::SkillNode>> angled;
    for (const model::SkillNode child : model::TreeExtensions::Children(parent))
        angled.emplace_back(GetClockwiseAngle(parent, child), child);
    // Descending angle turns clockwise from just below +x; equal angles keep no defined order.
    std::sort(angled.begin(), angled.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<model::SkillNode> ordered;
    ordered.reserve(angled.size());
    for (const auto& [angle, child] : angled)
        ordered.push_back(child);
    return ordered;
}

// ---- Motions ---------------------------------------------------------------------------------

void SkillTreeAnimations::PrepareTransform(engine::SceneObject& target,
                                           const foundation::Vector2MotionSettings& scale,
                                           const foundation::FloatMotionSettings& rotation) {
    // Both settings are applied even if they do not move, so a motion that is skipped afterwards
    // still leaves the target at its first value.
    SetLocalScaleXY(target, scale.FirstValue());
    SetLocalRotationZ(target, rotation.FirstValue());
}

void SkillTreeAnimations::PrepareSkillMotion(SkillView& view, const foundation::Vector2MotionSettings& scale,
                                             const foundation::FloatMotionSettings& rotation) {
    view.PrepareMotionTarget(scale.FirstValue(), rotation.FirstValue());
}

void SkillTreeAnimations::SetArrowAlpha(engine::Graphic& graphic, float alpha) {
    foundation::TweenExtensions::SetAlpha(alpha, graphic);
}

// Writes the start pose at once, then starts the two motions side by side. Neither is awaited, so
// the caller goes on while the target is still moving.
void SkillTreeAnimations::PlayScaleAndRotation(engine::SceneObject& target,
                                               const foundation::Vector2MotionSettings& scale,
                                               const foundation::FloatMotionSettings& rotation) {
    PrepareTransform(target, scale, rotation);
    PlayScaleMotion(&target, scale);
    PlayRotationMotion(&target, rotation);
}

void SkillTreeAnimations::PlayScaleMotion(engine::SceneObject* target,
                                          const foundation::Vector2MotionSettings& scale) {
    // Accepts null because the panel may be missing. Settings that do not move leave the scale as
    // it is, without a tween.
    if (!target || !scale.Moves()) return;
    const engine::TweenHandle motion = scale.ToTween()
                                           .Time(engine::TweenTime::Real)
                                           .Bind(engine::Ref<engine::SceneObject>(*target), &SetLocalScaleXY);
    // Only the scale is passed as an end value, so a cancelled pulse does not touch the rotation,
    // which may belong to another motion.
    FollowMotion(motion, *target, scale.endValue, std::nullopt, AnimationSessionToken()).Forget();
}

void SkillTreeAnimations::PlayRotationMotion(engine::SceneObject* target,
                                             const foundation::FloatMotionSettings& rotation) {
    if (!target || !rotation.Moves()) return;
    const engine::TweenHandle motion =
        rotation.ToTween()
            .Time(engine::TweenTime::Real)
            .Bind(engine::Ref<engine::SceneObject>(*target), &SetLocalRotationZ);
    // The mirror case: no end scale, so cancelling the rotation leaves the scale to its own
    // motion.
    FollowMotion(motion, *target, std::nullopt, rotation.endValue, AnimationSessionToken()).Forget();
}

// A coroutine that outlives its caller's frame, so the target comes as a Ref and is looked up
// again after the wait.
engine::Task<> SkillTreeAnimations::FollowMotion(engine::TweenHandle motion,
                                                 engine::Ref<engine::SceneObject> target,
                                                 std::optional<engine::Vector2> endScale,
                                                 std::optional<float> endRotation,
                                                 engine::CancellationToken token) {
    try {
        co_await motion.Await(token);
    } catch (const engine::OperationCanceledError&) {
        // Closing the screen ends a pop in its final look rather than where it stood.
        if (engine::SceneObject* object = target.TryGet()) {
            // Just the property this motion drives has a value here; the other optional is empty.
            if (endScale) SetLocalScaleXY(*object, *endScale);
            if (endRotation) SetLocalRotationZ(*object, *endRotation);
        }
        // The cancellation still reaches the task, so it does not end as if the motion had
        // completed.
        throw;
    }
}

// Takes a slot in _arrowFills, lets the tween write through it and frees it on completion or on an
// exception. The arguments are copies because the coroutine is suspended while the tween runs.
engine::Task<> SkillTreeAnimations::PlayArrowFill(engine::Ref<ParentArrow> connection,
                                                  foundation::FloatMotionSettings fill,
                                                  engine::Color unfilledColor, engine::Color filledColor,
                                                  float alpha, bool keepUnfilledVisible,
                                                  engine::CancellationToken token) {
    // Leaves before a slot is taken, so there is nothing to free.
    if (!connection.TryGet()) co_return;
    if (!keepUnfilledVisible) unfilledColor.a = 0.f;
    // Reuses the first finished slot. With slots 0 and 1 running and 0 ending, the next fill gets
    // 0; the vector grows only when all slots are busy.
    const auto free = std::find_if(_arrowFills.begin(), _arrowFills.end(),
                                   [](const ArrowFill& running) { return !running.running; });
    const auto slot = static_cast<std::uint32_t>(free != _arrowFills.end()
                                                     ? free - _arrowFills.begin()
                                                     : static_cast<std::ptrdiff_t>(_arrowFills.size()));
    if (slot == _arrowFills.size()) _arrowFills.emplace_back();
    // The slot must be marked running before the first step, since StepArrowFill ignores a slot
    // that is not.
    _arrowFills[slot] = {connection, unfilledColor, filledColor, alpha, true};
    // Every value sets the colours at that fill and the alpha again, whatever changed them between
    // two steps.
    StepArrowFill(slot, fill.FirstValue());
    // Captures the index and not a pointer or reference to the entry: another fill may start
    // meanwhile and reallocate the vector.
    const auto step = [slot](SkillTreeAnimations& self, const float& value) {
        self.StepArrowFill(slot, value);
    };
    const engine::TweenHandle motion =
        fill.ToTween().Time(engine::TweenTime::Real).Bind(engine::Ref<SkillTreeAnimations>(this), step);
    try {
        co_await motion.Await(token);
    } catch (...) {
        // The tween is stopped before the slot is freed. In the other order a late step could
        // write into the fill that takes the slot next.
        motion.Cancel();
        _arrowFills[slot].running = false;
        throw;
    }
    // Indexed afresh after the wait for the same reason: the vector may have moved.
    _arrowFills[slot].running = false;
}

void SkillTreeAnimations::StepArrowFill(std::uint32_t slot, float fillAmount) {
    // Drops a step for a fill that has already ended.
    if (slot >= _arrowFills.size() || !_arrowFills[slot].running) return;
    const ArrowFill& running = _arrowFills[slot];
    ParentArrow* arrow = running.connection.TryGet();
    // The connection can disappear during the fill; the steps then do nothing, and the slot is
    // still freed when the tween ends.
    if (!arrow) return;
    arrow->SetFillColors(running.unfilledColor, running.filledColor, fillAmount);
    SetArrowAlpha(*arrow, running.alpha);
}

} // namespace game::progression
