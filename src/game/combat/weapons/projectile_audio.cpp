/*
 * Plays one sound for each of four projectile events: launch, hit, terrain contact and end.
 * Creation subscribes a handler to each event and destruction takes the same four off again, so
 * between those moments the projectile alone decides when something is heard. Each handler pairs
 * its own clip with its own mixer group and passes both to one shared helper.
 */
#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/feedback/sound_manager.h>
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_audio.h>

namespace game::combat {

namespace {

void Play(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group) {
    // Effects are two-dimensional: where the projectile or its target stands changes nothing.
    engine::OneShot options;
    options.group = group;
    engine::SoundManager::PlayEffect(clip, options);
}

} // namespace

// The quoted names are the keys the authored component data uses, so renaming one cuts off the
// values stored under it.
void ProjectileAudio::Describe(engine::Schema<ProjectileAudio>& schema) {
    schema.Field("_projectile", &ProjectileAudio::_projectile);
    schema.Field("_launchAudio", &ProjectileAudio::_launchAudio);
    schema.Field("_hitAudio", &ProjectileAudio::_hitAudio);
    schema.Field("_hitTerrainAudio", &ProjectileAudio::_hitTerrainAudio);
    schema.Field("_finalCollisionAudio", &ProjectileAudio::_finalCollisionAudio);
    schema.Field("_audioGroupLaunch", &ProjectileAudio::_audioGroupLaunch);
    schema.Field("_audioGroupHit", &ProjectileAudio::_audioGroupHit);
    schema.Field("_audioGroupHitTerrain", &ProjectileAudio::_audioGroupHitTerrain);
    schema.Field("_audioGroupFinalCollision", &ProjectileAudio::_audioGroupFinalCollision);
}

void ProjectileAudio::OnCreate() {
    Projectile* projectile = _projectile.TryGet();
    // Without a projectile nothing is subscribed, and the component stays silent.
    if (!projectile) return;
    projectile->OnLaunchProjectile().Add(this, &ProjectileAudio::PlayLaunch);
    projectile->OnProjectileHit().Add(this, &ProjectileAudio::PlayHit);
    projectile->OnProjectileHitTerrain().Add(this, &ProjectileAudio::PlayHitTerrain);
    projectile->OnFinalCollisionEvent().Add(this, &ProjectileAudio::PlayFinalCollision);
}

// Mirrors OnCreate: a handler added there must also be removed here, or the event would keep
// calling a destroyed component. The reference is resolved again because the projectile may
// already be gone.
void ProjectileAudio::OnDestroy() {
    Projectile* projectile = _projectile.TryGet();
    if (!projectile) return;
    projectile->OnLaunchProjectile().Remove(this, &ProjectileAudio::PlayLaunch);
    projectile->OnProjectileHit().Remove(this, &ProjectileAudio::PlayHit);
    projectile->OnProjectileHitTerrain().Remove(this, &ProjectileAudio::PlayHitTerrain);
    projectile->OnFinalCollisionEvent().Remove(this, &ProjectileAudio::PlayFinalCollision);
}

void ProjectileAudio::PlayLaunch() {
    Play(_launchAudio, _audioGroupLaunch);
}

void ProjectileAudio::PlayHit(IDamageable& /*target*/) {
    Play(_hitAudio, _audioGroupHit);
}

// A rolling pin raises this event on its bounces too, not just on its last wall.
void ProjectileAudio::PlayHitTerrain() {
    Play(_hitTerrainAudio, _audioGroupHitTerrain);
}

void ProjectileAudio::PlayFinalCollision() {
    Play(_finalCollisionAudio, _audioGroupFinalCollision);
}

} // namespace game::combat
