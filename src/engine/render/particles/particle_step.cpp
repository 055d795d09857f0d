// The simulation of one particle system: ageing and moving what lives, then
// emitting what the step's stretch of the cycle owes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <engine/core/numeric.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

/// A step never runs through more cycles than this (a tiny duration at a high simulation speed).
constexpr int MAX_CYCLES_PER_STEP = 10000;
/// How near the next particle emission over time may come and still be due: frame times summed in
/// floats would otherwise leave the last particle of a cycle owed by a hair.
constexpr float RATE_TOLERANCE = 1e-4f;

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.f;

} // namespace

void ParticleSystem::Step(float seconds) {
    if (!_emitting && _particles.empty()) return;
    const float step = seconds * _simulationSpeed;
    if (step > 0.f) {
        Age(step);
        if (_emitting) Emit(step);
    }
    // Also when time stands still: local particles follow an object that moves meanwhile.
    UpdateBounds();
}

void ParticleSystem::Age(float seconds) {
    // Stable, so that what was born first stays drawn first.
    std::size_t kept = 0;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        if (!(particle.age < particle.lifetime)) continue;
        Move(particle, seconds);
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
}

void ParticleSystem::Move(Particle& particle, float seconds) const noexcept {
    if (_damping > 0.f) {
        // The exact path of a velocity that decays as e^(-damping·t): the same for any step size.
        const float decay = std::exp(-_damping * seconds);
        particle.position += particle.velocity * ((1.f - decay) / _damping);
        particle.velocity *= decay;
    } else {
        particle.position += particle.velocity * seconds;
    }
}

void ParticleSystem::Emit(float seconds) {
    // The object stands still within a step: where world particles are born is worked out once.
    SpawnPose pose;
    if (_space == ParticleSimulationSpace::World) {
        pose.toWorld = LocalToWorld();
        pose.turn = Transform().Rotation();
    }
    // However much is owed, a step makes no more attempts than the system can hold: particles
    // that die at birth would otherwise let a huge rate run its whole count every step.
    _spawnBudget = std::max(_maxParticles, 0);
    float stepLeft = seconds; // from the segment's start to the end of the step
    for (int cycle = 0; stepLeft > 0.f && _emitting && cycle < MAX_CYCLES_PER_STEP; ++cycle) {
        const float segment = std::min(stepLeft, _duration - _time);
        EmitOverTime(pose, segment, stepLeft);
        EmitBursts(pose, _time, _time + segment, stepLeft);
        _time += segment;
        stepLeft -= segment;
        if (_time < _duration) continue;
        if (_looping) {
            _time = 0.f;
        } else {
            _time = _duration;
            _emitting = false;
        }
    }
}

void ParticleSystem::EmitOverTime(const SpawnPose& pose, float segment, float stepLeft) {
    if (!(_rateOverTime > 0.f)) return;
    const float owed = _rateCarry + _rateOverTime * segment;
    const std::int32_t count = SaturatingToInt(std::floor(owed + RATE_TOLERANCE));
    for (std::int32_t j = 1; j <= count && !IsFull() && _spawnBudget > 0; ++j) {
        // The j-th particle is due once the carry reaches j.
        const float bornAt = std::clamp((static_cast<float>(j) - _rateCarry) / _rateOverTime, 0.f, segment);
        Spawn(pose, 1, stepLeft - bornAt);
    }
    // What a full system could not take is not owed later.
    _rateCarry = owed - static_cast<float>(count);
}

void ParticleSystem::EmitBursts(const SpawnPose& pose, float from, float to, float stepLeft) {
    for (const ParticleBurst& burst : _bursts) {
        if (burst.cycles <= 0 || burst.count <= 0 || burst.time >= to) continue;
        if (!(burst.interval > 0.f)) {
            // Every cycle goes off at the burst's time, together.
            const std::int64_t count = std::int64_t{burst.count} * burst.cycles;
            if (burst.time >= from && burst.time < _duration)
                Spawn(pose,
                      static_cast<std::int32_t>(
                          std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max())),
                      stepLeft - (burst.time - from));
            continue;
        }
        // The cycles before `from` went off in earlier steps: start at the first one due (one
        // early, for rounding; the test below drops it).
        const float passed = std::ceil((from - burst.time) / burst.interval) - 1.f;
        for (std::int32_t cycle = passed > 0.f ? SaturatingToInt(passed) : 0;
             cycle < burst.cycles && _spawnBudget > 0; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            if (at >= to || at >= _duration) break;
            if (at >= from) Spawn(pose, burst.count, stepLeft - (at - from));
        }
    }
}

