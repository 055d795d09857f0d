// SkillTreeAnimations: what the skill tree screen plays when a skill is bought.
// Every purchase pops the bought node and pulses the panel. The first level of
// a skill also unlocks its children one after another, clockwise: each
// connection fills from the parent to the child, then the child pops in; after
// that pop the child's own children are revealed as locked previews (their
// connections fade in faintly and they pop in).
//
// A node that waits for its turn is staged (held locked, or hidden until its
// reveal) so that the screen's own refresh does not show it early. Closing the
// screen, or a sequence cut short, snaps every staged node to its final look.
//
// Motions (pops, pulses, fills) run on real time; the delays between staged
// starts wait on scaled game time, so a paused game holds them. The screen's
// component must be enabled first: staging the previews needs the screen's
// purchase listener to have shown them already.
#pragma once

#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/tween_handle.h>
#include <foundation/tween/motion_settings.h>
#include <game/model/progression/skill.h>

namespace engine {
class Graphic;
template <class T>
class Schema;
} // namespace engine

namespace game::model::PurchaseSkill {
struct Event;
}

namespace game::progression {

class ParentArrow;
class SkillTree;
class SkillView;

class SkillTreeAnimations final : public engine::Component {
public:
    static void Describe(engine::Schema<SkillTreeAnimations>& schema);

    /// Colours every live connection that no animation holds, and gives every live connection its
    /// alpha: faint into a locked preview, full otherwise.
    void ApplyArrowPreviewState();

    /// The parent's children in clockwise order, starting just below +x (descending angle);
    /// children at exactly the same angle keep no defined order.
    static std::vector<model::SkillNode> GetChildrenClockwise(const model::SkillNode& parent);
    /// Degrees counter-clockwise from +x to the child's authored position seen from the parent's
    /// (y up), in [0, 360); 0 when the two positions coincide.
    static float GetClockwiseAngle(const model::SkillNode& parent, const model::SkillNode& child);

    /// The target's scale (x and y; z kept) and z rotation at the values the motions start from.
    static void PrepareTransform(engine::SceneObject& target, const foundation::Vector2MotionSettings& scale,
                                 const foundation::FloatMotionSettings& rotation);
    /// The same for a node's animated part, through the node so that it can restore its look.
    static void PrepareSkillMotion(SkillView& view, const foundation::Vector2MotionSettings& scale,
                                   const foundation::FloatMotionSettings& rotation);
    /// Keeps the graphic's colour and replaces its alpha.
    static void SetArrowAlpha(engine::Graphic& graphic, float alpha);

    /// The nodes held for their unlock, and the previews held for their reveal, in staging order.
    const std::vector<model::SkillNode>& StagedUnlockedChildren() const noexcept {
        return _stagedUnlockedChildren;
    }
    const std::vector<model::SkillNode>& StagedLockedReveals() const noexcept { return _stagedLockedReveals; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SkillPurchased(const model::PurchaseSkill::Event& purchase);

    // Staging: each node once, however many purchases ask.
    void StagePurchasedBranch(const std::vector<model::SkillNode>& ordered);
    void StageUnlockedChild(const model::SkillNode& child);
    void StageLockedDescendants(const model::SkillNode& child);

    // Sequences, started without awaiting; each snaps what it still holds when it ends.
    engine::Task<> RunUnlockedChildSequence(model::SkillNode child, float delay);
    engine::Task<> RunLockedChildRevealSequence(model::SkillNode child, float delay);

    void FinalizeUnlockedChild(const model::SkillNode& child, bool snapToEndState);
    void FinalizeLockedReveal(const model::SkillNode& child, bool snapToEndState);
    void FinalizeLockedRevealChildren(const model::SkillNode& parent, bool snapToEndState);
    void ClearStagedState();

    void PlayScaleAndRotation(engine::SceneObject& target, const foundation::Vector2MotionSettings& scale,
                              const foundation::FloatMotionSettings& rotation);
    void PlayScaleMotion(engine::SceneObject* target, const foundation::Vector2MotionSettings& scale);
    void PlayRotationMotion(engine::SceneObject* target, const foundation::FloatMotionSettings& rotation);
    /// Fills the connection from its first to its last fill value in the two colours at the alpha;
    /// the unfilled colour is transparent unless `keepUnfilledVisible`.
    engine::Task<> PlayArrowFill(engine::Ref<ParentArrow> connection, foundation::FloatMotionSettings fill,
                                 engine::Color unfilledColor, engine::Color filledColor, float alpha,
                                 bool keepUnfilledVisible, engine::CancellationToken token);
    /// Waits for a motion of the target so that the session's cancellation stops it; a cancelled
    /// motion leaves the target at its end value.
    engine::Task<> FollowMotion(engine::TweenHandle motion, engine::Ref<engine::SceneObject> target,
                                std::optional<engine::Vector2> endScale, std::optional<float> endRotation,
                                engine::CancellationToken token);

    /// Writes one value of the fill in `slot`: its colours at that fill, and its alpha again.
    void StepArrowFill(std::uint32_t slot, float fillAmount);

    engine::CancellationToken AnimationSessionToken();
    void ResetAnimationSession();
    void CancelAnimationSession();

    // The screen's views by node index: a reference exists, a live one is also active in the
    // hierarchy.
    SkillView* ViewReference(std::int32_t index) const;
    SkillView* LiveView(std::int32_t index) const;
    ParentArrow* ArrowReference(std::int32_t index) const;
    ParentArrow* LiveArrow(std::int32_t index) const;

    engine::Ref<SkillTree> _skillTree;
    engine::Ref<engine::SceneObject> _parent;
    foundation::Vector2MotionSettings _parentMotion;
    foundation::Vector2MotionSettings _skillPurchaseMotion;
    foundation::Vector2MotionSettings _childrenAppearMotion;
    foundation::FloatMotionSettings _skillPurchaseRotationMotion;
    foundation::FloatMotionSettings _childrenAppearRotationMotion;
    /// Fill fractions of the connection into an unlocked child, and into a revealed preview.
    foundation::FloatMotionSettings _arrowAppearAnimation;
    foundation::FloatMotionSettings _lockedChildArrowRevealAnimation;
    float _previewArrowAlpha = 0.35f;
    /// Seconds of scaled game time between the starts of two children's unlocks, before the first
    /// preview's reveal and between two previews' reveals.
    float _childUnlockStartInterval = 0.08f;
    float _lockedChildRevealStartInterval = 0.05f;
    float _lockedChildRevealStartDelay = 0.f;

    // Small sets, kept in staging order so that finishing them is deterministic.
    std::vector<model::SkillNode> _stagedUnlockedChildren;
    std::vector<model::SkillNode> _stagedLockedReveals;
    std::optional<engine::CancellationTokenSource> _animationSessionCts;
    /// The fills running now, by slot; a slot is free again once its fill ends.
    struct ArrowFill {
        engine::Ref<ParentArrow> connection;
        engine::Color unfilledColor;
        engine::Color filledColor;
        float alpha = 1.f;
        bool running = false;
    };
    std::vector<ArrowFill> _arrowFills;
    bool _hasCachedParentScale = false;
    engine::Vector3 _parentBaseScale{1.f};
};

} // namespace game::progression
