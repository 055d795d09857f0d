/*
 * Returns a hazard once its death feedback has had time to play. OnEnable subscribes to the
 * killable's AboutToDie; that event computes a delay and starts ReleaseAfterDelay, which releases
 * the hazard at the end. _releaseSource is set while a release is pending, and disabling the
 * component or a new AboutToDie cancels it.
 */
#include <algorithm>

#include <engine/tasks/waits.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/release_hazard_after_death_feedback.h>

namespace game::dungeon {

void ReleaseHazardAfterDeathFeedback::Describe(engine::Schema<ReleaseHazardAfterDeathFeedback>& schema) {
    schema.Field("_hazard", &ReleaseHazardAfterDeathFeedback::_hazard);
    schema.Field("_killable", &ReleaseHazardAfterDeathFeedback::_killable);
    schema.Field("_onAboutToDieFeedback", &ReleaseHazardAfterDeathFeedback::_onAboutToDieFeedback);
    schema.Field("_onDeathFeedback", &ReleaseHazardAfterDeathFeedback::_onDeathFeedback);
    schema.Field("_extraDelay", &ReleaseHazardAfterDeathFeedback::_extraDelay).AtLeast(0.f);
}

// Null when no component is set or when it does not implement IKillable; OnEnable then subscribes
// to nothing.
combat::IKillable* ReleaseHazardAfterDeathFeedback::Killable() const {
    return dynamic_cast<combat::IKillable*>(_killable.TryGet());
}

void ReleaseHazardAfterDeathFeedback::OnCreate() {
    // An authored hazard takes precedence; otherwise the one on the same object is used.
    if (!_hazard) _hazard = GetComponent<Hazard>();
}

void ReleaseHazardAfterDeathFeedback::OnEnable() {
    CancelReleaseRoutine();
    if (combat::IKillable* killable = Killable()) {
        killable->AboutToDie().Add(this, &ReleaseHazardAfterDeathFeedback::OnAboutToDie);
        _subscribed = _killable.component;
    }
}

void ReleaseHazardAfterDeathFeedback::OnDisable() {
    if (auto* killable = dynamic_cast<combat::IKillable*>(_subscribed.TryGet()))
        killable->AboutToDie().Remove(this, &ReleaseHazardAfterDeathFeedback::OnAboutToDie);
    _subscribed.Reset();
    CancelReleaseRoutine();
}

void ReleaseHazardAfterDeathFeedback::OnAboutToDie() {
    // A repeated AboutToDie restarts the wait, so at most one release is pending.
    CancelReleaseRoutine();
    _releaseSource.emplace();
    ReleaseAfterDelay(GetReleaseDelay(), _releaseSource->Token()).Forget();
}

float ReleaseHazardAfterDeathFeedback::GetReleaseDelay() const {
    float delay = 0.f;
    if (const engine::FeedbackPlayer* player = _onAboutToDieFeedback.TryGet())
        delay = std::max(0.f, player->TotalDuration());
    if (const engine::FeedbackPlayer* player = _onDeathFeedback.TryGet())
        delay = std::max(delay, player->TotalDuration());
    return delay + _extraDelay;
}

engine::Routine ReleaseHazardAfterDeathFeedback::ReleaseAfterDelay(float delay,
                                                                   engine::CancellationToken token) {
    if (delay > 0.f) co_await engine::Delay(delay, token);
    // Cleared before the release: if Release disables this component, OnDisable finds no source
    // left and does not cancel the routine that is still running.
    _releaseSource.reset();
    // The hazard may have been released some other way during the wait; the IsActive test avoids
    // releasing it twice.
    if (Hazard* hazard = _hazard.TryGet(); hazard && hazard->IsActive()) hazard->Release();
}

void ReleaseHazardAfterDeathFeedback::CancelReleaseRoutine() {
    if (!_releaseSource) return;
    // The member is emptied before Cancel, so code resumed by the cancellation does not see a
    // source that is on its way out.
    engine::CancellationTokenSource source = std::move(*_releaseSource);
    _releaseSource.reset();
    source.Cancel();
    source.Dispose();
}

} // namespace game::dungeon
