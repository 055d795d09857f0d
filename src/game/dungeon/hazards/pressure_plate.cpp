/*
 * Fires a launcher when a plate is stepped on and then rests the plate for a while. PressurePlate
 * raises ProjectileFired after starting a shot; PressurePlateCooldown listens, disables the plate,
 * waits, and enables it again. The plate's enabled flag is the only state the two share. A rest is
 * tied to both the level's token and the _use source, which lives from OnEnable to OnDisable.
 */
#include <engine/tasks/waits.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/dungeon/hazards/fire_projectile_hazard.h>
#include <game/dungeon/hazards/pressure_plate.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

void PressurePlate::Describe(engine::Schema<PressurePlate>& schema) {
    schema.Field("_fireProjectile", &PressurePlate::_fireProjectile);
}

void PressurePlate::OnTriggerEnter(engine::Collider& /*other*/) {
    // Contacts reach disabled components too: a resting plate is a disabled one.
    if (!Enabled()) return;
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run || !run->RoundInProgress() || run->IsExitingDungeon()) return;
    if (FireProjectileHazard* launcher = _fireProjectile.TryGet())
        launcher->FireProjectile(run->LevelOverCancellationToken()).Forget();
    // Raised without waiting for the shot to finish, and also when no launcher is set, so the
    // cooldown starts either way.
    _projectileFired.Raise();
}

void PressurePlateCooldown::Describe(engine::Schema<PressurePlateCooldown>& schema) {
    schema.Field("_pressurePlate", &PressurePlateCooldown::_pressurePlate);
    schema.Field("_cooldownFeedback", &PressurePlateCooldown::_cooldownFeedback);
    schema.Field("_cooldown", &PressurePlateCooldown::_cooldown).AtLeast(0.f);
}

void PressurePlateCooldown::OnEnable() {
    _use.emplace();
    if (PressurePlate* plate = _pressurePlate.TryGet()) {
        plate->ProjectileFired().Add(this, &PressurePlateCooldown::OnProjectileFired);
        // Remembers the plate actually subscribed to, so that OnDisable removes the handler from
        // that one even if _pressurePlate has changed since.
        _subscribed = plate;
    }
}

void PressurePlateCooldown::OnDisable() {
    if (PressurePlate* plate = _subscribed.TryGet())
        plate->ProjectileFired().Remove(this, &PressurePlateCooldown::OnProjectileFired);
    _subscribed.Reset();
    if (_use) {
        // Moved out and cleared before cancelling, so whatever runs during Cancel already finds
        // _use empty.
        engine::CancellationTokenSource use = std::move(*_use);
        _use.reset();
        use.Cancel();
        use.Dispose();
    }
    // A cancelled rest returns without enabling the plate, so this line makes it ready for the
    // next use.
    if (PressurePlate* plate = _pressurePlate.TryGet()) plate->SetEnabled(true);
}

void PressurePlateCooldown::OnProjectileFired() {
    const flow::RunManager* run = flow::RunManager::Instance();
    // Without a run the token is a default one, and the rest is then bound only to this use.
    CooldownAsync(run ? run->LevelOverCancellationToken() : engine::CancellationToken()).Forget();
}

engine::Task<> PressurePlateCooldown::CooldownAsync(engine::CancellationToken token) {
    // A rest belongs to this use of the plate as well as to the room.
    engine::CancellationTokenSource rest =
        _use ? engine::CancellationTokenSource::CreateLinked({token, _use->Token()})
             : engine::CancellationTokenSource::CreateLinked({token});
    const engine::CancellationToken restToken = rest.Token();
    if (PressurePlate* plate = _pressurePlate.TryGet()) plate->SetEnabled(false);
    if (engine::FeedbackPlayer* feedback = _cooldownFeedback.TryGet()) feedback->Play();
    // True means the wait was cancelled; the plate is left disabled for OnDisable to restore.
    if (co_await engine::Delay(_cooldown, restToken).SuppressCancellationThrow()) co_return;
    if (engine::FeedbackPlayer* feedback = _cooldownFeedback.TryGet())
        co_await foundation::FeedbackExtensions::ResumeFeedbacksAsync(*feedback);
    // Checked again because the feedback wait takes no token: the room or this use may have ended
    // meanwhile, and a stale rest must not enable the plate.
    if (restToken.IsCancellationRequested()) co_return;
    if (PressurePlate* plate = _pressurePlate.TryGet()) plate->SetEnabled(true);
}

} // namespace game::dungeon
