// ParticleDrawSettings: where and how ParticleSystem::Draw puts a system's
// quads into a draw list. The world's ParticleRenderer passes the identity
// and its own sort key, material and sprite; an interface canvas that draws a
// particle system among its graphics passes the map from world points to its
// overlay pixels, its sibling order as the key and its clip rectangle:
//
//   ParticleDrawSettings settings;
//   settings.worldToList = canvasWorldToPixels;          // a 2D affine map (x, y, 1)
//   settings.key = {0, siblingOrder, 0.f};
//   settings.state = {material, nullptr, MaskInteraction::None, clipRect};
//   settings.UseSprite(sprite);                          // texture, uv and aspect
//   system.Draw(overlayList, settings);
//
// Each particle is one quad `size` wide and `size × aspect` tall, turned by its
// rotation about its centre; the list's material and texture must outlive the
// frame (see draw_list.h).
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>
#include <engine/render/sprite.h>

namespace engine {

struct ParticleDrawSettings {
    /// Maps world points (x, y, 1) into the list's space.
    glm::mat3 worldToList{1.f};
    /// When set, Local-space particles are drawn with this pose (local points into the world) in
    /// place of their own object's: one system's particles drawn at another object.
    std::optional<glm::mat3> localToWorld;
    SortKey key;
    DrawState state;
    /// The texture rectangle drawn on each quad: (u left, v bottom, u right, v top).
    Vector4 uv{0.f, 0.f, 1.f, 1.f};
    /// A quad's height over its width.
    float aspect = 1.f;

    /// Draws the sprite's rectangle of its texture at its proportions; an empty sprite draws
    /// plain white squares.
    void UseSprite(const Sprite& sprite) noexcept;
};

} // namespace engine
