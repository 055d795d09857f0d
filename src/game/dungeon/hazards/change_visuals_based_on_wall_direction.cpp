/*
 * Gives a wall launcher one of three looks according to the rotation of its parent hazard.
 * SetSprite saves the authored turns once, tries the upper wall by the parent's local z angle, and
 * splits what remains into left and right. Each completed call writes sprite, turn and position
 * anew, so nothing carries over from the wall of an earlier use.
 */
#include <cmath>

#include <engine/scene/transform.h>
#include <game/dungeon/hazards/change_visuals_based_on_wall_direction.h>
#include <game/dungeon/hazards/move_to_level_border.h>

namespace game::dungeon {

namespace {

engine::Quaternion QuarterTurn() {
    return glm::angleAxis(glm::radians(90.f), engine::Vector3(0.f, 0.f, 1.f));
}

/// The engine's equality of rotations: the same turn within about a hundredth of a degree.
bool IsIdentity(engine::Quaternion rotation) {
    // The absolute value matters because a quaternion and its negative describe the same rotation:
    // a w of -1 is as unturned as a w of 1.
    return std::fabs(glm::dot(rotation, engine::Quaternion(1.f, 0.f, 0.f, 0.f))) > 0.999999f;
}

} // namespace

void ChangeVisualsBasedOnWallDirection::Describe(engine::Schema<ChangeVisualsBasedOnWallDirection>& schema) {
    schema.Field("_parentHazard", &ChangeVisualsBasedOnWallDirection::_parentHazard);
    schema.Field("_pressurePlate", &ChangeVisualsBasedOnWallDirection::_pressurePlate);
    schema.Field("_moveToLevelBorder", &ChangeVisualsBasedOnWallDirection::_moveToLevelBorder);
    schema.Field("_spriteRenderer", &ChangeVisualsBasedOnWallDirection::_spriteRenderer);
    schema.Field("_upperWallSprite", &ChangeVisualsBasedOnWallDirection::_upperWallSprite);
    schema.Field("_leftWallSprite", &ChangeVisualsBasedOnWallDirection::_leftWallSprite);
    schema.Field("_rightWallSprite", &ChangeVisualsBasedOnWallDirection::_rightWallSprite);
}

void ChangeVisualsBasedOnWallDirection::SetSprite() {
    engine::SceneObject* parent = _parentHazard.TryGet();
    engine::SpriteRenderer* renderer = _spriteRenderer.TryGet();
    if (!parent || !renderer) return;
    // The first call sees the turns as authored (the mover may call before this wakes).
    if (!_capturedAuthoredRotations) {
        // The capture has to come before the first SetLocalRotation below. Taken later, it could
        // store the quarter turn of the upper wall as the authored one.
        _capturedAuthoredRotations = true;
        _authoredSpriteRotation = renderer->Transform().LocalRotation();
        if (engine::SceneObject* plate = _pressurePlate.TryGet())
            _authoredPlateRotation = plate->Transform().LocalRotation();
    }
    engine::Transform& wall = renderer->Transform();
    // Exactly turned to face down, as the spawn points on the upper wall are authored.
    if (parent->Transform().LocalEulerAngles().z == 270.f) {
        renderer->SetSprite(_upperWallSprite);
        wall.SetLocalRotation(QuarterTurn());
        wall.SetLocalPosition({-1.32f, 0.f, 0.f});
        if (engine::SceneObject* plate = _pressurePlate.TryGet())
            plate->Transform().SetLocalRotation(QuarterTurn());
        return;
    }
    wall.SetLocalRotation(_authoredSpriteRotation);
    if (engine::SceneObject* plate = _pressurePlate.TryGet())
        plate->Transform().SetLocalRotation(_authoredPlateRotation);
    // This test reads the world rotation, while the upper-wall test reads local angles. The two
    // describe the same turn as long as nothing above the parent is rotated.
    if (IsIdentity(parent->Transform().Rotation())) {
        renderer->SetSprite(_leftWallSprite);
        wall.SetLocalPosition({-0.76f, 0.f, 0.f});
    } else {
        renderer->SetSprite(_rightWallSprite);
        wall.SetLocalPosition({-0.64f, 0.f, 0.f});
    }
}

} // namespace game::dungeon
