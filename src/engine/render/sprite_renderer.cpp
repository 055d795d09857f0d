/*
 * Draws a sprite at its object's pose, simple, sliced or tiled. Culling asks for WorldBounds and
 * drawing calls Submit; both take the size from DrawnSize and the place from DrawnPose, so they
 * agree. Pose caches the transform's own pose, and DrawnPose adds the drawn offset and caches the
 * sum. The setters clear no cache: flips are part of both keys, and sprite and size are not part
 * of a pose.
 */
#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Field("sprite", &SpriteRenderer::_sprite);
    schema.Field("color", &SpriteRenderer::_color);
    schema.Field("flipX", &SpriteRenderer::_flipX);
    schema.Field("flipY", &SpriteRenderer::_flipY);
    schema.Field("drawMode", &SpriteRenderer::_drawMode);
    schema.Field("size", &SpriteRenderer::_size).AtLeast(0.f);
    schema.Field("maskInteraction", &SpriteRenderer::_maskInteraction);
    DescribeRenderer(schema);
}

Vector2 SpriteRenderer::DrawnSize() const noexcept {
    // Only a size with both sides zero falls back to the sprite's own. With (4, 0) the y axis gets
    // no segments and Submit draws nothing.
    if (_drawMode == SpriteDrawMode::Simple || (_size.x <= 0.f && _size.y <= 0.f)) return _sprite.Size();
    return _size;
}

const detail::Affine2& SpriteRenderer::Pose() const {
    const std::uint64_t version = Transform().Version();
    // Packs the flips into two bits, x as 1 and y as 2, so one comparison covers both.
    const auto flips = static_cast<std::uint8_t>((_flipX ? 1 : 0) | (_flipY ? 2 : 0));
    if (!_poseValid || version != _poseVersion || flips != _poseFlips) {
        _pose = detail::WorldAffine(Transform(), _flipX, _flipY);
        _poseVersion = version;
        _poseFlips = flips;
        _poseValid = true;
    }
    return _pose;
}

detail::Affine2 SpriteRenderer::DrawnPose() const {
    // Inside a physics step the clock reads that step's time, and a body would be drawn there.
    if (Time::InPhysicsStep()) {
        // Returned without storing: the frame number stays the same, so a cached pose from here
        // could be reused for drawing.
        detail::Affine2 pose = Pose();
        pose.origin += _drawn.Of(Object());
        return pose;
    }
    // A body's drawn position moves only from frame to frame; within one, only with the transform.
    const std::uint64_t frame = Time::FrameCount();
    const std::uint64_t version = Transform().Version();
    const auto flips = static_cast<std::uint8_t>((_flipX ? 1 : 0) | (_flipY ? 2 : 0));
    if (!_drawnValid || frame != _drawnFrame || version != _drawnVersion || flips != _drawnFlips) {
        _drawnPose = Pose();
        _drawnPose.origin += _drawn.Of(Object());
        _drawnFrame = frame;
        _drawnVersion = version;
        _drawnFlips = flips;
        _drawnValid = true;
    }
    return _drawnPose;
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!_sprite) {
        const Vector3 position = Transform().Position();
        return {{position.x, position.y, 0.f}, Vector3{0.f}};
    }
    return detail::WorldBoundsOf(DrawnPose(), detail::LocalRect(_sprite, DrawnSize()));
}

void SpriteRenderer::Submit(DrawList& list) const {
    // The negated test also skips a NaN alpha.
    if (!_sprite || !(_color.a > 0.f)) return;
    // The cast relies on SpriteDrawMode and SliceMode listing their modes in the same order.
    const auto mode = static_cast<detail::SliceMode>(_drawMode);
    const Vector2 size = DrawnSize();
    const std::size_t quads = detail::QuadCount(_sprite, mode, size);
    if (quads == 0) return;
    const DrawState state{DrawMaterial(), _sprite.GetTexture().get(), _maskInteraction, {}};
    const detail::Affine2 pose = DrawnPose();
    // The y passed for sorting is that of the drawn pose, offset included, so order follows what
    // is seen.
    std::span<Vertex> vertices =
        list.AddQuads({GetSortingLayer().Index(), SortingOrder(), pose.origin.y}, state, quads);
    detail::WriteQuads(vertices, _sprite, mode, size, pose, Color32::From(_color));
}

} // namespace engine
