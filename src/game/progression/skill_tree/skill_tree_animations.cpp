/*
 * Turns a purchase into pops and, at a skill's first level, into a chain of coroutines that unlock
 * the children and reveal the previews behind them. Two sets record which nodes are held back:
 * staging adds a node, and finalizing removes it and lifts its hold. Each sequence carries a
 * clean-up that finalizes what it still holds on exit. Waits use the token of a session that opens
 * on enable and is cancelled on disable, after the purchase listener is removed. Views and
 * connections are looked up by node index again after each wait.
 */
#include <algorithm>
#include <exception>
#include <utility>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/tasks/waits.h>
#include <foundation/containers/span_extensions.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/model/progression/purchase_skill.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/skill_tree_animations.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>

namespace game::progression {

namespace {

// A linear search, which suits sets of a few nodes and leaves their order alone.
bool Contains(const std::vector<model::SkillNode>& set, const model::SkillNode& node) {
    return std::find(set.begin(), set.end(), node) != set.end();
}

/// Adds the node unless it is in the set already; true when it was added.
bool TryAdd(std::vector<model::SkillNode>& set, const model::SkillNode& node) {
    if (Contains(set, node)) return false;
    set.push_back(node);
    return true;
}

// Erasing a node that is not in the set does nothing, so callers need not check first.
void Erase(std::vector<model::SkillNode>& set, const model::SkillNode& node) {
    std::erase(set, node);
}

// Keeps the colour channels, so a fade from this to the full colour changes only the alpha.
engine::Color Transparent(engine::Color color) {
    color.a = 0.f;
    return color;
}

/// Runs a sequence's clean-up however the sequence ends, its frame's destruction included.
template <class CleanUp>
class OnExit {
public:
    // The owner is held by reference and used for logging, so it must outlive the sequence's
    // frame.
    OnExit(const engine::Component& owner, CleanUp cleanUp)
        : _owner(owner)
        , _cleanUp(std::move(cleanUp)) {}
    // A copy would run the clean-up twice.
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() {
        // An exception leaving a destructor would terminate the program, so it is logged here
        // instead.
        try {
            _cleanUp();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), &_owner);
        }
    }

private:
    const engine::Component& _owner;
    CleanUp _cleanUp;
};

} // namespace

void SkillTreeAnimations::Describe(engine::Schema<SkillTreeAnimations>& schema) {
    schema.Field("_skillTree", &SkillTreeAnimations::_skillTree);
    schema.Field("_parent", &SkillTreeAnimations::_parent);
    schema.Field("_parentMotion", &SkillTreeAnimations::_parentMotion);
    schema.Field("_skillPurchaseMotion", &SkillTreeAnimations::_skillPurchaseMotion);
    schema.Field("_childrenAppearMotion", &SkillTreeAnimations::_childrenAppearMotion);
    schema.Field("_skillPurchaseRotationMotion", &SkillTreeAnimations::_skillPurchaseRotationMotion);
    schema.Field("_childrenAppearRotationMotion", &SkillTreeAnimations::_childrenAppearRotationMotion);
    schema.Field("_arrowAppearAnimation", &SkillTreeAnimations::_arrowAppearAnimation);
    schema.Field("_lockedChildArrowRevealAnimation", &SkillTreeAnimations::_lockedChildArrowRevealAnimation);
    // The alpha is bounded to 0..1 and the three times below to 0 and up. The sequences wait only
    // when their delay is above 0, so a negative interval would start all the children at once.
    schema.Field("_previewArrowAlpha", &SkillTreeAnimations::_previewArrowAlpha).AtLeast(0.f).AtMost(1.f);
    schema.Field("_childUnlockStartInterval", &SkillTreeAnimations::_childUnlockStartInterval).AtLeast(0.f);
    schema.Field("_lockedChildRevealStartInterval", &SkillTreeAnimations::_lockedChildRevealStartInterval)
        .AtLeast(0.f);
    schema.Field("_lockedChildRevealStartDelay", &SkillTreeAnimations::_lockedChildRevealStartDelay)
        .AtLeast(0.f);
}

// ---- Life ------------------------------------------------------------------------------------

void SkillTreeAnimations::OnCreate() {
    // Caches the panel's scale before any pulse has changed it. The flag keeps OnDisable from
    // writing the default scale when there was no panel at creation.
    if (const engine::SceneObject* parent = _parent.TryGet()) {
        _parentBaseScale = parent->Transform().LocalScale();
        _hasCachedParentScale = true;
    }
}

// The session is opened before the listener is added, so the first purchase already finds a token
// that closing will cancel.
void SkillTreeAnimations::OnEnable() {
    ResetAnimationSession();
    model::PurchaseSkill::OnSkillPurchased.Add(this, &SkillTreeAnimations::SkillPurchased);
    ApplyArrowPreviewState();
}

