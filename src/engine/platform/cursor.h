// The mouse cursor: its image, whether it shows, and whether it is kept inside
// the game's window. The state is kept here and applied to the open display,
// so tests without a window can read what the game asked for. It returns to
// the system's visible, free arrow when a world ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/core/math_types.h>

namespace engine {

enum class CursorLockMode : std::uint8_t {
    None,     ///< The cursor moves freely.
    Confined, ///< The cursor stays inside the game's window.
};

/// A cursor picture: RGBA, 4 bytes a pixel, rows from the top.
struct CursorImage {
    std::vector<std::uint8_t> rgba;
    Vector2Int size{0};
    Vector2Int hotspot{0}; ///< The pixel that points, from the top left.
};

namespace Cursor {

bool Visible() noexcept;
void SetVisible(bool visible);

CursorLockMode LockMode() noexcept;
void SetLockMode(CursorLockMode mode);

/// Raises ArgumentError when the pixels do not fill the size or the hotspot lies outside it.
void SetImage(CursorImage image);
/// Back to the system's arrow.
void ResetImage();
/// The image set, or none for the system's arrow.
const std::optional<CursorImage>& Image() noexcept;

} // namespace Cursor
} // namespace engine
