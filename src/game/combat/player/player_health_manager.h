// PlayerHealthManager: the character's hearts, a whole number of at most the
// stat player.health. A hit takes whole hearts (truncated) and starts a spell of
// invulnerability; the last heart lost kills the character, which ends the run.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class PlayerHealthManager final : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerHealthManager>& schema);

    /// An accepted hit.
    inline static engine::StaticEvent<> OnDamageTaken;
    inline static engine::StaticEvent<> OnHealthRestored;
    /// The heart count may have changed.
    inline static engine::StaticEvent<> OnHealthChanged;
    /// The hearts reached 0; once per life.
    inline static engine::StaticEvent<> OnPlayerDeath;

    bool IsInvincible() const noexcept { return _iFramesTimer > 0.f; }
    std::int32_t CurrentHealth() const noexcept { return _currentHealth; }

    void TakeDamage(float amount);
    void Die();
    void RestoreHealth(std::int32_t amount);
    void SyncToCurrentStats(bool healToFull);
    /// Invulnerable for this long (seconds of game time); positive infinity for good.
    void SetInvincible(float duration) noexcept { _iFramesTimer = duration; }

private:
    float _iFramesTimer = 0.f;
    bool _isDead = false;
    std::int32_t _currentHealth = 0;
};

} // namespace game::combat
