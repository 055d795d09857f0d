// PlayerManager: the hub of the run's player character, made from one template
// at every run start and destroyed on the return to the kitchen. Other
// subsystems reach the character's health, body, collider, movement, weapons
// and buffs through it. As the character's IDamageable face it reports the
// run's hunger timer (CurrentHP: seconds left, MaxHealth: the full time), not
// the hearts; every hit is passed on to the hearts keeper. The latest hub
// created is the Instance.
#pragma once

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
class Collider;
class FeedbackPlayer;
class RigidBody;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class PlayerHealthManager;
class PlayerMovement;

class PlayerManager final : public engine::SceneSingleton<PlayerManager>, public IDamageable {
public:
    static void Describe(engine::Schema<PlayerManager>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    combat::PlayerHealthManager* PlayerHealthManager() const noexcept;
    engine::RigidBody* Rigidbody() const noexcept;
    engine::Collider* Collider() const noexcept;
    combat::PlayerMovement* PlayerMovement() const noexcept;

    /// The run's remaining hunger time, in seconds.
    float CurrentHP() const override;
    /// The run's full hunger time, in seconds.
    float MaxHealth() const override;
    engine::Collider* MainCollider() const override { return Collider(); }
    engine::Event<const DamageTakenEvent&>& DamageTaken() override { return _damageTaken; }
    /// Passes the amount to the hearts keeper; never raises DamageTaken.
    void TakeDamage(float amount, engine::Transform* source, bool isCritical) override;

    /// The hearts keeper exists and hunger time is left.
    bool IsAlive() const;
    void SetInputEnabled(bool enabled);
    void EnableInputs() { SetInputEnabled(true); }
    void DisableInputs() { SetInputEnabled(false); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Event<const DamageTakenEvent&> _damageTaken;
};

namespace PlayerManagerExtensions {
/// The collider is the character's own.
bool IsPlayerCollider(const PlayerManager& player, const engine::Collider* testCollider);
} // namespace PlayerManagerExtensions

} // namespace game::combat
