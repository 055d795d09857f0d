// MoveToLevelBorder: mounts a wall launcher on the room's wall. Each time it is
// enabled it travels from where it was placed, along its right axis scaled by
// `_direction`, back to the room's edge behind it (a launcher placed inside the
// room facing right ends on the left wall at its own height), and then lets the
// wall sprite chooser pick the sprite of that wall.
//
//   components:
//     MoveToLevelBorder: { _direction: [1, 1], _changeVisualsBasedOnWallDirection: Wall }
//
// Without a room border it stays where it is; the sprite is chosen either way.
// The hazard scheduler reads the same direction to predict where a launcher will
// end up, so that two launchers never crowd one stretch of wall.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace game::dungeon {

class ChangeVisualsBasedOnWallDirection;

class MoveToLevelBorder final : public engine::Component {
public:
    static void Describe(engine::Schema<MoveToLevelBorder>& schema);

    /// Scales the right axis, component by component, into the direction of travel.
    engine::Vector2 GetDirection() const noexcept { return _direction; }

private:
    void OnEnable() override;

    engine::Vector2 _direction{1.f, 1.f};
    engine::Ref<ChangeVisualsBasedOnWallDirection> _changeVisualsBasedOnWallDirection;
};

} // namespace game::dungeon
