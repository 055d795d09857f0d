/*
 * Holds the heart count, the death flag and the invulnerability timer that decide whether a hit
 * counts. Hits, restores and stats changes each write the count first and raise OnHealthChanged
 * afterwards, so listeners read the new value. Of these three only a hit calls Die; the other two
 * can bring the count to 0 without a death event.
 */
#include <algorithm>
#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_stats.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

void PlayerHealthManager::Describe(engine::Schema<PlayerHealthManager>& schema) {
    schema.Field("_onDamageFeedback", &PlayerHealthManager::_onDamageFeedback);
    schema.Field("_onDeathFeedback", &PlayerHealthManager::_onDeathFeedback);
    schema.Operation("SetInvincible", &PlayerHealthManager::SetInvincible);
    schema.Operation("RestoreHealth", &PlayerHealthManager::RestoreHealth);
}

void PlayerHealthManager::OnCreate() {
    _iFramesTimer = 0.f;
    _isDead = false;
    _currentHealth = CurrentStats().player.health;
}

void PlayerHealthManager::OnEnable() {
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &PlayerHealthManager::OnStatsChanged);
}

void PlayerHealthManager::OnDisable() {
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &PlayerHealthManager::OnStatsChanged);
}

void PlayerHealthManager::OnUpdate() {
    // The timer may end slightly below 0, so checks ask for above 0. Infinity minus a frame stays
    // infinity.
    if (_iFramesTimer > 0.f) _iFramesTimer -= engine::Time::DeltaTime();
}

void PlayerHealthManager::TakeDamage(float amount) {
    if (_iFramesTimer > 0.f || _isDead) return;
    // Started before the events, so with a duration above 0 a listener that deals damage in
    // response is refused.
    _iFramesTimer = CurrentStats().player.iFramesDuration;
    // A hit never adds hearts: a negative amount takes none, like one below a heart.
    const std::int64_t lost = std::max<std::int64_t>(0, engine::SaturatingToInt(amount));
    // 64 bits hold the difference even for a saturated hit. With 3 hearts, an amount of 1.9 takes
    // 1 and leaves 2.
    const std::int64_t left = static_cast<std::int64_t>(_currentHealth) - lost;
    if (left <= 0) {
        _currentHealth = 0;
        Die();
    } else {
        _currentHealth = static_cast<std::int32_t>(left);
    }
    OnDamageTaken.Raise();
    OnHealthChanged.Raise();
    if (engine::FeedbackPlayer* feedback = _onDamageFeedback.TryGet()) feedback->Play();
}

void PlayerHealthManager::Die() {
    if (_isDead) return;
    // Set before the feedback and the event, so a listener calling Die again stops at the check
    // above.
    _isDead = true;
    if (engine::FeedbackPlayer* feedback = _onDeathFeedback.TryGet()) feedback->Play();
    OnPlayerDeath.Raise();
}

void PlayerHealthManager::RestoreHealth(std::int32_t amount) {
    const std::int64_t restored = static_cast<std::int64_t>(_currentHealth) + amount;
    // std::clamp needs a lower bound no higher than the upper one, hence the floor for a negative
    // stat. With 3 hearts of 5, adding 4 gives 7, cut to 5.
    const std::int64_t most = std::max<std::int64_t>(0, CurrentStats().player.health);
    _currentHealth = static_cast<std::int32_t>(std::clamp<std::int64_t>(restored, 0, most));
    OnHealthRestored.Raise();
    OnHealthChanged.Raise();
}

void PlayerHealthManager::SyncToCurrentStats(bool healToFull) {
    const std::int32_t most = flow::PlayerStatsManager::Instance() ? CurrentStats().player.health : 0;
    if (healToFull) {
        _currentHealth = most;
        if (most > 0) _isDead = false;
    } else if (_currentHealth < 0) {
        _currentHealth = 0;
    } else {
        // A higher maximum adds no hearts: 3 of 3 become 3 of 5, while 5 of 5 under a new maximum
        // of 3 become 3.
        _currentHealth = std::min(_currentHealth, most);
        if (_currentHealth > 0) _isDead = false;
    }
    OnHealthChanged.Raise();
}

} // namespace game::combat
