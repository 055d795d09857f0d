// Hazard: the pooled element of the room's hazard pool. Every hazard template
// (goo stream, launcher, pressure plate, projectile, killable hazards) carries
// one on its root object, and whatever ends a hazard's life does so through
// Release, which puts it back among its template's inactive hazards.
//
//   components:
//     Hazard: { _applySpawnRotation: false }
//
// A hazard is "active" while its own object is (its parents do not count); the
// pool places a hazard before it activates it.
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>

namespace game::dungeon {

class Hazard : public engine::Component {
public:
    static void Describe(engine::Schema<Hazard>& schema);

    /// Whether hazards of this template take a wall's rotation when placed at random or
    /// aimed at the player.
    bool ApplySpawnRotation() const noexcept { return _applySpawnRotation; }

    /// The pool that made this instance; the pool writes it once, right after making it.
    foundation::PoolHandle<Hazard>& Pool() noexcept { return _pool; }
    /// The own active flag of the hazard's object.
    bool IsActive() const noexcept { return Object().ActiveSelf(); }
    void SetIsActive(bool active) { Object().SetActive(active); }

    /// Gives the hazard back to its pool. Allowed at any time and twice; nothing happens when
    /// the hazard is destroyed, or when no pool made it or its pool is gone.
    void Release();

private:
    bool _applySpawnRotation = true;
    foundation::PoolHandle<Hazard> _pool;
};

} // namespace game::dungeon
