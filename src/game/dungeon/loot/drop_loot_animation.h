// DropLootAnimation: how dropped pickups are thrown out of their source. After
// `delay` seconds at the spawn point a pickup moves to a landing point
// `distance` away, in the launch direction turned by up to
// `directionRandomRange` degrees either way, over `duration` seconds, its
// horizontal and vertical motions eased by `ease`. Each pick is uniform and
// drawn once per pickup.
//
//   type: DropLootAnimation
//   fields:
//     _launch: { delay: 0.1, directionRandomRange: 40, distance: { min: 1, max: 2.5 } }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>
#include <engine/tween/tween_handle.h>
#include <foundation/math/closed_range.h>
#include <game/effects/flights/ease2.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class DropLootAnimation final : public engine::DataAsset {
public:
    struct LaunchSettings {
        float delay = 0.125f;                    ///< Seconds at the spawn point before moving.
        float directionRandomRange = 25.f;       ///< Degrees either side of the launch direction.
        foundation::MinMax distance{5.f, 10.f};  ///< World units to the landing point.
        foundation::MinMax duration{0.1f, 0.5f}; ///< Seconds of the flight.
        effects::Ease2 ease{engine::Ease::InSine};

        static void Describe(engine::Schema<LaunchSettings>& schema);
    };

    static void Describe(engine::Schema<DropLootAnimation>& schema);

    const LaunchSettings& Launch() const noexcept { return _launch; }

private:
    LaunchSettings _launch;
};

/// Moves a landing point somewhere allowed (the room's border, for ingredients).
using LandingConstraint = engine::Vector2 (*)(engine::Vector2);

namespace DropLootAnimationExtensions {

/// Starts the launch of `bindTo`'s world position from `spawnPosition` toward `launchDirection`
/// (degrees, 0 along +x, counter-clockwise); the landing point passes through `constrainLanding`
/// when one is given. The launch stops where it stands once the object is deactivated.
engine::TweenHandle Run(const DropLootAnimation::LaunchSettings& settings,
                        const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 spawnPosition,
                        float launchDirection, LandingConstraint constrainLanding = nullptr);

} // namespace DropLootAnimationExtensions

} // namespace game::dungeon
