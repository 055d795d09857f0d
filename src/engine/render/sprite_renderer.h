// SpriteRenderer: draws a sprite at its object's pose: tinted, flipped about
// its pivot, and in one of three modes:
//   Simple  the sprite at its own size (times the object's scale);
//   Sliced  stretched to `size` keeping its slice borders unstretched;
//   Tiled   filling `size` with repeats of its middle, borders kept.
// A `size` of zero means the sprite's own size. Sorting, materials and masks
// as for every renderer (renderer.h, sprite_mask.h).
//
//   components:
//     SpriteRenderer: { sprite: kitchen/pot, sortingLayer: Characters, color: "#ffffffcc",
//                       drawMode: Sliced, size: [4, 2], flipX: true }
#pragma once

#include <engine/render/drawn_offset.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/renderer.h>
#include <engine/render/sprite_geometry.h>

namespace engine {

class RigidBody;

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };

class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }
    bool FlipX() const noexcept { return _flipX; }
    void SetFlipX(bool flip) noexcept { _flipX = flip; }
    bool FlipY() const noexcept { return _flipY; }
    void SetFlipY(bool flip) noexcept { _flipY = flip; }
    SpriteDrawMode DrawMode() const noexcept { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) noexcept { _drawMode = mode; }
    /// The drawn size in local units for Sliced and Tiled; zero: the sprite's own.
    Vector2 Size() const noexcept { return _size; }
    void SetSize(Vector2 size) noexcept { _size = size; }
    MaskInteraction GetMaskInteraction() const noexcept { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) noexcept { _maskInteraction = interaction; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vector2 DrawnSize() const noexcept;
    /// The world pose with the flips, worked out again only when the transform moved.
    const detail::Affine2& Pose() const;
    /// The pose as drawn: a sprite moved by a body is drawn between the body's last two steps.
    /// Worked out once a frame for culling and drawing both, and again when the transform moves.
    detail::Affine2 DrawnPose() const;

    Sprite _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{0.f};
    MaskInteraction _maskInteraction = MaskInteraction::None;

    mutable detail::Affine2 _pose;
    mutable std::uint64_t _poseVersion = 0;
    mutable std::uint8_t _poseFlips = 0;
    mutable bool _poseValid = false;
    detail::DrawnOffset _drawn;
    mutable detail::Affine2 _drawnPose;
    mutable std::uint64_t _drawnFrame = 0;
    mutable std::uint64_t _drawnVersion = 0;
    mutable std::uint8_t _drawnFlips = 0;
    mutable bool _drawnValid = false;
};

} // namespace engine
