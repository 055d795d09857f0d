/*
 * Writes a particle system's living particles into a draw list as textured quads. Each quad is
 * built in the particle's own space, then its corners go through a single matrix that already
 * combines the object's pose, for local particles, with the caller's map.
 */
#include <cmath>
#include <numbers>

#include <engine/render/particles/particle_system.h>

namespace engine {

void ParticleDrawSettings::UseSprite(const Sprite& sprite) noexcept {
    if (!sprite) {
        state.texture = nullptr;
        uv = {0.f, 0.f, 1.f, 1.f};
        aspect = 1.f;
        return;
    }
    state.texture = sprite.GetTexture().get();
    uv = sprite.Uv();
    const Vector2 size = sprite.Size();
    // A sprite 2 wide and 1 high gives 0.5; one without width counts as square, which avoids
    // dividing by zero.
    aspect = size.x > 0.f ? size.y / size.x : 1.f;
}

void ParticleSystem::Draw(DrawList& list, const ParticleDrawSettings& settings) const {
    if (_particles.empty()) return;
    glm::mat3 map = settings.worldToList;
    if (_space == ParticleSimulationSpace::Local) {
        glm::mat3 toWorld;
        if (settings.localToWorld) {
            toWorld = *settings.localToWorld;
        } else {
            toWorld = LocalToWorld();
            // Added to the translation column, so the shift is in world units, not turned or
            // scaled by the pose.
            toWorld[2] += Vector3(_drawn.Of(Object()), 0.f);
        }
        // The right-hand factor applies first: local to world, then world to list.
        map = map * toWorld;
    }
    std::span<Vertex> vertices = list.AddQuads(settings.key, settings.state, _particles.size());
    const Vector4 uv = settings.uv;
    Vertex* out = vertices.data();
    for (const Particle& particle : _particles) {
        // Stays within 0 to 1: stepping and spawning keep only particles whose age is below their
        // lifetime, which also rules out a zero lifetime.
        const float t = particle.age / particle.lifetime;
        const float size =
            particle.size * (_sizeOverLifetime.IsEmpty() ? 1.f : _sizeOverLifetime.Evaluate(t));
        const Color32 color = Color32::From(particle.color * _colorOverLifetime.Evaluate(t));
        const float angle = particle.rotation * (std::numbers::pi_v<float> / 180.f);
        // Half the quad's sides, turned by the particle's rotation.
        const Vector2 across = Vector2{std::cos(angle), std::sin(angle)} * (size * 0.5f);
        // A quarter turn from `across`. Size 2, aspect 0.5 and no rotation give across (1, 0) and
        // up (0, 0.5): a quad 2 by 1.
        const Vector2 up = Vector2{-across.y, across.x} * settings.aspect;
        const Vector2 centre = particle.position;
        auto place = [&map](Vector2 point) { return Vector2(map * Vector3(point, 1.f)); };
        // Corners run bottom left, bottom right, top right, top left, each paired with the
        // matching corner of the uv rectangle.
        out[0] = {place(centre - across - up), {uv.x, uv.y}, color};
        out[1] = {place(centre + across - up), {uv.z, uv.y}, color};
        out[2] = {place(centre + across + up), {uv.z, uv.w}, color};
        out[3] = {place(centre - across + up), {uv.x, uv.w}, color};
        out += 4;
    }
}

} // namespace engine
