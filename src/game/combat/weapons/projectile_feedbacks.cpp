/*
 * Starts a feedback player at each of four projectile events: launch, hit, terrain contact and
 * end. The handlers are subscribed at creation and removed at destruction, and each passes its own
 * player reference to one shared helper. An unset reference skips that moment without touching the
 * other three.
 */
#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_feedbacks.h>

namespace game::combat {

namespace {

void Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    // The reference is resolved at each play, so a player destroyed in the meantime is simply
    // skipped.
    if (engine::FeedbackPlayer* player = feedback.TryGet()) player->Play();
}

} // namespace

void ProjectileFeedbacks::Describe(engine::Schema<ProjectileFeedbacks>& schema) {
    schema.Field("_projectile", &ProjectileFeedbacks::_projectile);
    schema.Field("_launchFeedback", &ProjectileFeedbacks::_launchFeedback);
    schema.Field("_hitFeedback", &ProjectileFeedbacks::_hitFeedback);
    schema.Field("_hitTerrainFeedback", &ProjectileFeedbacks::_hitTerrainFeedback);
    schema.Field("_finalCollisionFeedback", &ProjectileFeedbacks::_finalCollisionFeedback);
}

void ProjectileFeedbacks::OnCreate() {
    Projectile* projectile = _projectile.TryGet();
    // With no projectile there is no event to follow, and none of the feedbacks will play.
    if (!projectile) return;
    projectile->OnLaunchProjectile().Add(this, &ProjectileFeedbacks::PlayLaunch);
    projectile->OnProjectileHit().Add(this, &ProjectileFeedbacks::PlayHit);
    projectile->OnProjectileHitTerrain().Add(this, &ProjectileFeedbacks::PlayHitTerrain);
    projectile->OnFinalCollisionEvent().Add(this, &ProjectileFeedbacks::PlayFinalCollision);
}

// Keep these removals in step with the additions in OnCreate. The projectile can be destroyed
// first, in which case there is nothing left to unsubscribe from.
void ProjectileFeedbacks::OnDestroy() {
    Projectile* projectile = _projectile.TryGet();
    if (!projectile) return;
    projectile->OnLaunchProjectile().Remove(this, &ProjectileFeedbacks::PlayLaunch);
    projectile->OnProjectileHit().Remove(this, &ProjectileFeedbacks::PlayHit);
    projectile->OnProjectileHitTerrain().Remove(this, &ProjectileFeedbacks::PlayHitTerrain);
    projectile->OnFinalCollisionEvent().Remove(this, &ProjectileFeedbacks::PlayFinalCollision);
}

void ProjectileFeedbacks::PlayLaunch() {
    Play(_launchFeedback);
}

void ProjectileFeedbacks::PlayHit(IDamageable& /*target*/) {
    Play(_hitFeedback);
}

void ProjectileFeedbacks::PlayHitTerrain() {
    Play(_hitTerrainFeedback);
}

void ProjectileFeedbacks::PlayFinalCollision() {
    Play(_finalCollisionFeedback);
}

} // namespace game::combat