void SkillTreeAnimations::OnDisable() {
    // Removed first, so that no purchase can start a new sequence while the old ones are being
    // wound up.
    model::PurchaseSkill::OnSkillPurchased.Remove(this, &SkillTreeAnimations::SkillPurchased);
    // The sequences' clean-ups run inside this call and snap the nodes they hold.
    CancelAnimationSession();
    // Catches whatever is still staged after the clean-ups; normally the sets are already empty.
    ClearStagedState();
    // Comes after the cancellation, because a cancelled pulse puts the panel at the motion's end
    // value, which need not be its resting scale.
    if (engine::SceneObject* parent = _parent.TryGet(); parent && _hasCachedParentScale)
        parent->Transform().SetLocalScale(_parentBaseScale);
}

// Without a session, work is tied to the component's life instead, so a token is available before
// enabling and after disabling too.
engine::CancellationToken SkillTreeAnimations::AnimationSessionToken() {
    return _animationSessionCts ? _animationSessionCts->Token() : DestructionToken();
}

// Cancels the old session before a new source goes into the same member, so sequences of the
// earlier session cannot run on into this one.
void SkillTreeAnimations::ResetAnimationSession() {
    CancelAnimationSession();
    static_cast<void>(foundation::GetCancellationTokenSource(*this, _animationSessionCts));
}

void SkillTreeAnimations::CancelAnimationSession() {
    // The source is cancelled while it still exists and dropped afterwards; dropping alone would
    // not signal the waits.
    foundation::TryCancel(_animationSessionCts);
    _animationSessionCts.reset();
}

// ---- Lookups ---------------------------------------------------------------------------------

SkillView* SkillTreeAnimations::ViewReference(std::int32_t index) const {
    const SkillTree* screen = _skillTree.TryGet();
    SkillView* view = nullptr;
    if (screen) foundation::SpanExtensions::TryGetElement(screen->SkillViews(), index, view);
    return view;
}

// For starting something visible. Releasing a hold goes through ViewReference instead, since the
// nodes may be inactive by then.
SkillView* SkillTreeAnimations::LiveView(std::int32_t index) const {
    SkillView* view = ViewReference(index);
    return view && view->Object().ActiveInHierarchy() ? view : nullptr;
}

ParentArrow* SkillTreeAnimations::ArrowReference(std::int32_t index) const {
    const SkillTree* screen = _skillTree.TryGet();
    ParentArrow* arrow = nullptr;
    if (screen) foundation::SpanExtensions::TryGetElement(screen->ArrowViews(), index, arrow);
    return arrow;
}

ParentArrow* SkillTreeAnimations::LiveArrow(std::int32_t index) const {
    ParentArrow* arrow = ArrowReference(index);
    return arrow && arrow->Object().ActiveInHierarchy() ? arrow : nullptr;
}

// ---- A purchase ------------------------------------------------------------------------------

void SkillTreeAnimations::SkillPurchased(const model::PurchaseSkill::Event& purchase) {
    SkillView* view = LiveView(purchase.skill.index);
    // A purchase in another tree has no node here.
    if (!view || view->View().skillNode != purchase.skill) return;
    view->PlayPurchaseFeedback();
    PlayScaleAndRotation(view->MotionTarget(), _skillPurchaseMotion, _skillPurchaseRotationMotion);
    // The panel gets no start pose first; the tween alone drives its scale.
    PlayScaleMotion(_parent.TryGet(), _parentMotion);
    // Only the first level of a skill unlocks its children.
    if (purchase.oldLevel != 0) return;

    const std::vector<model::SkillNode> ordered = GetChildrenClockwise(purchase.skill);
    // The whole branch is staged before any sequence starts. With an interval of 0.08, three
    // children start at 0, 0.08 and 0.16 seconds, and the last one must stay held until its turn.
    StagePurchasedBranch(ordered);
    for (std::size_t i = 0; i < ordered.size(); ++i)
        RunUnlockedChildSequence(ordered[i], _childUnlockStartInterval * static_cast<float>(i)).Forget();
}

void SkillTreeAnimations::StagePurchasedBranch(const std::vector<model::SkillNode>& ordered) {
    for (const model::SkillNode& child : ordered) {
        StageUnlockedChild(child);
        StageLockedDescendants(child);
    }
}

void SkillTreeAnimations::StageUnlockedChild(const model::SkillNode& child) {
    // A child that is already held keeps its state; staging it again would restart its
    // connection's colours in the middle of a fill.
    if (!TryAdd(_stagedUnlockedChildren, child)) return;
    SkillView* view = ViewReference(child.index);
    // The node stays in the set even without a view; the clean-up of its sequence takes it out.
    if (!view) return;
    view->SetUnlockAnimationLocked(true);
    if (ParentArrow* arrow = ArrowReference(child.index)) {
        arrow->BeginUnlockFill(view->LockedConnectionColor(), view->UnlockedConnectionColor());
        SetArrowAlpha(*arrow, 1.f);
    }
}

