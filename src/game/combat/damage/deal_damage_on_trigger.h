// DealDamageOnTrigger: hurts whatever touches its trigger collider: hazards
// carry it, with one amount for the player character and one for every other
// target (which a room may override), and an optional push. It resolves the
// touched collider to a damageable through the collider's own object or the
// scene's collider lookup; the boss chest never takes contact damage.
//
// DealDamageOnTriggerEnter hits when a contact starts, DealDamageOnTriggerStay
// on every physics step of a contact (there is no cooldown). Hazards that
// test their own overlaps call TryDealDamage themselves.
//
//   components:
//     BoxCollider: { size: [1, 1], isTrigger: true }
//     DealDamageOnTriggerEnter: { damageableLayers: 6, playerDamage: 1, enemyDamage: 5 }  # Player, Enemy
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
class Collider;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class DealDamageOnTrigger : public engine::Component {
public:
    enum class KnockbackDirectionMode : std::int32_t {
        /// From this object to the target (this object's right axis when they coincide).
        AwayFromSource = 0,
        /// Sideways off this object's up axis, toward the side the target is on (up when on it).
        PerpendicularToSourceForwardNearestSide = 1,
    };

    static constexpr float DefaultKnockbackAmount = 15.f;
    static constexpr float NoEnemyDamageOverride = -1.f;

    /// One hit on what the collider stands for; see the file comment. Succeeds (and raises
    /// DamageDealt) whether or not the target lost health.
    bool TryDealDamage(engine::Collider& other);
    bool TryDealDamage(engine::Collider& other, IDamageable*& damageable);

    /// The collider's object is on one of the damageable layers.
    bool CanDamage(const engine::Collider& other) const;
    /// The damageable on the collider's own object, else the lookup's owner of the collider.
    static bool TryResolveDamageable(const engine::Collider& other, IDamageable*& damageable);

    /// Stored as max(0, value); enemies then take it instead of enemyDamage.
    void SetEnemyDamageOverride(float value);
    void ClearEnemyDamageOverride() { _enemyDamageOverride = NoEnemyDamageOverride; }
    float GetDamage(const IDamageable& damageable, const engine::Collider* hitCollider) const;

    /// The target is the player character's hub, or the collider is the character's own.
    static bool IsPlayerTarget(const IDamageable& damageable, const engine::Collider* hitCollider);
    /// The target sits on or below the boss chest's arrival feedback.
    static bool IsEndLevelChest(const IDamageable& damageable);

    /// Pushes a knocked-back target by knockbackAmount, when knockback is on.
    void TryApplyKnockback(IDamageable& damageable);
    /// The push direction for a target at this transform, by the mode (not normalised).
    engine::Vector2 GetKnockbackDirection(const engine::Transform& target) const;

    /// After each hit it deals, with the damageable hit.
    engine::Event<IDamageable&>& DamageDealt() noexcept { return _damageDealt; }

    std::uint32_t damageableLayers = 0; ///< Bit i: layer i.
    bool applyKnockback = true;
    float knockbackAmount = DefaultKnockbackAmount;
    KnockbackDirectionMode knockbackDirectionMode = KnockbackDirectionMode::AwayFromSource;
    float playerDamage = 1.f;
    float enemyDamage = 1.f;

protected:
    DealDamageOnTrigger() = default;

    template <class T>
    static void DescribeFields(engine::Schema<T>& schema);

private:
    engine::Vector2 AwayFromSource(const engine::Transform& target) const;
    engine::Vector2 PerpendicularToSourceForwardNearestSide(const engine::Transform& target) const;

    float _enemyDamageOverride = NoEnemyDamageOverride;
    engine::Event<IDamageable&> _damageDealt;
};

/// Hits once when a trigger contact starts.
class DealDamageOnTriggerEnter final : public DealDamageOnTrigger {
public:
    static void Describe(engine::Schema<DealDamageOnTriggerEnter>& schema) { DescribeFields(schema); }

protected:
    void OnTriggerEnter(engine::Collider& other) override { TryDealDamage(other); }
};

/// Hits on every physics step of a trigger contact.
class DealDamageOnTriggerStay final : public DealDamageOnTrigger {
public:
    static void Describe(engine::Schema<DealDamageOnTriggerStay>& schema) { DescribeFields(schema); }

protected:
    void OnTriggerStay(engine::Collider& other) override { TryDealDamage(other); }
};

} // namespace game::combat

#include <engine/content/schema.h>

namespace game::combat {

template <class T>
void DealDamageOnTrigger::DescribeFields(engine::Schema<T>& schema) {
    schema.Field("damageableLayers", &DealDamageOnTrigger::damageableLayers);
    schema.Field("applyKnockback", &DealDamageOnTrigger::applyKnockback);
    schema.Field("knockbackAmount", &DealDamageOnTrigger::knockbackAmount);
    schema.Field("knockbackDirectionMode", &DealDamageOnTrigger::knockbackDirectionMode);
    schema.Field("playerDamage", &DealDamageOnTrigger::playerDamage)
        .FormerName("_defaultDamageDealt")
        .FormerName("damageDealt");
    schema.Field("enemyDamage", &DealDamageOnTrigger::enemyDamage);
    schema.Operation("SetEnemyDamageOverride", &DealDamageOnTrigger::SetEnemyDamageOverride);
    schema.Operation("ClearEnemyDamageOverride", &DealDamageOnTrigger::ClearEnemyDamageOverride);
}

} // namespace game::combat
