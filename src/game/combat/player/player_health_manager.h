// PlayerHealthManager: the character's hearts, a whole number of at most the
// stat player.health. A hit takes whole hearts (truncated) and starts a spell of
// invulnerability; the last heart lost kills the character, which ends the run.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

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

    bool IsDead() const noexcept { return _isDead; }

    /// Ignored while invulnerable or dead. Otherwise starts the invulnerability (stat
    /// player.iFramesDuration) and takes the amount's whole hearts, truncated (a hit below one
    /// heart takes none but counts all the same); the last heart dies before the hit's events.
    void TakeDamage(float amount);
    /// Once per life: the death feedback, then OnPlayerDeath.
    void Die();
    /// Hearts go up or down by the amount, within 0 and stat player.health; never kills or revives.
    void RestoreHealth(std::int32_t amount);
    /// Follows the stat player.health: cuts hearts to a lower maximum, or fills them up with
    /// healToFull (which also revives while the maximum is above 0).
    void SyncToCurrentStats(bool healToFull);
    /// Invulnerable for this long (seconds of game time); positive infinity for good.
    void SetInvincible(float duration) noexcept { _iFramesTimer = duration; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnStatsChanged() { SyncToCurrentStats(false); }

    engine::Ref<engine::FeedbackPlayer> _onDamageFeedback;
    engine::Ref<engine::FeedbackPlayer> _onDeathFeedback;
    float _iFramesTimer = 0.f; ///< Seconds of game time; above 0 is invulnerable.
    bool _isDead = false;
    std::int32_t _currentHealth = 0;
};

} // namespace game::combat
