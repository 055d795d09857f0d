/*
 * Gathers references to the player's parts and switches them together as the run goes on. Game
 * events, listened to from OnStart until OnDestroy, drive it: death, the end of the run and a door
 * take control away through SetInputEnabled, a level transition moves the player and brings the
 * collider back, and a level start calls EnableInputs. Two measures stand side by side: hits go to
 * the hearts in the health manager, while CurrentHP, MaxHealth and IsAlive read the run's timer. A
 * part that is not there is skipped.
 */
#include <limits>

#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/buffs/gameplay_stat_event_manager.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/melee_cone_weapon.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>

namespace game::combat {

void PlayerManager::Describe(engine::Schema<PlayerManager>& schema) {
    schema.Field("PlayerHealthManager", &PlayerManager::_playerHealthManager);
    schema.Field("Rigidbody", &PlayerManager::_rigidbody);
    schema.Field("Collider", &PlayerManager::_collider);
    schema.Field("PlayerMovement", &PlayerManager::_playerMovement);
    schema.Field("GameplayStatEventManager", &PlayerManager::_gameplayStatEventManager);
    schema.Field("AdrenalineBoostManager", &PlayerManager::_adrenalineBoostManager);
    schema.Field("MeleeConeWeapon", &PlayerManager::_meleeConeWeapon);
    schema.Field("_onResourceBagPickupFeedback", &PlayerManager::_onResourceBagPickupFeedback);
    schema.Operation("EnableInputs", &PlayerManager::EnableInputs);
    schema.Operation("DisableInputs", &PlayerManager::DisableInputs);
}

// This getter and those below look the reference up at each call, since a part may be unset or
// destroyed in the meantime; callers must check for null.
combat::PlayerHealthManager* PlayerManager::PlayerHealthManager() const noexcept {
    return _playerHealthManager.TryGet();
}
engine::RigidBody* PlayerManager::Rigidbody() const noexcept {
    return _rigidbody.TryGet();
}
engine::Collider* PlayerManager::Collider() const noexcept {
    return _collider.TryGet();
}
combat::PlayerMovement* PlayerManager::PlayerMovement() const noexcept {
    return _playerMovement.TryGet();
}
combat::GameplayStatEventManager* PlayerManager::GameplayStatEventManager() const noexcept {
    return _gameplayStatEventManager.TryGet();
}
combat::AdrenalineBoostManager* PlayerManager::AdrenalineBoostManager() const noexcept {
    return _adrenalineBoostManager.TryGet();
}
combat::MeleeConeWeapon* PlayerManager::MeleeConeWeapon() const noexcept {
    return _meleeConeWeapon.TryGet();
}
// The setters only swap the reference. A movement or weapon put in while input is off keeps its
// own enabled state until the next SetInputEnabled.
void PlayerManager::SetPlayerHealthManager(combat::PlayerHealthManager* healthManager) noexcept {
    _playerHealthManager = healthManager;
}
void PlayerManager::SetRigidbody(engine::RigidBody* body) noexcept {
    _rigidbody = body;
}
void PlayerManager::SetCollider(engine::Collider* collider) noexcept {
    _collider = collider;
}
void PlayerManager::SetPlayerMovement(combat::PlayerMovement* movement) noexcept {
    _playerMovement = movement;
}
void PlayerManager::SetGameplayStatEventManager(combat::GameplayStatEventManager* manager) noexcept {
    _gameplayStatEventManager = manager;
}
void PlayerManager::SetAdrenalineBoostManager(combat::AdrenalineBoostManager* manager) noexcept {
    _adrenalineBoostManager = manager;
}
void PlayerManager::SetMeleeConeWeapon(combat::MeleeConeWeapon* weapon) noexcept {
    _meleeConeWeapon = weapon;
}
void PlayerManager::SetResourceBagPickupFeedback(engine::FeedbackPlayer* feedback) noexcept {
    _onResourceBagPickupFeedback = feedback;
}

// The timer plays the part of health here: the seconds left in the run, or 0 without a run
// manager, which also makes IsAlive false.
float PlayerManager::CurrentHP() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run ? run->remainingTime : 0.f;
}

// In seconds like CurrentHP, so the two can be set against each other.
float PlayerManager::MaxHealth() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run ? static_cast<float>(run->baseTimerSeconds()) : 0.f;
}

// Damage is counted in hearts and leaves the timer alone; the source and the critical flag have no
// effect.
void PlayerManager::TakeDamage(float amount, engine::Transform* /*source*/, bool /*isCritical*/) {
    // The combat:: is needed because inside this class the bare name finds the method and not the
    // type.
    if (combat::PlayerHealthManager* hearts = PlayerHealthManager()) hearts->TakeDamage(amount);
}

