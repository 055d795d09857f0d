/*
 * Pushes back and kills the enemies around a boss when its AboutToDie fires. Enabling re-arms the
 * one-shot flag and subscribes Explode; Explode starts the effects, copies the valid enemies into
 * _targets and then works through that copy. IsValidTarget is the common filter, applied once when
 * collecting and again right before each enemy is hit.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/feedback/sound_manager.h>
#include <engine/physics/collider.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/feedback/boss_death_room_clear_explosion.h>

namespace game::combat {

void BossDeathRoomClearExplosion::Describe(engine::Schema<BossDeathRoomClearExplosion>& schema) {
    schema.Field("_enemy", &BossDeathRoomClearExplosion::_enemy);
    schema.Field("explosionRadius", &BossDeathRoomClearExplosion::explosionRadius);
    schema.Field("explosionKnockback", &BossDeathRoomClearExplosion::explosionKnockback);
    schema.Field("minimumKnockbackMultiplier", &BossDeathRoomClearExplosion::minimumKnockbackMultiplier)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("affectedLayers", &BossDeathRoomClearExplosion::affectedLayers);
    schema.Field("explosionParticles", &BossDeathRoomClearExplosion::explosionParticles);
    schema.Field("explosionSound", &BossDeathRoomClearExplosion::explosionSound);
    schema.Field("explosionAudioGroup", &BossDeathRoomClearExplosion::explosionAudioGroup);
    schema.Operation("Explode", &BossDeathRoomClearExplosion::Explode);
}

void BossDeathRoomClearExplosion::OnEnable() {
    // Without an authored boss, the BasicEnemy found through this component is taken.
    // IsValidTarget also uses _enemy, to keep the boss out of its own blast.
    if (!_enemy) _enemy = GetComponent<BasicEnemy>();
    _hasExploded = false;
    if (BasicEnemy* boss = _enemy.TryGet()) {
        _subscribed = boss;
        boss->AboutToDie().Add(this, &BossDeathRoomClearExplosion::Explode);
    }
}

void BossDeathRoomClearExplosion::OnDisable() {
    // Goes through _subscribed rather than _enemy, so the handler comes off the boss it was added
    // to even if _enemy has changed since.
    if (BasicEnemy* boss = _subscribed.TryGet())
        boss->AboutToDie().Remove(this, &BossDeathRoomClearExplosion::Explode);
    _subscribed.Reset();
}

void BossDeathRoomClearExplosion::Explode() {
    if (_hasExploded) return;
    // Set before any damage is dealt: a listener that calls Explode again returns above instead of
    // clearing _targets under the running loop.
    _hasExploded = true;
    const engine::Vector3 position = Transform().Position();
    const engine::Vector2 origin(position.x, position.y);

    if (engine::ParticleSystem* particles = explosionParticles.TryGet()) {
        particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        particles->Play(true);
    }
    engine::OneShot sound;
    sound.group = explosionAudioGroup;
    engine::SoundManager::PlayEffect(explosionSound, sound);

    CollectTargets();
    const float radius = std::max(0.f, explosionRadius);
    // Each kill reaches listeners that may spawn or release enemies: work from the list taken.
    for (const engine::Ref<BasicEnemy>& ref : _targets) {
        BasicEnemy* enemy = ref.TryGet();
        // An earlier kill in this loop may have released, disabled or killed this enemy since it
        // was collected.
        if (!IsValidTarget(enemy)) continue;
        const engine::Vector3 at = enemy->Transform().Position();
        engine::Vector2 nearest(at.x, at.y);
        if (const engine::Collider* collider = enemy->Collider(); collider && collider->Enabled())
            nearest = collider->ClosestPoint(origin);
        const engine::Vector2 offset = nearest - origin;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y;
        if (distanceSquared > radius * radius) continue;
        // With radius 50 and a nearest point 25 away, reach is 0.5, the multiplier 1 + (0.25 - 1)
        // * 0.5 = 0.625 and the push 0.625 * 20 = 12.5. A zero radius gets reach 0, which avoids
        // dividing by it.
        const float reach = radius > 0.f ? std::clamp(std::sqrt(distanceSquared) / radius, 0.f, 1.f) : 0.f;
        const float multiplier = 1.f + (minimumKnockbackMultiplier - 1.f) * reach;
        engine::Vector2 direction(at.x - origin.x, at.y - origin.y);
        // An enemy exactly on the boss's position has no direction to be pushed in, so it goes
        // straight up.
        if (direction.x * direction.x + direction.y * direction.y <= std::numeric_limits<float>::denorm_min())
            direction = engine::Vector2(0.f, 1.f);
        enemy->TakeKnockback(multiplier * explosionKnockback, direction);
        enemy->TakeDamage(enemy->CurrentHP(), &Transform(), false);
    }
    _targets.clear();
}

void BossDeathRoomClearExplosion::CollectTargets() {
    _targets.clear();
    const EnemyManager* manager = EnemyManager::Instance();
    if (!manager) return;
    for (const engine::Ref<BasicEnemy>& member : manager->ActiveEnemies()) {
        if (IsValidTarget(member.TryGet())) _targets.push_back(member);
    }
}

bool BossDeathRoomClearExplosion::IsValidTarget(const BasicEnemy* enemy) const {
    // Written as !(HP > 0) so that a NaN health is rejected too.
    if (!enemy || enemy == _enemy.TryGet() || !enemy->Enabled() || !(enemy->CurrentHP() > 0.f)) return false;
    const engine::Collider* collider = enemy->Collider();
    const int layer = collider ? collider->Object().Layer() : enemy->Object().Layer();
    // The mask has 32 bits, and shifting by a negative amount or by more than 31 would be
    // undefined. Layer 3, for example, tests bit 0x8.
    if (layer < 0 || layer > 31) return false;
    return ((affectedLayers >> static_cast<std::uint32_t>(layer)) & 1u) != 0u;
}

} // namespace game::combat
