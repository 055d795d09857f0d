/*
 * Connects a particle system to the renderer interface: WorldBounds says where its quads can
 * reach, and Submit fills the draw settings and lets the system write the quads. Both look the
 * system up through System() and cope with there being none.
 */
#include <cmath>

#include <engine/render/particles/particle_renderer.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>

namespace engine {

void ParticleRenderer::Describe(Schema<ParticleRenderer>& schema) {
    schema.Field("sprite", &ParticleRenderer::_sprite);
    DescribeRenderer(schema);
}

void ParticleRenderer::OnCreate() {
    _system = GetComponent<ParticleSystem>();
}

const ParticleSystem* ParticleRenderer::System() const {
    // The reference taken at creation is tried first; without it, each call searches again, as a
    // const method does not store the result.
    if (const ParticleSystem* system = _system.TryGet()) return system;
    // Added after the renderer was created.
    return GetComponent<ParticleSystem>();
}

Bounds ParticleRenderer::WorldBounds() const {
    const ParticleSystem* system = System();
    if (!system) {
        const Vector3 position = Transform().Position();
        return {{position.x, position.y, 0.f}, Vector3{0.f}};
    }
    Bounds bounds = system->CentreBounds();
    if (system->ParticleCount() == 0) return bounds;
    // A turned quad reaches half its diagonal from its centre.
    const Vector2 size = _sprite ? _sprite.Size() : Vector2{1.f};
    // Must match the aspect UseSprite works out, or the bounds would not fit the quads drawn.
    const float aspect = size.x > 0.f ? size.y / size.x : 1.f;
    // For a sprite 4 by 3 and largest size 2, the quad is 2 by 1.5 and the reach 0.5 * 2 * 1.25 =
    // 1.25.
    const float reach = 0.5f * system->LargestSize() * std::sqrt(1.f + aspect * aspect);
    bounds.extents += Vector3{reach, reach, 0.f};
    return bounds;
}

void ParticleRenderer::Submit(DrawList& list) const {
    const ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0) return;
    ParticleDrawSettings settings;
    settings.key = Key();
    settings.state.material = DrawMaterial();
    settings.UseSprite(_sprite);
    system->Draw(list, settings);
}

} // namespace engine
