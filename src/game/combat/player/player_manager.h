// PlayerManager: the hub of the run's player character, made from one template
// at every run start and destroyed on the return to the kitchen. Other
// subsystems reach the character's health, body, collider, movement, weapons
// and buffs through it. As the character's IDamageable face it reports the
// run's hunger timer (CurrentHP: seconds left, MaxHealth: the full time), not
// the hearts; every hit is passed on to the hearts keeper. The latest hub
// created is the Instance.
#pragma once

#include <engine/core/event.h>
#include <engine/core/math_types.h>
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

class AdrenalineBoostManager;
class GameplayStatEventManager;
class MeleeConeWeapon;
class PlayerHealthManager;
class PlayerMovement;

class PlayerManager final : public engine::SceneSingleton<PlayerManager>, public IDamageable {
public:
    /// Where the character enters every room after the first.
    static constexpr engine::Vector3 NEXT_ROOM_ENTRANCE{0.f, -6.f, 0.f};

    static void Describe(engine::Schema<PlayerManager>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    combat::PlayerHealthManager* PlayerHealthManager() const noexcept;
    engine::RigidBody* Rigidbody() const noexcept;
    engine::Collider* Collider() const noexcept;
    combat::PlayerMovement* PlayerMovement() const noexcept;
    combat::GameplayStatEventManager* GameplayStatEventManager() const noexcept;
    combat::AdrenalineBoostManager* AdrenalineBoostManager() const noexcept;
    /// The automatic knife-throwing weapon; switched with the character's input.
    combat::MeleeConeWeapon* MeleeConeWeapon() const noexcept;
    void SetPlayerHealthManager(combat::PlayerHealthManager* healthManager) noexcept;
    void SetRigidbody(engine::RigidBody* body) noexcept;
    void SetCollider(engine::Collider* collider) noexcept;
    void SetPlayerMovement(combat::PlayerMovement* movement) noexcept;
    void SetGameplayStatEventManager(combat::GameplayStatEventManager* manager) noexcept;
    void SetAdrenalineBoostManager(combat::AdrenalineBoostManager* manager) noexcept;
    void SetMeleeConeWeapon(combat::MeleeConeWeapon* weapon) noexcept;
    void SetResourceBagPickupFeedback(engine::FeedbackPlayer* feedback) noexcept;

    /// The run's remaining hunger time, in seconds.
    float CurrentHP() const override;
    /// The run's full hunger time, in seconds.
    float MaxHealth() const override;
    engine::Collider* MainCollider() const override { return Collider(); }
    engine::Event<const DamageTakenEvent&>& DamageTaken() override { return _damageTaken; }
    /// Passes the amount to the hearts keeper; never raises DamageTaken.
    void TakeDamage(float amount, engine::Transform* source, bool isCritical) override;

    /// The hearts keeper exists and hunger time is left; the hearts themselves are not asked.
    bool IsAlive() const;
    /// Switches the movement controller, the whole input hub and the cone weapon on or off (each
    /// when present).
    void SetInputEnabled(bool enabled);
    void EnableInputs() { SetInputEnabled(true); }
    void DisableInputs() { SetInputEnabled(false); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The last heart is lost: input off, main collider off.
    void Die();
    /// Input off and no further hit accepted.
    void OnRunEnded();
    /// Input and main collider off until the next room places the character.
    void OnEnteredDoor();
    /// Places the character at the next room's entrance, (0, -6, 0), and turns its collider on.
    void OnLevelTransition();
    /// Any bag picked up: the pickup feedback, then the spice bag's knife burst round the cook.
    void OnResourceBagPickup();

    engine::Ref<combat::PlayerHealthManager> _playerHealthManager;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<combat::PlayerMovement> _playerMovement;
    engine::Ref<combat::GameplayStatEventManager> _gameplayStatEventManager;
    engine::Ref<combat::AdrenalineBoostManager> _adrenalineBoostManager;
    engine::Ref<combat::MeleeConeWeapon> _meleeConeWeapon;
    engine::Ref<engine::FeedbackPlayer> _onResourceBagPickupFeedback;
    engine::Ref<flow::InputListener> _inputListener;
    engine::Event<const DamageTakenEvent&> _damageTaken;
};

namespace PlayerManagerExtensions {
/// The collider is the character's own.
bool IsPlayerCollider(const PlayerManager& player, const engine::Collider* testCollider);
} // namespace PlayerManagerExtensions

} // namespace game::combat
