/*
 * Fires a pooled projectile across the room in a coroutine that can be cut short from two sides:
 * by the token it is given and by the launcher's own use. OnEnable opens a use and may start a
 * shot; OnDisable cancels that use and with it the shots linked to it. FireProjectile checks the
 * conditions, shows the telegraph, waits, checks again, then takes a projectile and awaits its
 * flight. The scene can change during each co_await, so conditions and references are tested again
 * afterwards.
 */
#include <cmath>

#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <game/dungeon/hazards/fire_projectile_hazard.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/room/level_border.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

namespace {

/// World x and y of the projectile; its z stays.
void SetWorldXY(engine::SceneObject& projectile, const engine::Vector2& position) {
    engine::Transform& transform = projectile.Transform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
}

} // namespace

void FireProjectileHazard::Describe(engine::Schema<FireProjectileHazard>& schema) {
    schema.Field("_projectile", &FireProjectileHazard::_projectile);
    schema.Field("_velocity", &FireProjectileHazard::_velocity);
    schema.Field("_isSecondaryHazard", &FireProjectileHazard::_isSecondaryHazard);
    schema.Field("_fireOnEnable", &FireProjectileHazard::_fireOnEnable);
    schema.Field("_useTelegraph", &FireProjectileHazard::_useTelegraph);
}

bool FireProjectileHazard::CanFire() {
    const flow::RunManager* run = flow::RunManager::Instance();
    // The spawner and the border belong to this test because FireProjectile dereferences both
    // instances without a null check of its own.
    return run && run->RoundInProgress() && !run->IsExitingDungeon() && HazardSpawner::Instance() &&
           LevelBorder::Instance();
}

engine::CancellationToken FireProjectileHazard::GetDungeonCancellationToken() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run ? run->LevelOverCancellationToken() : engine::CancellationToken();
}

float FireProjectileHazard::TelegraphInterval() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run) return 0.f;
    const model::LevelConfig& room = run->CurrentLevelConfig();
    const model::HazardConfig& pattern = _isSecondaryHazard ? room.SecondaryHazard() : room.PrimaryHazard();
    // Zero stands for an unset pattern too, as it does above for a missing run manager.
    // FireProjectile then skips the wait.
    return pattern ? pattern.telegraphInterval : 0.f;
}

void FireProjectileHazard::OnEnable() {
    // The use has to exist before a shot starts, since FireProjectile links the shot to its token.
    _use.emplace();
    if (_fireOnEnable) FireProjectile(GetDungeonCancellationToken()).Forget();
}

void FireProjectileHazard::OnDisable() {
    if (!_use) return;
    // The source is moved out and _use emptied before Cancel, so code that runs in answer to the
    // cancellation finds no current use.
    engine::CancellationTokenSource use = std::move(*_use);
    _use.reset();
    use.Cancel();
    use.Dispose();
}

engine::Task<> FireProjectileHazard::FireProjectile(engine::CancellationToken token) {
    if (!CanFire()) co_return;
    if (!token.CanBeCanceled()) token = GetDungeonCancellationToken();
    // The shot ends with the room and with this use of the launcher.
    engine::CancellationTokenSource shot =
        _use ? engine::CancellationTokenSource::CreateLinked({token, _use->Token()})
             : engine::CancellationTokenSource::CreateLinked({token});
    const engine::CancellationToken shotToken = shot.Token();

    if (_useTelegraph) {
        const engine::TemplateRef<effects::VFX> telegraph = HazardSpawner::Instance()->Telegraph();
        effects::VFXPool* effects = effects::VFXPool::Instance();
        if (telegraph && effects) (*effects)[telegraph].Get(Transform().Position());
    }
    if (const float wait = TelegraphInterval(); wait > 0.f) {
        // With the throw suppressed, a cancelled wait comes back as true, and the shot ends before
        // a projectile is taken from the pool.
        if (co_await engine::Delay(wait, shotToken).SuppressCancellationThrow()) co_return;
    }
    // The round, the spawner or the border may have gone during the wait, so the conditions are
    // tested again right before they are relied on.
    if (shotToken.IsCancellationRequested() || !CanFire() || !_projectile) co_return;

    Hazard& projectile = (*HazardSpawner::Instance())[_projectile].Get(Transform());
    // The plain reference serves only up to the next co_await. After the flight the projectile is
    // reached through this Ref, which can report that it no longer exists.
    const engine::Ref<Hazard> flying(projectile);
    const engine::Vector3 position = projectile.Transform().Position();
    const engine::Vector3 right = projectile.Transform().Right();
    const engine::Vector2 from{position.x, position.y};
    // As far as the room is wide, whichever way the launcher faces.
    const engine::Vector2 to =
        from + engine::Vector2(right.x, right.y) * LevelBorder::Instance()->Border().width;
    // In a room 20 units wide, a velocity of 5 gives a flight of 4 seconds.
    const float duration = glm::length(to - from) / _velocity;

    const engine::TweenHandle flight =
        engine::Tween(from, to, duration)
            .Link(projectile.Object(), engine::TweenLink::CancelOnDisable)
            .Bind(engine::Ref<engine::SceneObject>(projectile.Object()), &SetWorldXY);
    try {
        co_await flight.Await(shotToken);
    } catch (const engine::OperationCanceledError&) {
        // The room ended or the launcher was given back: the projectile goes back where it is.
    }
    // A projectile given back by something else (a hit, the room) has ended this flight; it may
    // already fly again for another shot.
    if (Hazard* still = flying.TryGet(); still && still->IsActive()) still->Release();
}

} // namespace game::dungeon
