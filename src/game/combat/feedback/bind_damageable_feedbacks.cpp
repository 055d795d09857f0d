/*
 * Connects a damageable's events to feedback players and to the sprites that vanish after a death.
 * Creation takes the sprite snapshot, resolves the feedbacks and subscribes last, so the handlers
 * find everything in place. When a death is announced, a cancellable routine can wait and then
 * switch the recorded renderers off; a respawn, a disable or another announcement cancels it
 * through the one stored source. The snapshot, that source and the remembered subscription target
 * are the state the handlers share.
 */
#include <algorithm>

#include <engine/feedback/tween_steps.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/math/approximately.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/feedback/bind_damageable_feedbacks.h>

namespace game::combat {

void BindDamageableFeedbacks::Describe(engine::Schema<BindDamageableFeedbacks>& schema) {
    DescribeBinder(schema);
}

IDamageable* BindDamageableFeedbacks::Damageable() const {
    // Null both when the reference is empty and when the component does not implement the
    // interface.
    return dynamic_cast<IDamageable*>(_damageable.TryGet());
}

IKillable* BindDamageableFeedbacks::Killable() const {
    return dynamic_cast<IKillable*>(_damageable.TryGet());
}

// --- Lifecycle ---

void BindDamageableFeedbacks::OnCreate() {
    // Taken before any hide can run, because the enabled flags recorded here are the ones every
    // later show puts back.
    TakeDeathVisualSnapshot();
    if (!_onDamagedFeedback) _onDamagedFeedback = FindDamagedFeedback();
    BindSpriteRendererFeedbacks(_onAboutToDie.TryGet());
    BindSpriteRendererFeedbacks(_onDeathFeedback.TryGet());
    Subscribe();
}

void BindDamageableFeedbacks::OnEnable() {
    // Undoes a hide that finished before the object was disabled, so a reused object comes back
    // visible.
    SetDeathVisualsVisible(true);
}

void BindDamageableFeedbacks::OnDisable() {
    // A routine still waiting would otherwise switch the sprites off after the object has left
    // play.
    CancelHide();
}

void BindDamageableFeedbacks::OnDestroy() {
    Unsubscribe();
}

void BindDamageableFeedbacks::Subscribe() {
    engine::Component* component = _damageable.TryGet();
    if (!component) return;
    _subscribed = component;
    // The casts are independent, so a component with only one of these interfaces still gets its
    // part. Each Add here needs its matching Remove in Unsubscribe.
    if (auto* damageable = dynamic_cast<IDamageable*>(component))
        damageable->DamageTaken().Add(this, &BindDamageableFeedbacks::OnDamageTaken);
    if (auto* killable = dynamic_cast<IKillable*>(component)) {
        killable->AboutToDie().Add(this, &BindDamageableFeedbacks::OnAboutToDie);
        killable->OnDeath().Add(this, &BindDamageableFeedbacks::OnDeath);
    }
    if (auto* enemy = dynamic_cast<BasicEnemy*>(component))
        enemy->OnSpawn().Add(this, &BindDamageableFeedbacks::OnSpawn);
}

void BindDamageableFeedbacks::Unsubscribe() {
    engine::Component* component = _subscribed.TryGet();
    // Cleared before the handlers are removed, so a second call finds no target and returns.
    _subscribed.Reset();
    if (!component) return;
    if (auto* damageable = dynamic_cast<IDamageable*>(component))
        damageable->DamageTaken().Remove(this, &BindDamageableFeedbacks::OnDamageTaken);
    if (auto* killable = dynamic_cast<IKillable*>(component)) {
        killable->AboutToDie().Remove(this, &BindDamageableFeedbacks::OnAboutToDie);
        killable->OnDeath().Remove(this, &BindDamageableFeedbacks::OnDeath);
    }
    if (auto* enemy = dynamic_cast<BasicEnemy*>(component))
        enemy->OnSpawn().Remove(this, &BindDamageableFeedbacks::OnSpawn);
}

// --- Handlers ---

void BindDamageableFeedbacks::OnDamageTaken(const DamageTakenEvent& hit) {
    // Full health shows nothing to flinch at, and a lethal hit leaves the stage to the death.
    if (foundation::Approximately(hit.current, hit.max) || hit.current <= 0.f) return;
    // The search at creation may have found nothing, or its result may be gone since, so a hit
    // looks again.
    if (!_onDamagedFeedback.TryGet()) _onDamagedFeedback = FindDamagedFeedback();
    if (effects::DamageTakenFeedback* feedback = _onDamagedFeedback.TryGet()) feedback->PlayFeedbacks();
}

void BindDamageableFeedbacks::OnAboutToDie() {
    if (engine::FeedbackPlayer* player = _onAboutToDie.TryGet()) player->Play();
    if (!_hideVisualsAfterDeathFeedback) return;
    const float delay = HideDelay();
    // A repeated announcement replaces the waiting hide, so two never run side by side.
    CancelHide();
    // OnDisable is what cancels a waiting hide. On an object already disabled it would not come in
    // time, so no hide is started.
    if (!IsActiveAndEnabled()) return;
    // The source must be stored before the routine starts: with a delay of 0 the routine reaches
    // its own reset of this field without waiting.
    _hideVisualsSource.emplace();
    HideVisualsAfter(delay, _hideVisualsSource->Token()).Forget();
}

// Starts no hide of its own, since the delay computed in OnAboutToDie already takes this player's
// duration into account.
void BindDamageableFeedbacks::OnDeath(IKillable& /*killable*/) {
    if (engine::FeedbackPlayer* player = _onDeathFeedback.TryGet()) player->Play();
}

void BindDamageableFeedbacks::OnSpawn() {
    ResetVisualStateForDungeonCleanup();
}

void BindDamageableFeedbacks::ResetVisualStateForDungeonCleanup() {
    // A hide still waiting from the last life would otherwise blank a soft-pooled enemy, whose
    // object stays active, for the whole of its next life.
    CancelHide();
    for (const engine::Ref<engine::FeedbackPlayer>& ref : {_onAboutToDie, _onDeathFeedback}) {
        if (engine::FeedbackPlayer* player = ref.TryGet()) {
            // Stopped first, since a player still running could write over the restored values.
            player->Stop();
            player->RestoreInitialValues();
        }
    }
    if (effects::DamageTakenFeedback* feedback = _onDamagedFeedback.TryGet()) feedback->ResetFeedbackState();
    SetDeathVisualsVisible(true);
    // Reset after the players have restored their values, so the root ends in this pose whatever
    // they put back.
    engine::Transform& root = AnimateableRoot();
    root.SetLocalPositionAndRotation(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    root.SetLocalScale(engine::Vector3(1.f));
}

// --- The hide ---

float BindDamageableFeedbacks::HideDelay() const {
    float deathDuration = 0.f;
    if (const engine::FeedbackPlayer* player = _onAboutToDie.TryGet())
        deathDuration = std::max(0.f, player->TotalDuration());
    if (const engine::FeedbackPlayer* player = _onDeathFeedback.TryGet())
        deathDuration = std::max(deathDuration, player->TotalDuration());
    // The longer player counts, not the sum: durations of 0.5 and 1.2 with an extra delay of 0.3
    // give 1.5 seconds. With neither player the extra delay stands alone.
    return std::max(_hideVisualsExtraDelay, deathDuration + _hideVisualsExtraDelay);
}

// The token comes by value, so the coroutine keeps its own copy while the source is moved away or
// reset.
engine::Routine BindDamageableFeedbacks::HideVisualsAfter(float delay, engine::CancellationToken token) {
    if (delay > 0.f) co_await engine::Delay(delay, token);
    SetDeathVisualsVisible(false);
    // Marks the hide as done, leaving CancelHide nothing to cancel.
    _hideVisualsSource.reset();
}

void BindDamageableFeedbacks::CancelHide() {
    if (!_hideVisualsSource) return;
    // Moved out and cleared before Cancel: code resumed from inside Cancel then sees no pending
    // hide and cannot destroy the source in use.
    engine::CancellationTokenSource source = std::move(*_hideVisualsSource);
    _hideVisualsSource.reset();
    source.Cancel();
    source.Dispose();
}

// --- The visuals ---

engine::Transform& BindDamageableFeedbacks::AnimateableRoot() const {
    // Falls through to this object's own transform, so callers get a valid root without checking.
    if (engine::SceneObject* parent = _animateAbleParent.TryGet()) return parent->Transform();
    if (engine::Component* damageable = _damageable.TryGet()) return damageable->Transform();
    return Transform();
}

void BindDamageableFeedbacks::TakeDeathVisualSnapshot() {
    std::vector<engine::SpriteRenderer*> found;
    // Inactive children count too, so sprites on parts switched off at creation are also hidden
    // and shown.
    AnimateableRoot().Object().GetComponentsInChildren(found, engine::Include::Inactive);
    _deathVisualSpriteRenderers.clear();
    _deathVisualInitialStates.clear();
    for (engine::SpriteRenderer* renderer : found) {
        _deathVisualSpriteRenderers.emplace_back(renderer);
        // Both lists grow together: the flag at index i belongs to the renderer at index i.
        _deathVisualInitialStates.push_back(renderer->Enabled());
    }
    // A flag of its own, because an empty list is a valid snapshot and must not cause a new search
    // each time.
    _hasDeathVisualSnapshot = true;
}

void BindDamageableFeedbacks::SetDeathVisualsVisible(bool visible) {
    // Covers a call that arrives before OnCreate has taken the snapshot.
    if (!_hasDeathVisualSnapshot) TakeDeathVisualSnapshot();
    for (std::size_t i = 0; i < _deathVisualSpriteRenderers.size(); ++i) {
        // A renderer that no longer resolves is skipped, while its slot stays so that the indices
        // still match.
        if (engine::SpriteRenderer* renderer = _deathVisualSpriteRenderers[i].TryGet())
            renderer->SetEnabled(visible && _deathVisualInitialStates[i]);
    }
}

effects::DamageTakenFeedback* BindDamageableFeedbacks::FindDamagedFeedback() const {
    using effects::DamageTakenFeedback;
    if (const engine::Component* damageable = _damageable.TryGet()) {
        if (auto* own = damageable->GetComponent<DamageTakenFeedback>()) return own;
        if (auto* below =
                damageable->Object().GetComponentInChildren<DamageTakenFeedback>(engine::Include::Inactive))
            return below;
    }
    // Reached when the damageable is missing or has no feedback on or below it. The result can
    // still be null, which OnDamageTaken checks before playing.
    if (auto* own = GetComponent<DamageTakenFeedback>()) return own;
    return Object().GetComponentInChildren<DamageTakenFeedback>(engine::Include::Inactive);
}

void BindDamageableFeedbacks::BindSpriteRendererFeedbacks(engine::FeedbackPlayer* player) {
    // A running player is left alone, so its steps do not change under it.
    if (!player || player->IsPlaying()) return;
    engine::FeedbackSteps& steps = player->EditSteps();
    engine::SpriteRenderer* preferred = nullptr;
    bool searched = false;
    bool bound = false;
    for (std::size_t i = 0; i < steps.Count(); ++i) {
        auto* step = dynamic_cast<engine::SpriteRendererStep*>(&steps.At(i));
        if (!step || step->Renderer().TryGet()) continue;
        // The search runs at most once per call, and only if some step lacks a renderer.
        if (!searched) {
            preferred = PreferredSpriteRenderer(*player);
            searched = true;
        }
        // The one search found nothing, so no step has been bound and there are no new initial
        // values to read.
        if (!preferred) return;
        step->Renderer() = preferred;
        bound = true;
    }
    // The new targets need their starting values read, since a respawn asks the player to restore
    // them.
    if (bound) player->ReadInitialValues();
}

engine::SpriteRenderer*
BindDamageableFeedbacks::PreferredSpriteRenderer(const engine::FeedbackPlayer& player) const {
    const engine::Component* damageable = _damageable.TryGet();
    const engine::SceneObject* roots[] = {_animateAbleParent.TryGet(),
                                          damageable ? &damageable->Object() : nullptr, &player.Object(),
                                          &Object()};
    std::vector<engine::SpriteRenderer*> below;
    for (const engine::SceneObject* root : roots) {
        if (!root) continue;
        // A sprite on the root itself wins even when disabled; the enabled flag matters only among
        // those found below.
        if (auto* own = root->GetComponent<engine::SpriteRenderer>()) return own;
        below.clear();
        root->GetComponentsInChildren(below, engine::Include::Inactive);
        const auto enabled = std::find_if(below.begin(), below.end(),
                                          [](const engine::SpriteRenderer* r) { return r->Enabled(); });
        // With a disabled first sprite and an enabled second one, the second is taken; if both are
        // disabled, the first. The next root is tried only when this one yields no sprite at all.
        if (enabled != below.end()) return *enabled;
        if (!below.empty()) return below.front();
    }
    return nullptr;
}

} // namespace game::combat
