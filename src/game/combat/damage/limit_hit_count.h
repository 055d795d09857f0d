// LimitHitCount: gives a pooled hazard back to its pool once its contact damage
// has hit `_maxHitCount` times since it was last enabled, so that a launcher's
// shot stops in the crowd it flew into instead of crossing the whole room.
//
//   components:
//     Hazard: {}
//     DealDamageOnTriggerEnter: { damageableLayers: 6, playerDamage: 1, enemyDamage: 3 }
//     LimitHitCount: { _dealDamageOnTrigger: ., _hazard: ., _maxHitCount: 3 }
//
// Every hit counts, also one that took no health; a limit of 0 or 1 ends the
// hazard at its first hit.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {
class Hazard;
}

namespace game::combat {

class DealDamageOnTrigger;
class IDamageable;

class LimitHitCount final : public engine::Component {
public:
    static void Describe(engine::Schema<LimitHitCount>& schema);

    /// Hits counted since the component was last enabled.
    std::uint32_t HitCount() const noexcept { return _hitCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDamageDealt(IDamageable& damageable);

    engine::Ref<DealDamageOnTrigger> _dealDamageOnTrigger;
    engine::Ref<dungeon::Hazard> _hazard;
    std::uint32_t _maxHitCount = 5;
    std::uint32_t _hitCount = 0;
    /// What OnDamageDealt listens to, so that it is removed from that one.
    engine::Ref<DealDamageOnTrigger> _subscribed;
};

} // namespace game::combat
