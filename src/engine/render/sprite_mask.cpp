/*
 * Registers an enabled mask with the current render system and submits its sprite as one simple
 * quad, with the alpha cutoff in the vertex colour. Bounds and quad share DrawnPose, so culling
 * and drawing agree on the place.
 */
#include <engine/render/render_system.h>
#include <engine/render/sprite_geometry.h>
#include <engine/render/sprite_mask.h>
#include <engine/scene/scene_object.h>

namespace engine {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::_sprite);
    schema.Field("alphaCutoff", &SpriteMask::_alphaCutoff).AtLeast(0.f).AtMost(1.f);
}

void SpriteMask::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().masks.Add(*this);
}

void SpriteMask::OnDisable() {
    // There may be no current render system, in which case there is no list to leave.
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().masks.Remove(*this);
}

detail::Affine2 SpriteMask::DrawnPose() const {
    detail::Affine2 pose = detail::WorldAffine(Transform(), false, false);
    pose.origin += _drawn.Of(Object());
    return pose;
}

Bounds SpriteMask::WorldBounds() const {
    // An empty sprite has size zero, so its box shrinks to a point at the drawn position.
    return detail::WorldBoundsOf(DrawnPose(), detail::LocalRect(_sprite, _sprite.Size()));
}

void SpriteMask::Submit(DrawList& list) const {
    if (!_sprite) return;
    std::span<Vertex> quad = list.AddQuads({}, {nullptr, _sprite.GetTexture().get(), {}, {}}, 1);
    Color32 cutoff;
    cutoff.a = Color32::From({0.f, 0.f, 0.f, _alphaCutoff}).a;
    detail::WriteQuads(quad, _sprite, detail::SliceMode::Simple, _sprite.Size(), DrawnPose(), cutoff);
}

} // namespace engine
