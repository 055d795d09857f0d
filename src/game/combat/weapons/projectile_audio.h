// ProjectileAudio: plays a projectile's launch, hit, terrain and final sounds,
// each once on the effects track through its mixer group; a sound left unset
// plays nothing. It follows the projectile named in `_projectile` from its own
// creation to its destruction.
//
//   components:
//     ProjectileAudio: { _projectile: ., _hitAudio: sounds/knife_hit, _audioGroupHit: audio/effects }
#pragma once

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class IDamageable;
class Projectile;

class ProjectileAudio final : public engine::Component {
public:
    static void Describe(engine::Schema<ProjectileAudio>& schema);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayLaunch();
    void PlayHit(IDamageable& target);
    void PlayHitTerrain();
    void PlayFinalCollision();

    engine::Ref<Projectile> _projectile;
    engine::AudioClip _launchAudio;
    engine::AudioClip _hitAudio;
    engine::AudioClip _hitTerrainAudio;
    engine::AudioClip _finalCollisionAudio;
    engine::Ref<engine::MixerGroup> _audioGroupLaunch;
    engine::Ref<engine::MixerGroup> _audioGroupHit;
    engine::Ref<engine::MixerGroup> _audioGroupHitTerrain;
    engine::Ref<engine::MixerGroup> _audioGroupFinalCollision;
};

} // namespace game::combat
