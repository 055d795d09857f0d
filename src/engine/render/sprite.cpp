/*
 * Cuts a checked rectangle from a texture and hands it out as a handle to one immutable record.
 * Copies share that record and compare equal by its address, so two Create calls with the same
 * arguments give unequal sprites. The readers fall back to defaults when the handle is empty.
 */
#include <engine/core/errors.h>
#include <engine/render/sprite.h>

namespace engine {
namespace {

// Name and GetTexture return references, so an empty sprite needs objects that outlive the call.
const std::string NO_NAME;
const std::shared_ptr<Texture> NO_TEXTURE;

} // namespace

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Rect pixels, Vector2 pivot, float pixelsPerUnit,
                      SpriteBorder border, std::string name) {
    if (!texture) throw ArgumentNullError("texture");
    const Vector2Int size = texture->Size();
    // Phrased as a negated whole so that a NaN, which fails every comparison, is refused too.
    if (!(pixels.width > 0.f && pixels.height > 0.f && pixels.x >= 0.f && pixels.y >= 0.f &&
          pixels.XMax() <= static_cast<float>(size.x) && pixels.YMax() <= static_cast<float>(size.y)))
        throw ArgumentError("The sprite '" + name + "' does not lie inside its texture.");
    if (!(pixelsPerUnit > 0.f)) throw ArgumentError("A sprite needs a positive number of pixels per unit.");
    Sprite sprite;
    sprite._data = std::make_shared<const Data>(
        Data{std::move(name), std::move(texture), pixels, pivot, border, pixelsPerUnit});
    return sprite;
}

const std::string& Sprite::Name() const noexcept {
    return _data ? _data->name : NO_NAME;
}
const std::shared_ptr<Texture>& Sprite::GetTexture() const noexcept {
    return _data ? _data->texture : NO_TEXTURE;
}
Rect Sprite::PixelRect() const noexcept {
    return _data ? _data->rect : Rect{};
}
Vector2 Sprite::Pivot() const noexcept {
    return _data ? _data->pivot : Vector2{0.5f};
}
SpriteBorder Sprite::Border() const noexcept {
    return _data ? _data->border : SpriteBorder{};
}
float Sprite::PixelsPerUnit() const noexcept {
    return _data ? _data->pixelsPerUnit : 100.f;
}

Vector2 Sprite::Size() const noexcept {
    if (!_data) return Vector2{0.f};
    return Vector2{_data->rect.width, _data->rect.height} / _data->pixelsPerUnit;
}

Vector4 Sprite::Uv() const noexcept {
    if (!_data) return Vector4{0.f, 0.f, 1.f, 1.f};
    // Images are uploaded top row first, so a texel's row from the top is its v.
    const Vector2 size{_data->texture->Size()};
    const Rect& r = _data->rect;
    // With a texture 100 high and a rectangle at y 20, height 30, the bottom v is 0.5 and the top
    // v 0.2: v falls as local y rises.
    return {r.x / size.x, r.YMax() / size.y, r.XMax() / size.x, r.y / size.y};
}

} // namespace engine
