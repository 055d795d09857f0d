// ChangeVisualsBasedOnWallDirection: draws a wall launcher as part of the wall
// it is mounted on. A launcher turned to face down (270 degrees about z) hangs
// from the upper wall: the upper-wall sprite, turned a quarter and moved to
// local x -1.32, its pressure plate turned with it. An unturned one (facing
// right) stands on the left wall at local x -0.76; any other on the right wall
// at local x -0.64.
//
//   components:
//     ChangeVisualsBasedOnWallDirection:
//       _parentHazard: .
//       _spriteRenderer: Wall
//       _upperWallSprite: dungeon/launcher_top
//       _leftWallSprite: dungeon/launcher_left
//       _rightWallSprite: dungeon/launcher_right
//
// The border mover calls SetSprite once it has moved the launcher. A launcher
// used again on a side wall gets back the turn its sprite and plate were
// authored with.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>

namespace game::dungeon {

class MoveToLevelBorder;

class ChangeVisualsBasedOnWallDirection final : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeVisualsBasedOnWallDirection>& schema);

    /// Picks the sprite and its placement from the hazard's rotation.
    void SetSprite();

private:
    engine::Ref<engine::SceneObject> _parentHazard;
    engine::Ref<engine::SceneObject> _pressurePlate;
    engine::Ref<MoveToLevelBorder> _moveToLevelBorder;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sprite _upperWallSprite;
    engine::Sprite _leftWallSprite;
    engine::Sprite _rightWallSprite;

    engine::Quaternion _authoredSpriteRotation{1.f, 0.f, 0.f, 0.f};
    engine::Quaternion _authoredPlateRotation{1.f, 0.f, 0.f, 0.f};
    bool _capturedAuthoredRotations = false;
};

} // namespace game::dungeon
