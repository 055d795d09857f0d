/*
 * Runs one blinking coroutine per spell of invulnerability, started by the static damage event and
 * ended by polling. The _blinking flag keeps a second hit from starting a rival loop, whose
 * toggles would cancel out the first one's.
 */
#include <engine/content/schema.h>
#include <engine/render/sprite_renderer.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_visuals_controller.h>
#include <game/flow/run_manager.h>

namespace game::combat {

void PlayerVisualsController::Describe(engine::Schema<PlayerVisualsController>& schema) {
    schema.Field("_spriteRenderer", &PlayerVisualsController::_spriteRenderer);
    schema.Field("_playerManager", &PlayerVisualsController::_playerManager);
}

void PlayerVisualsController::OnStart() {
    PlayerHealthManager::OnDamageTaken.Add(this, &PlayerVisualsController::OnDamageTaken);
}

// Mirrors OnStart: the event is static and outlives this component, so the handler has to come off
// here.
void PlayerVisualsController::OnDestroy() {
    PlayerHealthManager::OnDamageTaken.Remove(this, &PlayerVisualsController::OnDamageTaken);
}

void PlayerVisualsController::OnDamageTaken() {
    // One blink at a time: a hit during the blinking only lengthens it.
    if (!_blinking) Blink().Forget();
}

bool PlayerVisualsController::ShouldBlink() const {
    const PlayerManager* player = _playerManager.TryGet();
    const PlayerHealthManager* hearts = player ? player->PlayerHealthManager() : nullptr;
    const flow::RunManager* run = flow::RunManager::Instance();
    // Testing hearts first also covers player, since hearts is null whenever player is.
    return hearts && hearts->IsInvincible() && player->IsAlive() && run && run->RoundInProgress();
}

engine::Task<> PlayerVisualsController::Blink() {
    _blinking = true;
    const engine::CancellationToken token = DestructionToken();
    // The condition is tested before the first toggle, so a hit that leaves the cook vulnerable
    // causes no blink.
    while (!token.IsCancellationRequested() && ShouldBlink()) {
        if (engine::SpriteRenderer* sprite = _spriteRenderer.TryGet()) sprite->SetEnabled(!sprite->Enabled());
        if (co_await engine::RealDelay(BLINK_INTERVAL, token).SuppressCancellationThrow()) break;
    }
    _blinking = false;
    if (token.IsCancellationRequested()) co_return;
    // The loop may stop after an odd number of toggles, with the sprite hidden; three toggles from
    // visible end on hidden.
    if (engine::SpriteRenderer* sprite = _spriteRenderer.TryGet()) sprite->SetEnabled(true);
}

} // namespace game::combat