void SkillTreeAnimations::StageLockedDescendants(const model::SkillNode& child) {
    for (const model::SkillNode& grandChild : GetChildrenClockwise(child)) {
        SkillView* view = ViewReference(grandChild.index);
        // The order of the tests matters: TryAdd comes last, so a node that is no preview never
        // enters the set.
        if (!view || !view->IsPreviewOnly() || !TryAdd(_stagedLockedReveals, grandChild)) continue;
        view->SetRevealPending(true);
        // The start pose is set now, so the node does not show at full size before its pop.
        PrepareSkillMotion(*view, _childrenAppearMotion, _childrenAppearRotationMotion);
        if (ParentArrow* arrow = ArrowReference(grandChild.index)) {
            const engine::Color locked = view->LockedConnectionColor();
            // Staged invisible twice over, by the transparent unfilled colour and by alpha 0,
            // until the reveal starts.
            arrow->BeginUnlockFill(Transparent(locked), locked);
            SetArrowAlpha(*arrow, 0.f);
        }
    }
}

// ---- Sequences -------------------------------------------------------------------------------

engine::Task<> SkillTreeAnimations::RunUnlockedChildSequence(model::SkillNode child, float delay) {
    // Declared before the clean-up, which reads it by reference: locals are destroyed in reverse
    // order, so the flag is still there.
    bool previewsStarted = false;
    const OnExit cleanUp(*this, [this, child, &previewsStarted] {
        // Membership tells whether the child was released normally. Once it was, snapping here
        // would cut off its pop.
        if (Contains(_stagedUnlockedChildren, child)) FinalizeUnlockedChild(child, true);
        // If the reveals never started, no other sequence would release the previews behind this
        // child.
        if (!previewsStarted) FinalizeLockedRevealChildren(child, true);
    });
    // Taken once, before the first wait, so the sequence stays with the session it started in.
    const engine::CancellationToken token = AnimationSessionToken();
    if (delay > 0.f) co_await engine::Delay(delay, engine::ResumePoint::Update, token);

    const SkillView* view = LiveView(child.index);
    ParentArrow* arrow = LiveArrow(child.index);
    // The clean-up then snaps the child and its previews to their final look.
    if (!view || !arrow) co_return;
    const engine::Color locked = view->LockedConnectionColor();
    const engine::Color unlocked = view->UnlockedConnectionColor();
    SetArrowAlpha(*arrow, 1.f);
    arrow->BeginUnlockFill(locked, unlocked);
    co_await PlayArrowFill(*arrow, _arrowAppearAnimation, locked, unlocked, 1.f, true, token);

    // The view is fetched again because the node may have been hidden or removed during the fill.
    SkillView* shown = LiveView(child.index);
    if (!shown) co_return;
    // The start pose comes before the hold is lifted, so the child is not shown at rest for a
    // moment before it pops.
    PrepareSkillMotion(*shown, _childrenAppearMotion, _childrenAppearRotationMotion);
    // Passes false because the pop follows; a snap would reset the pose just prepared.
    FinalizeUnlockedChild(child, false);
    shown->PlayRevealFeedback();
    PlayScaleAndRotation(shown->MotionTarget(), _childrenAppearMotion, _childrenAppearRotationMotion);

    // Set before the first reveal starts: from here each reveal releases its own node, and this
    // sequence's clean-up must not snap them when it ends.
    previewsStarted = true;
    const std::vector<model::SkillNode> previews = GetChildrenClockwise(child);
    for (std::size_t j = 0; j < previews.size(); ++j) {
        // Counted from the start of the child's pop, which is not awaited. With a delay of 0 and
        // an interval of 0.05, the previews start at 0, 0.05 and 0.1 seconds.
        const float start =
            _lockedChildRevealStartDelay + _lockedChildRevealStartInterval * static_cast<float>(j);
        RunLockedChildRevealSequence(previews[j], start).Forget();
    }
}

