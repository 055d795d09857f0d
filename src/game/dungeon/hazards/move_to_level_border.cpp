/*
 * Snaps an object to the room's border when it is enabled and then refreshes its wall sprite.
 * OnEnable builds a travel direction from the transform, asks the border for the signed distance
 * along it, and moves the object by that much. The sprite step comes last, once the object is in
 * place.
 */
#include <cmath>

#include <engine/scene/transform.h>
#include <game/dungeon/hazards/change_visuals_based_on_wall_direction.h>
#include <game/dungeon/hazards/move_to_level_border.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_extensions.h>

namespace game::dungeon {

void MoveToLevelBorder::Describe(engine::Schema<MoveToLevelBorder>& schema) {
    schema.Field("_direction", &MoveToLevelBorder::_direction);
    schema.Field("_changeVisualsBasedOnWallDirection",
                 &MoveToLevelBorder::_changeVisualsBasedOnWallDirection);
}

void MoveToLevelBorder::OnEnable() {
    engine::Transform& transform = Transform();
    const engine::Vector3 right = transform.Right();
    const engine::Vector2 travel{_direction.x * right.x, _direction.y * right.y};
    const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    // A near-zero direction becomes a zero vector instead of being divided by its tiny length.
    const engine::Vector2 unit = length > 0.00001f ? travel / length : engine::Vector2(0.f);
    if (const LevelBorder* border = LevelBorder::Instance()) {
        // Example: from (2, 1), facing right, with the left wall at x = -5, the distance is -7 and
        // the object lands at (-5, 1). The move also sets z to 0.
        const engine::Vector3 from = transform.Position();
        // Negative from inside the room: back to the wall behind the launcher.
        if (const auto distance =
                LevelBorderExtensions::IntersectRay(*border, from, engine::Vector3(unit, 0.f)))
            transform.SetPosition({from.x + *distance * travel.x, from.y + *distance * travel.y, 0.f});
    }
    if (ChangeVisualsBasedOnWallDirection* visuals = _changeVisualsBasedOnWallDirection.TryGet())
        visuals->SetSprite();
}

} // namespace game::dungeon
