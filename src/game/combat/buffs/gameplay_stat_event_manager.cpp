/*
 * Listens to room, door, kill, pickup and weapon events and pays out the rewards the stats set for
 * them. Each event handler first copies the current stats into _stats, then hands single amounts
 * to small helpers, which do nothing when the partner they need is absent. OnStart finds the
 * partners and subscribes, and OnDestroy takes the same subscriptions back. The two kill counters
 * only go up and decide when the every-so-many rewards fall due.
 */
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/buffs/gameplay_stat_event_manager.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/stats/run_buff_reward.h>

namespace game::combat {

namespace {

/// Every `every`th count, when `every` is above 0.
bool IsEvery(std::int32_t count, std::int32_t every) noexcept {
    // Testing `every` first keeps the modulo from dividing by zero, so a threshold of 0 switches
    // the reward off. With 5, the counts 5, 10 and 15 match.
    return every > 0 && count % every == 0;
}

} // namespace

void GameplayStatEventManager::OnStart() {
    _statsManager = flow::PlayerStatsManager::Instance();
    _runManager = flow::RunManager::Instance();
    _playerManager = PlayerManager::Instance();
    // Without a hub these three references stay empty, and the speed, heart and adrenaline rewards
    // are skipped.
    if (const PlayerManager* hub = _playerManager.TryGet()) {
        _playerMovement = hub->PlayerMovement();
        _playerHealthManager = hub->PlayerHealthManager();
        _adrenalineBoostManager = hub->AdrenalineBoostManager();
    }
    IKillable::OnDeathStatic.Add(this, &GameplayStatEventManager::OnEnemyKilled);
    flow::RunManager::OnLevelStarted.Add(this, &GameplayStatEventManager::OnLevelStarted);
    flow::RunManager::OnDoorOpened.Add(this, &GameplayStatEventManager::OnDoorOpened);
    dungeon::ResourceBag::OnBagPickUpStatic.Add(this, &GameplayStatEventManager::OnResourceBagPickup);
    // The weapons' events belong to their instances, unlike the static ones above, so a weapon
    // must exist by now to be followed.
    if (RollingPinThrower* pin = RollingPinThrower::Instance())
        pin->OnRollingPinFired().Add(this, &GameplayStatEventManager::OnRollingPinFired);
    if (SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance())
        staff->OnStaffFired().Add(this, &GameplayStatEventManager::OnStaffFired);
    // Covers a room that started before the subscription above and fills _stats for the first
    // time. Should the event still follow, the boost is only refreshed, not doubled.
    OnLevelStarted();
}

void GameplayStatEventManager::OnDestroy() {
    // Static events outlive this component, so each Add in OnStart needs its Remove here.
    IKillable::OnDeathStatic.Remove(this, &GameplayStatEventManager::OnEnemyKilled);
    flow::RunManager::OnLevelStarted.Remove(this, &GameplayStatEventManager::OnLevelStarted);
    flow::RunManager::OnDoorOpened.Remove(this, &GameplayStatEventManager::OnDoorOpened);
    dungeon::ResourceBag::OnBagPickUpStatic.Remove(this, &GameplayStatEventManager::OnResourceBagPickup);
    // The instance is asked for again, since the weapon may have gone in the meantime.
    if (RollingPinThrower* pin = RollingPinThrower::Instance())
        pin->OnRollingPinFired().Remove(this, &GameplayStatEventManager::OnRollingPinFired);
    if (SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance())
        staff->OnStaffFired().Remove(this, &GameplayStatEventManager::OnStaffFired);
}

void GameplayStatEventManager::ReduceRollingPinCooldown(float seconds) {
    if (!(seconds > 0.f)) return;
    if (RollingPinThrower* pin = RollingPinThrower::Instance()) pin->ReduceCooldown(seconds);
}

// When the stats manager is gone, the last copy stays in use.
void GameplayStatEventManager::RefreshStats() {
    if (const flow::PlayerStatsManager* stats = _statsManager.TryGet()) _stats = stats->Stats();
}

// The sign is not checked: a negative stat takes time away.
void GameplayStatEventManager::AddHungerTime(float seconds) {
    if (flow::RunManager* run = _runManager.TryGet()) run->remainingTime += seconds;
}

void GameplayStatEventManager::OnLevelStarted() {
    RefreshStats();
    TryActivateAdrenaline(_stats.adrenaline.adrenalineBoostOnRoomEntered);
}

// The refresh comes first because all the rewards below read _stats, which may date from an
// earlier event.
void GameplayStatEventManager::OnDoorOpened() {
    RefreshStats();
    TryActivateAdrenaline(_stats.adrenaline.adrenalineBoostOnRoomCleared);
    if (PlayerMovement* movement = _playerMovement.TryGet())
        movement->IncreaseMovementSpeedForRemainderOfRun(_stats.player.permaSpeedBoostOnRoomCleared);
    if (PlayerHealthManager* hearts = _playerHealthManager.TryGet())
        hearts->RestoreHealth(_stats.player.healthRestoredOnRoomCleared);
    AddHungerTime(_stats.level.timerOnRoomCleared);
    GrantBaseDamageBuff(_stats.buffs.baseDamageOnRoomCleared);
}

// The rewards add up: with 1 second per kill and 5 more for every 10 kills, the tenth kill adds 6
// seconds.
void GameplayStatEventManager::OnEnemyKilled(IKillable& killable) {
    RefreshStats();
    // Raised before the test below, so that the kill being handled is included in the count.
    ++enemiesKilled;
    AddHungerTime(_stats.level.timerOnEnemyKilled);
    if (IsEvery(enemiesKilled, _stats.level.XEnemiesNeededForTimerBoost))
        AddHungerTime(_stats.level.timerOnXEnemiesKilled);
    ReduceRollingPinCooldown(_stats.weapon.rechargeOnAnyEnemyDied);

    // The pointer form of the cast gives null for any other kind of killable, which ends the
    // handling here, after the rewards that every kill earns.
    if (!dynamic_cast<const BasicEnemy*>(&killable)) return;
    ++basicEnemiesKilled;
    GrantBaseDamageBuff(_stats.buffs.baseDamageOnBasicEnemyKilled);
    GrantEveryXEnemyKillsBaseDamageBuff();
}

// Comes on top of the grant for the single kill: with 1 per monster and 2 for every 4, the fourth
// monster brings grants of 1 and 2. It reads _stats as last copied and does not refresh them.
void GameplayStatEventManager::GrantEveryXEnemyKillsBaseDamageBuff() {
    if (IsEvery(basicEnemiesKilled, _stats.buffs.basicEnemiesNeededForBaseDamageBuff))
        GrantBaseDamageBuff(_stats.buffs.baseDamageOnEveryXBasicEnemyKilled);
}

void GameplayStatEventManager::OnResourceBagPickup() {
    RefreshStats();
    TryActivateAdrenaline(_stats.adrenaline.adrenalineBoostOnBagPickup);
    AddHungerTime(static_cast<float>(_stats.resourceBags.addTimerPerBag));
    ReduceRollingPinCooldown(_stats.resourceBags.rollingPinCooldownReductionOnBagPickup);
    // The same above-0 rule as in ReduceRollingPinCooldown, written out here for the staff.
    if (_stats.resourceBags.staffCooldownReductionOnBagPickup > 0.f) {
        if (SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance())
            staff->ReduceCooldown(_stats.resourceBags.staffCooldownReductionOnBagPickup);
    }
    GrantBaseDamageBuff(_stats.buffs.baseDamageOnBagPickup);
}

void GameplayStatEventManager::OnRollingPinFired() {
    RefreshStats();
    TryActivateAdrenaline(_stats.adrenaline.adrenalineBoostOnRollingPinActivation);
}

void GameplayStatEventManager::OnStaffFired() {
    RefreshStats();
    TryActivateAdrenaline(_stats.adrenaline.adrenalineBoostOnStaffActivation);
}

// The flag is a switch, not an amount: 3 starts the same single boost as 1. A duration of 0 or
// less is turned away by Activate itself.
void GameplayStatEventManager::TryActivateAdrenaline(std::int32_t flag) {
    AdrenalineBoostManager* adrenaline = _adrenalineBoostManager.TryGet();
    if (flag <= 0 || !adrenaline) return;
    adrenaline->Activate(_stats.adrenaline.adrenalineBoostDuration);
}

// Only 0 is left out; a negative amount is granted like any other.
void GameplayStatEventManager::GrantBaseDamageBuff(std::int32_t amount) {
    if (amount == 0) return;
    flow::RunBuffManager* buffs = flow::RunBuffManager::Instance();
    const flow::PlayerStatsManager* stats = _statsManager.TryGet();
    if (!buffs || !stats) return;
    const engine::Ref<model::RunBuffDefinition>& definition =
        stats->BuffDefinitions().baseDamageBuffDefinition;
    // The definition comes from authored stats and may be unset or gone, in which case nothing is
    // granted.
    if (definition.IsAlive()) buffs->Grant(model::RunBuffReward{definition, amount, 0.f});
}

} // namespace game::combat
