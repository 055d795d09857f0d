// Sprite: a picture cut from a texture (usually an atlas baked from the art):
// its rectangle in pixels, its pivot, its slice borders and how many of its
// pixels make one world unit. A Sprite is a small value that keeps its texture
// alive; an empty one draws nothing.
//
// Content names a sprite "<atlas>/<name>" (see sprite_atlas.h); code may also
// cut one from any texture with Sprite::Create.
#pragma once

#include <memory>
#include <string>

#include <engine/core/math_types.h>
#include <engine/render/texture.h>

namespace engine {

/// Slice borders in pixels of the sprite's rectangle.
struct SpriteBorder {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;

    bool IsZero() const noexcept { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    Sprite() = default;

    /// A sprite of `pixels` (origin top left of the texture, y down, as images are stored) with
    /// its pivot as a fraction of the rectangle (origin bottom left, y up). Raises ArgumentError
    /// for a missing texture, a rectangle outside it, or a non-positive `pixelsPerUnit`.
    static Sprite Create(std::shared_ptr<Texture> texture, Rect pixels, Vector2 pivot, float pixelsPerUnit,
                         SpriteBorder border = {}, std::string name = {});

    explicit operator bool() const noexcept { return _data != nullptr; }
    friend bool operator==(const Sprite& a, const Sprite& b) noexcept { return a._data == b._data; }

    /// "<atlas>/<name>" for a sprite of an atlas; as given to Create otherwise.
    const std::string& Name() const noexcept;
    const std::shared_ptr<Texture>& GetTexture() const noexcept;
    Rect PixelRect() const noexcept;
    Vector2 Pivot() const noexcept;
    SpriteBorder Border() const noexcept;
    float PixelsPerUnit() const noexcept;

    /// The rectangle's size in world units.
    Vector2 Size() const noexcept;
    /// The rectangle in the texture's sampling coordinates: (u left, v bottom, u right, v top).
    Vector4 Uv() const noexcept;

private:
    struct Data {
        std::string name;
        std::shared_ptr<Texture> texture;
        Rect rect;
        Vector2 pivot{0.5f};
        SpriteBorder border;
        float pixelsPerUnit = 100.f;
    };
    std::shared_ptr<const Data> _data;
};

} // namespace engine
