/*
 * Keeps the found body, or its absence, until the transform's version changes, yet asks that body
 * for its offset afresh on every call.
 */
#include <engine/render/drawn_offset.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {

Vector2 DrawnOffset::Of(const SceneObject& object) const {
    const std::uint64_t version = object.Transform().Version();
    if (!_looked || version != _version) {
        _body = RigidBody::AnyEnabled() ? RigidBody::Of(object) : nullptr;
        _version = version;
        _looked = true;
    }
    const RigidBody* body = _body.TryGet();
    return body ? body->DrawOffset() : Vector2{0.f};
}

} // namespace engine::detail
