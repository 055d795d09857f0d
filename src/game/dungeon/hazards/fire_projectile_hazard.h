// FireProjectileHazard: a wall launcher that shoots one projectile straight
// across the room. A shot shows the biome's hazard telegraph at the launcher,
// waits the telegraph time of the room's hazard pattern (its second pattern for
// a secondary launcher), then takes a projectile from the hazard pool at the
// launcher and flies it along the launcher's right axis, as far as the room is
// wide, at `_velocity` units a second, and gives it back at the end.
//
//   components:
//     FireProjectileHazard: { _projectile: hazards/goo_ball, _velocity: 5, _fireOnEnable: true }
//
// `_fireOnEnable` shoots each time the launcher is taken from the pool; a
// pressure plate shoots through FireProjectile. Nothing fires outside a run, while
// the dungeon is being left, or without a hazard pool or room border; a room that
// ends cuts every shot short and gives its projectile back where it stands. A
// shot belongs to one use of its launcher, and its flight to its projectile:
// releasing either ends it.
#pragma once

#include <optional>

#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace game::dungeon {

class Hazard;

class FireProjectileHazard final : public engine::Component {
public:
    static void Describe(engine::Schema<FireProjectileHazard>& schema);

    /// One shot; the empty token stands for the room's.
    engine::Task<> FireProjectile(engine::CancellationToken token);

    /// A run is in progress and not ending, with a hazard pool and a room border.
    static bool CanFire();
    /// The room's token, or the empty one without a run manager.
    static engine::CancellationToken GetDungeonCancellationToken();

    /// Seconds between the telegraph and the shot in the current room.
    float TelegraphInterval() const;
    float Velocity() const noexcept { return _velocity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::TemplateRef<Hazard> _projectile;
    float _velocity = 5.f;
    bool _isSecondaryHazard = false;
    bool _fireOnEnable = false;
    bool _useTelegraph = true;

    /// Cancelled when the launcher is released.
    std::optional<engine::CancellationTokenSource> _use;
};

} // namespace game::dungeon