bool ParticleSystem::IsFull() const noexcept {
    return _particles.size() >= static_cast<std::size_t>(std::max(_maxParticles, 0));
}

void ParticleSystem::Spawn(const SpawnPose& pose, std::int32_t count, float age) {
    const bool world = _space == ParticleSimulationSpace::World;
    for (std::int32_t i = 0; i < count; ++i) {
        if (IsFull() || _spawnBudget <= 0) return;
        --_spawnBudget;
        // Always the same draws in the same order, so that a seed gives one picture.
        Particle particle;
        particle.lifetime = _startLifetime.Pick(_random);
        const float speed = _startSpeed.Pick(_random);
        particle.size = _startSize.Pick(_random);
        particle.rotation = _startRotation.Pick(_random);
        particle.color = _startColor.Pick(_random);
        const float heading = _emitAngle.Pick(_random) * RADIANS_PER_DEGREE;
        const float radius = _emitRadius * std::sqrt(_random.Value());
        const float around = _random.Value() * 2.f * std::numbers::pi_v<float>;
        const Vector2 spawn{radius * std::cos(around), radius * std::sin(around)};
        const Vector2 direction{std::cos(heading), std::sin(heading)};
        if (world) {
            particle.position = Vector2(pose.toWorld * Vector3(spawn, 1.f));
            // Turned with the object, but not stretched by its scale.
            const Vector3 turned = pose.turn * Vector3(direction, 0.f);
            const Vector2 flat{turned.x, turned.y};
            const float length = glm::length(flat);
            particle.velocity = length > 0.f ? flat / length * speed : Vector2{0.f};
        } else {
            particle.position = spawn;
            particle.velocity = direction * speed;
        }
        particle.age = std::max(age, 0.f);
        if (!(particle.age < particle.lifetime)) continue;
        Move(particle, particle.age);
        _particles.push_back(particle);
    }
}

glm::mat3 ParticleSystem::LocalToWorld() const {
    const engine::Transform& transform = Transform();
    const glm::mat3 rotation = glm::mat3_cast(transform.Rotation());
    const Vector3 scale = transform.LossyScale();
    const Vector3 position = transform.Position();
    glm::mat3 map(1.f);
    map[0] = Vector3(Vector2(rotation[0]) * scale.x, 0.f);
    map[1] = Vector3(Vector2(rotation[1]) * scale.y, 0.f);
    map[2] = Vector3(position.x, position.y, 1.f);
    return map;
}

void ParticleSystem::UpdateBounds() {
    _largestSize = 0.f;
    if (_particles.empty()) {
        const Vector3 position = Transform().Position();
        _bounds = {{position.x, position.y, 0.f}, Vector3{0.f}};
        return;
    }
    const bool local = _space == ParticleSimulationSpace::Local;
    const glm::mat3 toWorld = local ? LocalToWorld() : glm::mat3(1.f);
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Particle& particle : _particles) {
        const Vector2 at = local ? Vector2(toWorld * Vector3(particle.position, 1.f)) : particle.position;
        low = glm::min(low, at);
        high = glm::max(high, at);
        const float t = particle.age / particle.lifetime;
        const float size =
            particle.size * (_sizeOverLifetime.IsEmpty() ? 1.f : _sizeOverLifetime.Evaluate(t));
        _largestSize = std::max(_largestSize, std::abs(size));
    }
    if (local) {
        // Sizes are in local units: the largest stretch of the pose bounds them in the world.
        const float stretch = std::max(glm::length(Vector2(toWorld[0])), glm::length(Vector2(toWorld[1])));
        _largestSize *= stretch;
    }
    _bounds = {{(low + high) * 0.5f, 0.f}, {(high - low) * 0.5f, 0.f}};
}

} // namespace engine
