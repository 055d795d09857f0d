// What the drawing benchmarks share: a 1280x720 offscreen surface to draw into,
// a camera over it, and the soft 32-pixel disc every sprite of theirs shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <engine/platform/display.h>
#include <engine/render/camera.h>
#include <engine/render/sprite.h>

namespace bench_support {

inline constexpr int FIELD_WIDTH = 1280;
inline constexpr int FIELD_HEIGHT = 720;
inline constexpr int SPRITE_PIXELS = 32;

/// An offscreen display of FIELD_WIDTH x FIELD_HEIGHT.
std::unique_ptr<engine::Display> OpenOffscreenDisplay();

/// A soft disc of SPRITE_PIXELS square, in RGBA, so that blending does real work.
std::vector<std::uint8_t> DiscPixels();

/// The disc as a sprite of one world unit, on a texture of its own.
engine::Sprite DiscSprite();

/// A camera in the current world that shows the field at one sprite a world unit.
engine::Camera& AddFieldCamera();

} // namespace bench_support
