/*
 * Shows one skill node and turns presses on it into purchases. Binding stores the node and its
 * levels, decides whether the object is active, then refreshes the look from the purchase rules
 * and two holds that animations can set. A key summarising the drawn state lets bank changes
 * redraw only what depends on price. A touch press is remembered until the click, so that a tap
 * opens the tooltip instead of buying. Disabling clears the holds and pending input, so nothing
 * half finished survives until the next opening.
 */
#include <engine/content/schema.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/ui_particles.h>
#include <engine/ui/rect_transform.h>
#include <game/model/items/resource.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>

namespace game::progression {

namespace Rules = SkillViewExtensions;

void SkillView::Describe(engine::Schema<SkillView>& schema) {
    schema.Field("_button", &SkillView::_button);
    schema.Field("_icon", &SkillView::_icon);
    schema.Field("_iconBackground", &SkillView::_iconBackground);
    schema.Field("_iconForground", &SkillView::_iconForground);
    schema.Field("_resourceIconForground", &SkillView::_resourceIconForground);
    schema.Field("_affordableBackgroundSprite", &SkillView::_affordableBackgroundSprite);
    schema.Field("_unAffordableBackgroundSprite", &SkillView::_unAffordableBackgroundSprite);
    schema.Field("_fullyBoughtBackgroundSprite", &SkillView::_fullyBoughtBackgroundSprite);
    schema.Field("_affordableConnectionColor", &SkillView::_affordableConnectionColor);
    schema.Field("_notAffordableConnectionColor", &SkillView::_notAffordableConnectionColor);
    schema.Field("_fullyBoughtConnectionColor", &SkillView::_fullyBoughtConnectionColor);
    schema.Field("_lockedConnectionColor", &SkillView::_lockedConnectionColor);
    schema.Field("_hidden", &SkillView::_hidden);
    schema.Field("_hiddenOverlayGraphic", &SkillView::_hiddenOverlayGraphic);
    schema.Field("_costResourceIcon", &SkillView::_costResourceIcon);
    schema.Field("_resourceIconParent", &SkillView::_resourceIconParent);
    schema.Field("_scaleAbleParent", &SkillView::_scaleAbleParent);
    schema.Field("_motionParent", &SkillView::_motionParent);
    schema.Field("_flashingWhiteOverlay", &SkillView::_flashingWhiteOverlay);
    schema.Field("_idleSkillParticles", &SkillView::_idleSkillParticles);
    schema.Field("_rareSkillParticles", &SkillView::_rareSkillParticles);
    schema.Field("_revealFlashDuration", &SkillView::_revealFlashDuration).AtLeast(0.f);
    // A factor of at least 1 keeps big skills from being drawn smaller than ordinary ones.
    schema.Field("_bigSkillScaleMultiplier", &SkillView::_bigSkillScaleMultiplier).AtLeast(1.f);
    schema.Field("_failedPurchaseAudioClip", &SkillView::_failedPurchaseAudioClip);
    schema.Field("_failedPurchaseAudioGroup", &SkillView::_failedPurchaseAudioGroup);
    schema.Field("_failedPurchaseMinPitch", &SkillView::_failedPurchaseMinPitch);
    schema.Field("_failedPurchaseMaxPitch", &SkillView::_failedPurchaseMaxPitch);
    schema.Field("_failedPurchaseVolume", &SkillView::_failedPurchaseVolume).AtLeast(0.f).AtMost(1.f);
    schema.Field("_failedPurchaseSoundCooldown", &SkillView::_failedPurchaseSoundCooldown).AtLeast(0.f);
    schema.Field("_failedPurchaseShakeDuration", &SkillView::_failedPurchaseShakeDuration).AtLeast(0.f);
    schema.Field("_failedPurchaseShakeDistance", &SkillView::_failedPurchaseShakeDistance).AtLeast(0.f);
    schema.Field("_failedPurchaseShakeOscillations", &SkillView::_failedPurchaseShakeOscillations).AtLeast(1);
    schema.Field("_failedPurchaseShakeEase", &SkillView::_failedPurchaseShakeEase);
    schema.Field("_skillTree", &SkillView::_skillTree);
    schema.Operation("TryPurchase", &SkillView::TryPurchase);
}

// ---- Lifetime ---------------------------------------------------------------------------------

void SkillView::OnCreate() {
    // Authored references win; the lookups here only fill in what was left empty.
    if (!_button) _button = GetComponent<engine::Button>();
    if (!_hiddenOverlayGraphic) {
        if (const engine::SceneObject* hidden = _hidden.TryGet())
            _hiddenOverlayGraphic = hidden->GetComponent<engine::Graphic>();
    }
    // Inactive parents are included because views can be made while the screen is closed.
    if (!_skillTree) _skillTree = Object().GetComponentInParent<SkillTree>(engine::Include::Inactive);
    // A view bound before it was created has already taken its base and may be scaled up.
    const engine::RectTransform* scaled = _scaleAbleParent.TryGet();
    if (scaled && !_hasCachedBaseScale) {
        _scaleAbleParentBaseScale = scaled->Object().Transform().LocalScale();
        _hasCachedBaseScale = true;
    }
    CacheMotionTargetState();
}

void SkillView::OnEnable() {
    // Tried again for a view that had no screen above it when it was created.
    if (!_skillTree) _skillTree = Object().GetComponentInParent<SkillTree>(engine::Include::Inactive);
    // Refreshes are skipped while the view is inactive, so this one catches up with whatever
    // changed meanwhile.
    RefreshVisualState();
}

void SkillView::OnDisable() {
    // The holds are dropped here because an animation cut off by closing might not release them,
    // and the node would come back locked.
    _unlockAnimationLocked = false;
    _revealPendingHidden = false;
    _pendingPointerDownWasTouch = false;
    // Cancelled before the motion target is reset below, so that the shake cannot move it again
    // afterwards.
    _failedPurchaseShakeHandle.Cancel();
    StopLoopingParticles();
    EndFlash();
    // A pending reveal switches this object off. With the hold cleared above, it has to be
    // switched on again here.
    if (engine::RectTransform* motion = _motionParent.TryGet()) motion->Object().SetActive(true);
    ResetMotionTargetPresentation();
}

// ---- Binding and queries ----------------------------------------------------------------------

void SkillView::SetView(const SkillViewData& value) {
    // Stored before anything else: activating the object can run OnEnable, whose refresh must
    // already see the new node.
    _skillView = value;
    const model::SkillNode parent = value.skillNode.Parent();
    // Visibility looks two levels up, at parent and grandparent, which is how a node can appear as
    // a preview before it is buyable.
    const bool shown = Rules::Visible(value, parent.Parent(), parent);
    Object().SetActive(shown);
    if (!shown) return;
    if (engine::Image* icon = _icon.TryGet(); icon && BoundSkill()) icon->SetSprite(BoundSkill()->icon);
    // Called directly as well, since RefreshVisualState does nothing while the screen is closed
    // and the size would be left unset.
    ApplySkillSize();
    RefreshVisualState();
}

bool SkillView::IsBuyable() const {
    // Price is not part of this answer; callers ask about affordability and full purchase
    // separately.
    return Rules::Buyable(_skillView, _skillView.skillNode.Parent());
}

// Narrower than its name: a node that is shown but not yet buyable gives false here and true from
// IsPreviewOnly. An inactive one gives false from both.
bool SkillView::IsVisible() const {
    return Object().ActiveInHierarchy() && IsBuyable();
}

bool SkillView::IsPreviewOnly() const {
    return Object().ActiveInHierarchy() && !IsBuyable();
}

bool SkillView::IsFullyBought() const {
    return BoundSkill() && Rules::FullyBought(_skillView);
}

bool SkillView::IsRareSkill() const {
    return BoundSkill() && BoundSkill()->rareSkill;
}

bool SkillView::IsBigSkill() const {
    return BoundSkill() && BoundSkill()->bigSkill;
}

// Without a separate motion parent the view's own object is moved, so callers always get a target.
engine::SceneObject& SkillView::MotionTarget() const {
    if (const engine::RectTransform* motion = _motionParent.TryGet()) return motion->Object();
    return Object();
}

engine::Graphic* SkillView::HiddenOverlayGraphic() const {
    return _hiddenOverlayGraphic.TryGet();
}

// The order of the tests sets the precedence: a hold or a node that is not buyable hides full
// purchase, which in turn hides affordability. Passing false ignores the unlock hold but not a
// pending reveal.
ConnectionVisualState SkillView::GetConnectionState(bool includeAnimationLock) const {
    // An unbound view has no state to show: it reads as locked.
    if (!BoundSkill() || _revealPendingHidden || (includeAnimationLock && _unlockAnimationLocked) ||
        !IsBuyable())
        return ConnectionVisualState::Locked;
    if (Rules::FullyBought(_skillView)) return ConnectionVisualState::FullyBought;
    return Rules::Affordable(_skillView) ? ConnectionVisualState::Affordable
                                         : ConnectionVisualState::NotAffordable;
}

engine::Color SkillView::GetConnectionColor(bool includeAnimationLock) const {
    switch (GetConnectionState(includeAnimationLock)) {
    case ConnectionVisualState::Affordable:
        return _affordableConnectionColor;
    case ConnectionVisualState::NotAffordable:
        return _notAffordableConnectionColor;
    case ConnectionVisualState::FullyBought:
        return _fullyBoughtConnectionColor;
    case ConnectionVisualState::Locked:
        break;
    }
    return _lockedConnectionColor;
}

// Packs the connection state into the low two bits, adding 4 when affordable or 8 when fully
// bought. The extra bits are needed because the background follows the rules directly: during a
// hold the state stays locked while affordability can still change. This depends on the state
// values fitting in 0 to 3.
std::int32_t SkillView::ComputeAffordabilityKey() const {
    const auto state = static_cast<std::int32_t>(GetConnectionState(true));
    if (Rules::FullyBought(_skillView)) return state + 8;
    return Rules::Affordable(_skillView) ? state + 4 : state;
}

// ---- Look -------------------------------------------------------------------------------------

void SkillView::RefreshVisualState() {
    if (!IsActiveAndEnabled() || !BoundSkill()) return;
    const model::Skill& skill = *BoundSkill();
    // Price plays no part, so a node the player cannot afford can still be pressed and gives
    // failure feedback.
    const bool interactable = IsBuyable() && !_unlockAnimationLocked && !_revealPendingHidden;

    if (engine::Button* button = _button.TryGet()) {
        button->SetInteractable(interactable);
        engine::EventSystem* events = engine::EventSystem::Current();
        // A button that can no longer be pressed gives up the selection, or submits would keep
        // going to it.
        if (!interactable && events && events->SelectedObject() == &Object())
            events->SetSelectedObject(nullptr);
    }
    // During a pending reveal the overlay stays off too, so that nothing of the node shows early.
    if (engine::SceneObject* hidden = _hidden.TryGet())
        hidden->SetActive(!interactable && !_revealPendingHidden);
    if (engine::Image* icon = _icon.TryGet())
        icon->Object().SetActive(interactable && static_cast<bool>(skill.icon) && !_revealPendingHidden);
    ApplyBackground();
    ApplyCostBadge();
    if (engine::Image* foreground = _iconForground.TryGet())
        foreground->SetEnabled(!Rules::FullyBought(_skillView) && interactable);
    ApplySkillSize();
    UpdateLoopingParticles();
    // Recorded last, so the key describes what is now drawn and the next bank change is compared
    // with that.
    _affordabilityKey = ComputeAffordabilityKey();
}

bool SkillView::RefreshAffordability() {
    if (!IsActiveAndEnabled() || !BoundSkill()) return false;
    const std::int32_t key = ComputeAffordabilityKey();
    // The common case on a bank change: nothing visible differs, so nothing is redrawn.
    if (key == _affordabilityKey) return false;
    // Only the background and the particles depend on price; interactability, icon and badge do
    // not, and are left alone.
    ApplyBackground();
    UpdateLoopingParticles();
    const std::int32_t previous = _affordabilityKey;
    _affordabilityKey = key;
    // Tells the caller whether the arrow needs new colours. A key going from 7 to 3 has redrawn
    // the background, but its low bits are 3 both times, so the result is false.
    return (previous & 3) != (key & 3);
}

void SkillView::ApplyBackground() {
    engine::Image* background = _iconBackground.TryGet();
    if (!background) return;
    if (Rules::FullyBought(_skillView))
        background->SetSprite(_fullyBoughtBackgroundSprite);
    else
        background->SetSprite(Rules::Affordable(_skillView) ? _affordableBackgroundSprite
                                                            : _unAffordableBackgroundSprite);
}

void SkillView::ApplyCostBadge() {
    engine::RectTransform* badge = _resourceIconParent.TryGet();
    if (!badge) return;
    // The badge names the currency of the first level, whatever the level now.
    const model::Skill& skill = *BoundSkill();
    const model::Resource* resource =
        skill.costPerLevel.empty() ? nullptr : skill.costPerLevel[0].obj.TryGet();
    // Gold is the unmarked currency: a badge appears only for another resource, and only while
    // there is a level left to buy.
    const bool shown = !_revealPendingHidden && !Rules::FullyBought(_skillView) && resource &&
                       resource->Type() != model::ResourceType::Gold;
    badge->Object().SetActive(shown);
    // The sprite is set only for a shown badge, because otherwise the resource may be null.
    if (engine::Image* icon = _costResourceIcon.TryGet(); icon && shown) icon->SetSprite(resource->Icon());
}

void SkillView::ApplySkillSize() {
    engine::RectTransform* scaled = _scaleAbleParent.TryGet();
    if (!scaled) return;
    // The base must be read before the first scaling. With a base of 1 and a multiplier of 1.5,
    // reading it afterwards would give 1.5 and then 2.25.
    if (!_hasCachedBaseScale) {
        _scaleAbleParentBaseScale = scaled->Object().Transform().LocalScale();
        _hasCachedBaseScale = true;
    }
    const float factor = IsBigSkill() ? _bigSkillScaleMultiplier : 1.f;
    // Multiplies the stored base rather than the present scale, so repeated calls do not add up.
    scaled->Object().Transform().SetLocalScale(_scaleAbleParentBaseScale * factor);
}

void SkillView::UpdateLoopingParticles() {
    const ConnectionVisualState state = GetConnectionState(true);
    if (_revealPendingHidden || state == ConnectionVisualState::Locked || IsFullyBought()) {
        StopLoopingParticles();
        return;
    }
    const bool affordable = state == ConnectionVisualState::Affordable;
    if (engine::ParticleSystem* idle = _idleSkillParticles.TryGet()) {
        // Set before playing, so that the first new particles already have the right colour.
        idle->SetStartColor(affordable ? _affordableConnectionColor : _notAffordableConnectionColor);
        // Stopping only ends emission, so a system can still count as playing while its last
        // particles fade; both conditions are needed to start it again.
        if (!idle->IsPlaying() || !idle->IsEmitting()) idle->Play(true);
    }
    const bool rare = IsRareSkill();
    if (engine::ParticleSystem* rareParticles = _rareSkillParticles.TryGet()) {
        if (rare)
            rareParticles->Play(true);
        else
            rareParticles->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    }
    // Gives four groups, one for each look, so that only views with matching particles share a
    // mesh: a rare, unaffordable node gets the base plus 2, a rare, affordable one the base plus
    // 3.
    SetLoopingParticlesMeshGroup(LOOPING_PARTICLES_MESH_GROUP_BASE + (rare ? 2 : 0) + (affordable ? 1 : 0));
}

void SkillView::StopLoopingParticles() {
    if (engine::ParticleSystem* idle = _idleSkillParticles.TryGet())
        idle->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    if (engine::ParticleSystem* rare = _rareSkillParticles.TryGet())
        rare->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    // Group 0 stands for no sharing.
    SetLoopingParticlesMeshGroup(0);
}

void SkillView::SetLoopingParticlesMeshGroup(std::int32_t group) {
    // Skips the renderer when the group is unchanged, as on repeated refreshes.
    if (group == _loopingParticlesMeshGroup) return;
    _loopingParticlesMeshGroup = group;
    if (!_loopingParticles) {
        if (const engine::ParticleSystem* idle = _idleSkillParticles.TryGet())
            _loopingParticles =
                idle->Object().GetComponentInParent<engine::UiParticles>(engine::Include::Inactive);
    }
    engine::UiParticles* renderer = _loopingParticles.TryGet();
    if (!renderer) return;
    if (group != 0)
        renderer->SetMeshSharing(engine::UiParticlesMeshSharing::Auto, group);
    else
        renderer->SetMeshSharing(engine::UiParticlesMeshSharing::None);
}

// ---- Pressing ---------------------------------------------------------------------------------

void SkillView::TryPurchase() {
    if (const SkillTree* screen = _skillTree.TryGet(); screen && screen->PurchaseInputLocked()) {
        // A touch made during the lock is forgotten, or it would suppress a later submit.
        ClearPendingTouchPointer();
        return;
    }
    // A pointer click opens the tooltip, whose buy button purchases; a submit buys at once.
    if (ShouldSuppressTouchPurchase()) return;
    if (!BoundSkill()) return;
    // The feedback conditions are checked only after a refused attempt, so a successful purchase
    // never shakes or sounds.
    if (!Rules::TryPurchase(_skillView) && FailureFeedbackApplies()) PlayFailedPurchaseFeedback();
}

// Has no touch check, because the tap that opened the tooltip has already been used up. The
// opening lock applies here as well.
void SkillView::PurchaseFromTooltip() {
    if (const SkillTree* screen = _skillTree.TryGet(); screen && screen->PurchaseInputLocked()) return;
    if (!BoundSkill()) return;
    if (!Rules::TryPurchase(_skillView) && FailureFeedbackApplies()) PlayFailedPurchaseFeedback();
}

// Limits the feedback to a refusal over price: the node must be buyable, not fully bought, too
// expensive and under no hold.
bool SkillView::FailureFeedbackApplies() const {
    return IsActiveAndEnabled() && BoundSkill() && IsBuyable() && !Rules::FullyBought(_skillView) &&
           !Rules::Affordable(_skillView) && !_unlockAnimationLocked && !_revealPendingHidden;
}

bool SkillView::ShouldSuppressTouchPurchase() {
    if (!_pendingPointerDownWasTouch) return false;
    // The mark is used up by one click, so a submit that follows without a new touch buys at once.
    _pendingPointerDownWasTouch = false;
    ShowPersistentTouchTooltip();
    return true;
}

void SkillView::ShowPersistentTouchTooltip() {
    // Without a tooltip component nothing opens, yet the tap still does not buy.
    if (auto* tooltip = GetComponent<ui::DisplayTooltipOnHover>()) tooltip->ShowPersistentTouchSelection();
}

void SkillView::OnPointerDown(engine::PointerEventData& data) {
    // Each press overwrites the mark, so a mouse press after an abandoned touch clears it.
    _pendingPointerDownWasTouch = IsTouchPointer(&data);
}

void SkillView::OnPointerExit(engine::PointerEventData& data) {
    // A finger that slides off the node has given up the tap. Other pointers leave the mark alone.
    if (IsTouchPointer(&data)) _pendingPointerDownWasTouch = false;
}

// ---- The animations' hold ---------------------------------------------------------------------

void SkillView::SetUnlockAnimationLocked(bool locked) {
    // Set before the refresh, which reads it for the button, overlay, particles and key.
    _unlockAnimationLocked = locked;
    RefreshVisualState();
}

void SkillView::SetRevealPending(bool hidden) {
    _revealPendingHidden = hidden;
    // Only the motion parent is switched off. The view's own object stays active, so refreshes and
    // bank changes still reach it.
    if (engine::RectTransform* motion = _motionParent.TryGet()) motion->Object().SetActive(!hidden);
    if (hidden) {
        // A flash or particles already running would otherwise give the hidden node away.
        EndFlash();
        StopLoopingParticles();
    } else {
        ApplySkillSize();
    }
    RefreshVisualState();
}

void SkillView::SetHiddenOverlayState(bool visible, float alpha) {
    // Bypasses the usual overlay rule; the next RefreshVisualState decides again whether the
    // overlay is active but leaves the alpha set here.
    if (engine::SceneObject* hidden = _hidden.TryGet()) hidden->SetActive(visible);
    if (engine::Graphic* graphic = _hiddenOverlayGraphic.TryGet()) {
        // Only the alpha is replaced, so the authored tint is kept.
        engine::Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

} // namespace game::progression
