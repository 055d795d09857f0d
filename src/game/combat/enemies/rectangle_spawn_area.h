// RectangleSpawnArea: the authored rectangle, centred on the world origin,
// inside which the room's spawners place what they spawn. Only its half
// extents count: the position of its object plays no part.
//
//   RectangleSpawnArea: { _spawnRect: [8, 5] }   # from (-8, -5), 16 wide and 10 high
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace game::combat {

class RectangleSpawnArea final : public engine::Component {
public:
    static void Describe(engine::Schema<RectangleSpawnArea>& schema) {
        schema.Field("_spawnRect", &RectangleSpawnArea::_spawnRect);
    }

    /// The half width and half height, in world units.
    const engine::Vector2& SpawnRect() const noexcept { return _spawnRect; }

private:
    engine::Vector2 _spawnRect{0.f};
};

namespace RectangleExtensions {
/// (-hx, -hy, 2 hx, 2 hy) for the area's half extents (hx, hy).
inline engine::Rect SpawnRect(const RectangleSpawnArea& spawnArea) noexcept {
    const engine::Vector2 half = spawnArea.SpawnRect();
    return {-half.x, -half.y, 2.f * half.x, 2.f * half.y};
}
} // namespace RectangleExtensions

} // namespace game::combat
