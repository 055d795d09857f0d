// GameplayStatEventManager: turns the moments of a run into the rewards the
// stats grant for them, each amount read from the stats at that moment.
//
//   room started     adrenaline (adrenalineBoostOnRoomEntered)
//   exit door opened adrenaline, run-long speed, hearts, hunger time, base damage
//   any kill         hunger time (and more every XEnemiesNeededForTimerBoost kills), pin recharge;
//                    a monster's also base damage (and more every basicEnemiesNeededForBaseDamageBuff)
//   bag picked up    adrenaline, hunger time, pin and staff cooldown cuts, base damage
//   pin thrown       adrenaline (adrenalineBoostOnRollingPinActivation)
//   staff fired      adrenaline (adrenalineBoostOnStaffActivation)
//
// Every kill counts, chests and plants included; only monsters count toward the
// base damage. The base damage comes as the run buff named by the base stats.
// It sits beside the cook's hub, takes its partners when it starts and follows
// the events from then until it is destroyed.
//
//   components:
//     GameplayStatEventManager: {}
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/stats/stats.h>

namespace game::flow {
class PlayerStatsManager;
class RunManager;
} // namespace game::flow

namespace game::combat {

class AdrenalineBoostManager;
class IKillable;
class PlayerHealthManager;
class PlayerManager;
class PlayerMovement;

class GameplayStatEventManager final : public engine::Component {
public:
    void OnLevelStarted();
    void OnDoorOpened();
    void OnEnemyKilled(IKillable& killable);
    void OnResourceBagPickup();
    void OnRollingPinFired();
    void OnStaffFired();

    /// Starts the adrenaline boost for adrenaline.adrenalineBoostDuration when the flag is above
    /// 0 and the cook has an adrenaline manager.
    void TryActivateAdrenaline(std::int32_t flag);
    /// Grants the base-damage run buff; nothing for 0, without a run-buff manager or without the
    /// base stats' damage buff.
    void GrantBaseDamageBuff(std::int32_t amount);
    /// The every-so-many-monsters damage grant on its own.
    void GrantEveryXEnemyKillsBaseDamageBuff();

    std::int32_t EnemiesKilled() const noexcept { return enemiesKilled; }
    std::int32_t BasicEnemiesKilled() const noexcept { return basicEnemiesKilled; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Copies the current stats into _stats.
    void RefreshStats();
    /// Adds seconds to the run's hunger timer.
    void AddHungerTime(float seconds);
    /// Cuts the rolling pin's cooldown when the seconds are above 0 and the cook has the pin.
    void ReduceRollingPinCooldown(float seconds);

    engine::Ref<flow::PlayerStatsManager> _statsManager;
    engine::Ref<flow::RunManager> _runManager;
    engine::Ref<PlayerManager> _playerManager;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<AdrenalineBoostManager> _adrenalineBoostManager;
    engine::Ref<PlayerHealthManager> _playerHealthManager;
    model::Stats _stats{};
    std::int32_t enemiesKilled = 0;
    std::int32_t basicEnemiesKilled = 0;
};

} // namespace game::combat
