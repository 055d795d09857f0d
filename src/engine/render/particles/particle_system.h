// ParticleSystem: a component that emits, moves and ages 2D particles. It draws
// nothing itself: a ParticleRenderer beside it draws it in the world, and an
// interface canvas can draw it in its own pixels through Draw (see
// ParticleDrawSettings).
//
// What a particle does: it is born somewhere in a disc of `emitRadius` round
// the object, heading along an angle drawn from `emitAngle` (degrees from the
// object's right axis, counter-clockwise) at a speed from `startSpeed`; its
// velocity decays by e^(-damping·t) and nothing else pulls it. Its size and
// colour are the start values drawn for it times `sizeOverLifetime` and
// `colorOverLifetime` at its age over its lifetime (0 to 1). In Local space the
// particles move with the object (positions in its local units, drawn through
// its pose); in World space they are left where they were born (positions in
// world units; the object's scale places the spawn point but sizes stay as
// drawn).
//
// Emission: `rateOverTime` particles a second and `bursts` at set times of each
// cycle of `duration` seconds; a looping system starts the next cycle, another
// ends its emission after one. At most `maxParticles` live at once (storage for
// them is made once, when the system first plays: nothing is allocated per
// frame). Randomness comes from the system's own generator, seeded with `seed`
// at each play, or with a draw of engine::Random when `seed` is 0.
//
// Time: particles run on scaled game time times `simulationSpeed`, stepped
// after the late-update callbacks (once every pose of the frame is final). At
// time scale 0 nothing is born, moves or dies.
//
// Playing ("with children": also the particle systems on objects below):
//   Play            starts a cycle unless already playing;
//   Stop            stops emitting: live particles finish (StopEmitting), or
//                   are cleared too (StopEmittingAndClear);
//   Clear           removes the live particles, emission goes on;
//   IsAlive         emitting or holding particles, here or (with children) in
//                   any active child system;
//   OnStopped       raised once per play when the system has stopped emitting
//                   and its last particle has died, and its active child
//                   systems are not alive either; a Stop that clears, or a
//                   Clear once emission is over, raises it inside the call.
// Disabling the component (or deactivating its object) stops and clears it
// without the notice; with `playOnEnable` enabling plays it.
//
//   components:
//     ParticleSystem: { looping: false, duration: 0.5, rateOverTime: 0, bursts: [{ count: 12 }],
//                       startSpeed: [2, 4], startLifetime: 0.4, damping: 3,
//                       colorOverLifetime: [{ time: 0, color: "#ffffff" }, { time: 1, color: "#ffffff00" }] }
//     ParticleRenderer: { sprite: dungeon/hit_spark, sortingLayer: Effects }
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/random_stream.h>
#include <engine/render/draw_list.h>
#include <engine/render/drawn_offset.h>
#include <engine/render/particles/field_kind_gradient.h>
#include <engine/render/particles/particle_draw_settings.h>
#include <engine/render/particles/value_ranges.h>
#include <engine/scene/component.h>
#include <engine/tween/curve.h>

namespace engine {

class ParticleSimulation;

enum class ParticleSimulationSpace : std::uint8_t { Local, World };
enum class ParticleStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

/// Particles emitted at once, at a set time of every cycle.
struct ParticleBurst {
    float time = 0.f; ///< Seconds into the cycle; a time at or past the duration never comes.
    std::int32_t count = 10;
    std::int32_t cycles = 1; ///< How often it goes off in a cycle, `interval` seconds apart.
    float interval = 0.01f;

    static void Describe(Schema<ParticleBurst>& schema);
};

struct Particle {
    Vector2 position{0.f}; ///< In the simulation space.
    Vector2 velocity{0.f}; ///< Units of that space a second.
    float age = 0.f;       ///< Seconds; the particle dies when it reaches its lifetime.
    float lifetime = 1.f;
    float size = 1.f;             ///< The start size: the quad's width in units of the simulation space.
    float rotation = 0.f;         ///< Degrees, counter-clockwise.
    Color color = Color::White(); ///< The start colour.
};

class ParticleSystem final : public Component {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;
    /// From Play until Stop or until the notice.
    bool IsPlaying() const noexcept { return _playing; }
    /// A looping system starts its next cycle when one ends.
    bool Looping() const noexcept { return _looping; }
    bool IsEmitting() const noexcept { return _emitting; }
    /// Seconds into the current cycle.
    float PlaybackTime() const noexcept { return _time; }
    std::size_t ParticleCount() const noexcept { return _particles.size(); }
    /// The live particles, oldest first.
    std::span<const Particle> Particles() const noexcept { return _particles; }

