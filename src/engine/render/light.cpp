/*
 * A light's serialized fields with their lower limits, and its place in the render system's list,
 * held only while it is enabled. With no current render system, enabling and disabling do nothing
 * to the list.
 */
#include <engine/render/light.h>
#include <engine/render/render_system.h>

namespace engine {

void Light::Describe(Schema<Light>& schema) {
    schema.Field("kind", &Light::_kind);
    schema.Field("color", &Light::_color);
    schema.Field("intensity", &Light::_intensity).AtLeast(0.f);
    schema.Field("radius", &Light::_radius).AtLeast(0.f);
    schema.Field("innerRadius", &Light::_innerRadius).AtLeast(0.f);
}

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().lights.Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().lights.Remove(*this);
}

Vector2 Light::DrawnPosition() const {
    const Vector3 position = Transform().Position();
    // Only x and y count; depth is dropped before the offset is added.
    return Vector2{position.x, position.y} + _drawn.Of(Object());
}

} // namespace engine