engine::Task<> SkillTreeAnimations::RunLockedChildRevealSequence(model::SkillNode child, float delay) {
    const OnExit cleanUp(*this, [this, child] {
        // Still in the set means that the reveal did not get as far as its own release.
        if (Contains(_stagedLockedReveals, child)) FinalizeLockedReveal(child, true);
    });
    const engine::CancellationToken token = AnimationSessionToken();
    if (delay > 0.f) co_await engine::Delay(delay, engine::ResumePoint::Update, token);

    const SkillView* view = LiveView(child.index);
    ParentArrow* arrow = LiveArrow(child.index);
    // The node may have stopped being a preview during the delay. The reveal is then skipped, and
    // the clean-up gives the node its current look.
    if (!view || !view->IsPreviewOnly() || !arrow) co_return;
    const engine::Color locked = view->LockedConnectionColor();
    SetArrowAlpha(*arrow, _previewArrowAlpha);
    arrow->BeginUnlockFill(Transparent(locked), locked);
    // The faint alpha is passed on because every step of the fill writes it again.
    co_await PlayArrowFill(*arrow, _lockedChildArrowRevealAnimation, Transparent(locked), locked,
                           _previewArrowAlpha, false, token);

    SkillView* shown = LiveView(child.index);
    if (!shown) co_return;
    // Releases the node without a snap, as the pop below takes over from the start pose set during
    // staging.
    FinalizeLockedReveal(child, false);
    shown->PlayRevealFeedback();
    PlayScaleAndRotation(shown->MotionTarget(), _childrenAppearMotion, _childrenAppearRotationMotion);
}

// ---- Finishing -------------------------------------------------------------------------------

void SkillTreeAnimations::FinalizeUnlockedChild(const model::SkillNode& child, bool snapToEndState) {
    Erase(_stagedUnlockedChildren, child);
    SkillView* view = ViewReference(child.index);
    if (view) {
        view->SetUnlockAnimationLocked(false);
        if (snapToEndState) view->ResetMotionTargetPresentation();
    }
    if (ParentArrow* arrow = ArrowReference(child.index)) {
        // The colours need the view, but the alpha below does not, so a connection without a view
        // still becomes opaque.
        if (view) arrow->ApplyConnectionColors(view->LockedConnectionColor(), view->ConnectionColor());
        SetArrowAlpha(*arrow, 1.f);
    }
}

// Lifts the hold on a preview and recolours its connection. With the default alpha of 0.35, a
// buyable node ends at 1, and any other node, or one without a view, at 0.35.
void SkillTreeAnimations::FinalizeLockedReveal(const model::SkillNode& child, bool snapToEndState) {
    Erase(_stagedLockedReveals, child);
    SkillView* view = ViewReference(child.index);
    if (view) {
        view->SetRevealPending(false);
        if (snapToEndState) view->ResetMotionTargetPresentation();
    }
    if (ParentArrow* arrow = ArrowReference(child.index)) {
        if (view) arrow->ApplyConnectionColors(view->LockedConnectionColor(), view->ConnectionColor());
        // Not buyable rather than preview-only: while the screen closes its nodes are inactive,
        // and a preview's connection must stay faint for the next opening.
        SetArrowAlpha(*arrow, !view || !view->IsBuyable() ? _previewArrowAlpha : 1.f);
    }
}

void SkillTreeAnimations::FinalizeLockedRevealChildren(const model::SkillNode& parent, bool snapToEndState) {
    for (const model::SkillNode& child : GetChildrenClockwise(parent)) {
        // Skips previews that were never staged or are already released, so their poses are left
        // alone.
        if (Contains(_stagedLockedReveals, child)) FinalizeLockedReveal(child, snapToEndState);
    }
}

void SkillTreeAnimations::ClearStagedState() {
    // From copies: finishing a node takes it out of its set.
    for (const model::SkillNode& child : std::vector<model::SkillNode>(_stagedLockedReveals)) {
        if (Contains(_stagedLockedReveals, child)) FinalizeLockedReveal(child, true);
    }
    for (const model::SkillNode& child : std::vector<model::SkillNode>(_stagedUnlockedChildren)) {
        if (Contains(_stagedUnlockedChildren, child)) FinalizeUnlockedChild(child, true);
    }
}

void SkillTreeAnimations::ApplyArrowPreviewState() {
    const SkillTree* screen = _skillTree.TryGet();
    if (!screen) return;
    for (std::size_t i = 0; i < screen->SkillViews().size(); ++i) {
        const SkillView* view = screen->SkillViews()[i].TryGet();
        if (!view || !view->Object().ActiveInHierarchy()) continue;
        const model::SkillNode node = view->View().skillNode;
        // A root has no parent and so no connection to colour.
        if (!node.IsValid() || !node.Parent().IsValid()) continue;
        // Views and connections share the node index, so the position in the view list also finds
        // the connection.
        ParentArrow* arrow = LiveArrow(static_cast<std::int32_t>(i));
        if (!arrow) continue;
        // A connection in the middle of an animation keeps its own colours; only its alpha is set
        // here.
        if (!arrow->VisualStateOverridden())
            arrow->ApplyConnectionColors(view->LockedConnectionColor(), view->ConnectionColor());
        SetArrowAlpha(*arrow, view->IsPreviewOnly() ? _previewArrowAlpha : 1.f);
    }
}

} // namespace game::progression
