// The four faces of everything that can be hit, killed, knocked back or locked
// on to in the dungeon. Weapons, projectiles, contact damage, hazards, health
// bars, numbers, loot and the run see targets only through them. Each
// implementer is a scene component, reached through AsComponent().
//
// Death protocol, for every killable: it stops being a target first, then
// raises AboutToDie, then OnDeath and right after it OnDeathStatic, each once.
#pragma once

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <foundation/scene/engine_object_interfaces.h>
#include <game/combat/damage/damage_taken_event.h>

namespace engine {
class Collider;
class RigidBody;
class Transform;
} // namespace engine

namespace game::combat {

class IDamageable : public virtual foundation::IScriptBehaviour {
public:
    virtual float CurrentHP() const = 0;
    virtual float MaxHealth() const = 0;
    /// The collider that stands for the target; nullptr when it has none.
    virtual engine::Collider* MainCollider() const = 0;
    virtual engine::Event<const DamageTakenEvent&>& DamageTaken() = 0;
    /// `source` is the attacker's transform, or nullptr.
    virtual void TakeDamage(float amount, engine::Transform* source, bool isCritical) = 0;
};

class IKillable : public virtual foundation::IScriptBehaviour {
public:
    virtual engine::Event<>& AboutToDie() = 0;
    virtual engine::Event<IKillable&>& OnDeath() = 0;

    /// Every completed death of every killable, right after its own OnDeath.
    inline static engine::StaticEvent<IKillable&> OnDeathStatic;
};

class IKnockbackAble : public virtual foundation::IScriptBehaviour {
public:
    virtual engine::RigidBody* Rigidbody() const = 0;
    virtual void TakeKnockback(float amount, engine::Vector2 direction) = 0;
};

class ILockOnAble : public virtual foundation::IScriptBehaviour {
public:
    /// Seconds of scaled game time.
    virtual float LastLockOnTime() const = 0;
    virtual void SetLastLockOnTime(float time) = 0;
};

} // namespace game::combat
