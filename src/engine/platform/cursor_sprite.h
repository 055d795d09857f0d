// The cursor's picture from a sprite: artists draw cursors like any other
// sprite, and the cursor takes them as RGBA pixels cut from the sprite's atlas.
#pragma once

#include <engine/core/math_types.h>
#include <engine/platform/cursor.h>
#include <engine/render/sprite.h>

namespace engine {

/// The sprite's pixels as a cursor picture, the hotspot in its pixels from the top left
/// (clamped into the picture). Raises ArgumentError for an empty sprite; a texture whose
/// file cannot be read raises as Texture::Pixels does.
CursorImage CursorImageFromSprite(const Sprite& sprite, Vector2Int hotspot);

} // namespace engine
