// What the drawing benchmarks share: a 1280x720 offscreen surface to draw into
// and the soft 32-pixel disc every sprite of theirs shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <engine/platform/display.h>

namespace bench_support {

inline constexpr int FIELD_WIDTH = 1280;
inline constexpr int FIELD_HEIGHT = 720;
inline constexpr int SPRITE_PIXELS = 32;

/// An offscreen display of FIELD_WIDTH x FIELD_HEIGHT.
std::unique_ptr<engine::Display> OpenOffscreenDisplay();

/// A soft disc of SPRITE_PIXELS square, in RGBA, so that blending does real work.
std::vector<std::uint8_t> DiscPixels();

} // namespace bench_support
