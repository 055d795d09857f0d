/*
 * Cuts a sprite's rectangle out of its texture, row by row, into a tightly packed cursor image.
 * The rectangle is first brought to whole pixels and the hotspot is clamped last, once the final
 * size is known.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include <engine/core/errors.h>
#include <engine/platform/cursor_sprite.h>
#include <engine/render/texture.h>

namespace engine {

CursorImage CursorImageFromSprite(const Sprite& sprite, Vector2Int hotspot) {
    // Must come before GetTexture's result is dereferenced.
    if (!sprite) throw ArgumentError("A cursor needs a sprite to cut its picture from.");
    const Texture& texture = *sprite.GetTexture();
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    const Vector2Int textureSize = texture.Size();
    const Rect rect = sprite.PixelRect();
    // Four bytes a pixel; a shorter buffer would let the row copies read past its end.
    if (pixels.size() < static_cast<std::size_t>(textureSize.x) * static_cast<std::size_t>(textureSize.y) * 4)
        throw ArgumentError("The sprite '" + sprite.Name() + "' has no pixels to make a cursor of.");

    // The rectangle lies inside the texture (Sprite::Create checks it); whole pixels of it.
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    // At least one pixel, even where the width rounds to 0. A rectangle at x 10.6 with width 15.6
    // starts at 10, is 16 wide and ends before 26.
    const int width = std::max(1, static_cast<int>(std::lround(rect.width)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.height)));
    const int right = std::min(left + width, textureSize.x);
    const int bottom = std::min(top + height, textureSize.y);

    CursorImage image;
    image.size = Vector2Int(right - left, bottom - top);
    image.rgba.reserve(static_cast<std::size_t>(image.size.x) * static_cast<std::size_t>(image.size.y) * 4);
    for (int y = top; y < bottom; ++y) {
        // Byte offset of the row's first pixel: for a texture 64 wide, y 2 and left 10, it is (2 *
        // 64 + 10) * 4 = 552.
        const std::size_t row = (static_cast<std::size_t>(y) * static_cast<std::size_t>(textureSize.x) +
                                 static_cast<std::size_t>(left)) *
                                4;
        image.rgba.insert(image.rgba.end(), pixels.begin() + static_cast<std::ptrdiff_t>(row),
                          pixels.begin() +
                              static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(image.size.x) * 4));
    }
    // In a picture 16 wide, a hotspot x of 20 becomes 15, the last column that Cursor::SetImage
    // accepts.
    image.hotspot =
        Vector2Int(std::clamp(hotspot.x, 0, image.size.x - 1), std::clamp(hotspot.y, 0, image.size.y - 1));
    return image;
}

} // namespace engine