// The health manager has to exist, but its heart count is not asked; the timer decides.
bool PlayerManager::IsAlive() const {
    return PlayerHealthManager() != nullptr && CurrentHP() > 0.f;
}

// Each part is looked up on its own, so a missing one doesn't keep the others from being switched.
void PlayerManager::SetInputEnabled(bool enabled) {
    if (combat::PlayerMovement* movement = PlayerMovement()) movement->SetEnabled(enabled);
    if (flow::InputListener* input = _inputListener.TryGet()) input->SetEnabled(enabled);
    if (combat::MeleeConeWeapon* weapon = MeleeConeWeapon()) weapon->SetEnabled(enabled);
}

void PlayerManager::OnStart() {
    // Before a :: the language looks only for types and namespaces, so this names the class in
    // spite of the method with the same name.
    PlayerHealthManager::OnPlayerDeath.Add(this, &PlayerManager::Die);
    flow::RunManager::OnRunEnded.Add(this, &PlayerManager::OnRunEnded);
    flow::RunManager::OnPlayerEnteredDoor.Add(this, &PlayerManager::OnEnteredDoor);
    flow::RunManager::DuringLevelTransition.Add(this, &PlayerManager::OnLevelTransition);
    flow::RunManager::OnLevelStarted.Add(this, &PlayerManager::EnableInputs);
    dungeon::ResourceBag::OnBagPickUpStatic.Add(this, &PlayerManager::OnResourceBagPickup);
    // Fetched here and not earlier, so a SetInputEnabled call before OnStart does not reach the
    // hub.
    _inputListener = flow::InputListener::Instance();
    if (flow::InputListener* input = _inputListener.TryGet()) input->SetEnabled(true);
}

// Must match OnStart entry for entry: the events are static and outlive this component, so a
// handler left behind would still point to it.
void PlayerManager::OnDestroy() {
    PlayerHealthManager::OnPlayerDeath.Remove(this, &PlayerManager::Die);
    flow::RunManager::OnRunEnded.Remove(this, &PlayerManager::OnRunEnded);
    flow::RunManager::OnPlayerEnteredDoor.Remove(this, &PlayerManager::OnEnteredDoor);
    flow::RunManager::DuringLevelTransition.Remove(this, &PlayerManager::OnLevelTransition);
    flow::RunManager::OnLevelStarted.Remove(this, &PlayerManager::EnableInputs);
    dungeon::ResourceBag::OnBagPickUpStatic.Remove(this, &PlayerManager::OnResourceBagPickup);
}

void PlayerManager::OnResourceBagPickup() {
    if (engine::FeedbackPlayer* feedback = _onResourceBagPickupFeedback.TryGet()) feedback->Play();
    if (combat::MeleeConeWeapon* weapon = MeleeConeWeapon()) {
        // Read at the moment of the pickup, so stats changed during the run apply. The crit stat
        // is a number used as a switch: 0 means off, anything above it on.
        const model::ResourceBags& bags = CurrentStats().resourceBags;
        weapon->ThrowProjectilesInCircle(bags.spiceBagKnifeBurstRange, bags.spiceBagKnifeBurstAlwaysCrit > 0);
    }
}

// Among the handlers here only OnLevelTransition turns the collider on again; a level start by
// itself does not.
void PlayerManager::Die() {
    SetInputEnabled(false);
    if (engine::Collider* collider = Collider()) collider->SetEnabled(false);
}

void PlayerManager::OnRunEnded() {
    SetInputEnabled(false);
    // Infinity outlasts the frame-by-frame countdown, so hits after the end are refused until
    // another duration is set.
    if (combat::PlayerHealthManager* hearts = PlayerHealthManager())
        hearts->SetInvincible(std::numeric_limits<float>::infinity());
}

// The collider stays off until the level transition, and input until a level starts or something
// else enables it.
void PlayerManager::OnEnteredDoor() {
    SetInputEnabled(false);
    if (engine::Collider* collider = Collider()) collider->SetEnabled(false);
}

void PlayerManager::OnLevelTransition() {
    // Moved before the collider comes back on; the other way round it would be live for a moment
    // at the old place.
    Transform().SetPosition(NEXT_ROOM_ENTRANCE);
    // Covers a reference that was unset or destroyed: the collider found on the own object is kept
    // for later calls too.
    if (!Collider()) _collider = GetComponent<engine::Collider>();
    if (engine::Collider* collider = Collider()) collider->SetEnabled(true);
}

namespace PlayerManagerExtensions {

// Compares with the one referenced collider, so a second collider on the player's object does not
// match.
bool IsPlayerCollider(const PlayerManager& player, const engine::Collider* testCollider) {
    // Two missing colliders are the same, as a destroyed one reads as none.
    return player.Collider() == testCollider;
}

} // namespace PlayerManagerExtensions

} // namespace game::combat
