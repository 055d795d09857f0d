// BossDeathRoomClearExplosion: the boss takes the room with it. When the
// boss's death begins, it plays its explosion (particles and sound) and every
// other living enemy within `explosionRadius` is pushed straight away from the
// boss and killed: the push is `explosionKnockback` at the centre and falls
// off linearly to `minimumKnockbackMultiplier` times that at the rim (before
// each enemy's own knockback coefficient). An enemy's distance is that of its
// collider's nearest point. It explodes once per enable, that is once per
// life of the boss.
//
//   components:
//     BossDeathRoomClearExplosion:
//       explosionParticles: Explosion
//       explosionSound: sounds/boss_explosion
//       explosionAudioGroup: audio/effects
//       affectedLayers: 0xFFFFFFFF   # every layer
#pragma once

#include <cstdint>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class MixerGroup;
class ParticleSystem;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class BasicEnemy;

class BossDeathRoomClearExplosion final : public engine::Component {
public:
    static void Describe(engine::Schema<BossDeathRoomClearExplosion>& schema);

    /// Knocks back and kills every reachable enemy; nothing after the first time in a life.
    void Explode();

    float explosionRadius = 50.f;               ///< World units.
    float explosionKnockback = 20.f;            ///< At the centre.
    float minimumKnockbackMultiplier = 0.25f;   ///< In [0, 1]: the factor at the rim.
    std::uint32_t affectedLayers = 0xFFFFFFFFu; ///< Layer mask of the enemies it reaches.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsValidTarget(const BasicEnemy* enemy) const;
    void CollectTargets();

    engine::Ref<BasicEnemy> _enemy;
    engine::Ref<engine::ParticleSystem> explosionParticles;
    engine::AudioClip explosionSound;
    engine::Ref<engine::MixerGroup> explosionAudioGroup;

    std::vector<engine::Ref<BasicEnemy>> _targets;
    bool _hasExploded = false;
    engine::Ref<BasicEnemy> _subscribed;
};

} // namespace game::combat