    /// Raised once per play when everything has stopped (see the header comment).
    Event<> OnStopped;

    float SimulationSpeed() const noexcept { return _simulationSpeed; }
    /// Negative or not-a-number speeds count as 0.
    void SetSimulationSpeed(float speed) noexcept;
    const ColorRange& StartColor() const noexcept { return _startColor; }
    /// Particles born from now on start with this colour (or a mix of the range's ends).
    void SetStartColor(ColorRange color) noexcept { _startColor = color; }
    ParticleSimulationSpace SimulationSpace() const noexcept { return _space; }

    /// Adds a quad per live particle, oldest first, placed through the settings.
    void Draw(DrawList& list, const ParticleDrawSettings& settings) const;
    /// The world box of the particles' centres as of the last step, and the largest size among them.
    const Bounds& CentreBounds() const noexcept { return _bounds; }
    float LargestSize() const noexcept { return _largestSize; }

private:
    friend class ParticleSimulation;

    void OnEnable() override;
    void OnDisable() override;

    /// The system and, with children, every particle system below it (active or not).
    template <class F>
    void ForEachSystem(bool withChildren, F&& visit);
    void PlayOwn();
    void StopOwn(ParticleStopBehavior behavior);
    bool IsAliveOwn() const noexcept { return _emitting || !_particles.empty(); }
    bool ChildrenAlive() const;
    /// Raises the notice when it is due.
    void CheckStopped();

    // The simulation (particle_step.cpp).
    /// Where World particles are born this step: the object's pose, and its turn for their headings.
    struct SpawnPose {
        glm::mat3 toWorld{1.f};
        Quaternion turn{1.f, 0.f, 0.f, 0.f};
    };
    void Step(float seconds);
    void Age(float seconds);
    void Emit(float seconds);
    void EmitOverTime(const SpawnPose& pose, float segment, float stepLeft);
    void EmitBursts(const SpawnPose& pose, float from, float to, float stepLeft);
    bool IsFull() const noexcept;
    /// Births `count` particles that have lived `age` seconds by the end of the step.
    void Spawn(const SpawnPose& pose, std::int32_t count, float age);
    void Move(Particle& particle, float seconds) const noexcept;
    void UpdateBounds();
    /// The object's pose as a 2D affine map of local points (x, y, 1) into the world.
    glm::mat3 LocalToWorld() const;

    // Authored.
    float _duration = 1.f;
    bool _looping = true;
    bool _playOnEnable = true;
    std::int32_t _maxParticles = 1000;
    ParticleSimulationSpace _space = ParticleSimulationSpace::Local;
    float _simulationSpeed = 1.f;
    std::uint32_t _seed = 0;
    FloatRange _startLifetime{1.f};
    FloatRange _startSpeed{1.f};
    FloatRange _startSize{0.2f};
    FloatRange _startRotation{0.f};
    ColorRange _startColor;
    float _rateOverTime = 10.f;
    std::vector<ParticleBurst> _bursts;
    float _emitRadius = 0.f;
    FloatRange _emitAngle{0.f, 360.f};
    float _damping = 0.f;
    Curve _sizeOverLifetime;
    Gradient _colorOverLifetime;

    // Playing.
    std::vector<Particle> _particles;
    RandomStream _random;
    float _time = 0.f;
    float _rateCarry = 0.f;        ///< The part of a particle that emission over time owes.
    std::int32_t _spawnBudget = 0; ///< Births this step may still try.
    bool _playing = false;
    bool _emitting = false;
    bool _noticeDue = false;
    bool _listed = false;
    detail::DrawnOffset _drawn; ///< Local-space particles are drawn with the body's drawn pose.
    Bounds _bounds;
    float _largestSize = 0.f;
};

} // namespace engine
