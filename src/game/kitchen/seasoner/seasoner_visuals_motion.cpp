// The seasoner's frame step (handle and top) and its seasoning particles.
#include <algorithm>
#include <cmath>

#include <engine/core/time.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <foundation/math/angles.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/items/item.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>

namespace game::kitchen {

namespace {

bool NearlyZero(float value) {
    return std::fabs(value) < 1e-6f;
}

/// Critically damped smoothing of an angle toward a target, the shorter way round, in degrees.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Written so that not-a-number returns too; a paused frame (a delta of 0) keeps both the angle
    // and the velocity.
    if (!(deltaTime > 0.f)) return current;
    // The target is restated as the current angle plus the signed difference, so the rest needs no
    // wrapping: current 350 and target 10 give delta 20 and target 370.
    const float delta = foundation::Math::ToSignedAngle(target - current);
    target = current + delta;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): x = 1 gives 1 / 2.715, about 0.368. It stays between 0 and 1 for
    // positive x, so a long frame cannot make the motion blow up.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.f) == (output > target)) {
        // The velocity is dropped with the excess, or the next call would push past the target
        // again.
        output = target;
        velocity = 0.f;
    }
    return output;
}

} // namespace

void SeasonerVisuals::OnUpdate() {
    // Nothing moves, so the frame costs only this test. RotateTop sets the angle and its velocity
    // to exactly 0 once both are small; without that the test would keep failing long after the
    // dish has left.
    if (!_handleMotion.IsSeasoningActive() && !_handleMotion.IsStopping() && !_dishBeingSeasoned &&
        NearlyZero(_topRotation) && NearlyZero(_topRotationVelocity))
        return;
    const float rate = combat::CurrentStats().cooking.seasoningRateMultiplier;
    const float deltaTime = engine::Time::DeltaTime();
    _handleMotion.Advance(deltaTime, HandleSettings());
    RotateTop(rate, deltaTime);
    if (engine::SceneObject* handle = _handle.TryGet())
        handle->Transform().SetLocalScale({_handleMotion.ScaleX(), 1.f, 1.f});
}

// Without a top the angle stays at 0, which also keeps the idle test in OnUpdate reachable.
void SeasonerVisuals::RotateTop(float rate, float deltaTime) {
    engine::SceneObject* top = _top.TryGet();
    if (!top) return;
    const bool dishOnSpot = static_cast<bool>(_dishBeingSeasoned);
    float target = 0.f;
    if (dishOnSpot) {
        // The phase counts cycles: at rate 1 and speed 2, 0.125 s adds 0.25 of a cycle, where the
        // sine peaks and the target is the full sway angle. The floor of 0.01 keeps a slow sway
        // even at a rate of 0.
        _topSwayTime += std::max(rate, 0.01f) * deltaTime * _topSwaySpeed;
        target = _topSwayAngle * std::sin(foundation::Math::Radians::CIRCLE * _topSwayTime);
    } else {
        // The next dish starts its sway from the middle, since the sine of phase 0 is 0.
        _topSwayTime = 0.f;
    }
    _topRotation = SmoothDampAngle(_topRotation, target, _topRotationVelocity,
                                   dishOnSpot ? _topSwaySmoothTime : _topReturnSmoothTime, deltaTime);
    // Both must be small: an angle near 0 at speed is only passing through the middle.
    if (!dishOnSpot && std::fabs(_topRotation) < 0.01f && std::fabs(_topRotationVelocity) < 0.01f) {
        _topRotation = 0.f;
        _topRotationVelocity = 0.f;
    }
    engine::Vector3 euler = top->Transform().LocalEulerAngles();
    euler.z = _topRotation;
    top->Transform().SetLocalEulerAngles(euler);
}

// ---- Particles -----------------------------------------------------------------------------

void SeasonerVisuals::CacheSeasoningParticleSystems() {
    // The two lists run in parallel by index. The speeds read here become the base for every later
    // change and restore, so this must run while the systems still have their own speeds, not
    // sped-up ones.
    _cachedSeasoningParticleSystems.clear();
    _baseSeasoningParticleSimulationSpeeds.clear();
    const auto add = [this](engine::ParticleSystem* system) {
        if (!system) return;
        const engine::Ref<engine::ParticleSystem> ref(system);
        // A system may be both listed and below the root; it gets one entry.
        if (std::ranges::find(_cachedSeasoningParticleSystems, ref) != _cachedSeasoningParticleSystems.end())
            return;
        _cachedSeasoningParticleSystems.push_back(ref);
        _baseSeasoningParticleSimulationSpeeds.push_back(system->SimulationSpeed());
    };
    for (const engine::Ref<engine::ParticleSystem>& system : _seasoningParticleSystems)
        add(system.TryGet());
    if (const engine::ParticleSystem* root = _seasoningParticles.TryGet()) {
        std::vector<engine::ParticleSystem*> below;
        root->Object().GetComponentsInChildren<engine::ParticleSystem>(below, engine::Include::Inactive);
        for (engine::ParticleSystem* system : below)
            add(system);
    }
    _particlesCached = true;
}

void SeasonerVisuals::PlaySeasoningParticles(float seasoningTime) {
    // A stop still scheduled for the previous dish would end the emission and reset the speeds in
    // the middle of this one. The speeds come next, because that call also fills the cache the
    // loop reads. Systems still emitting run on without a restart.
    CancelScheduledParticleStop();
    ApplySeasoningParticleSimulationSpeed(seasoningTime);
    for (const engine::Ref<engine::ParticleSystem>& cached : _cachedSeasoningParticleSystems)
        if (engine::ParticleSystem* system = cached.TryGet(); system && !system->IsEmitting())
            system->Play(false);
}

// 0 stands for the shortest seasonings and 1 for the longest. The bounds may be set in either
// order; with 0.5 and 3, a time of 1.75 gives 0.5. Equal bounds give 0 instead of dividing by
// zero.
float SeasonerVisuals::GetParticleSpeedT(float seasoningTime) const {
    const float lo = std::min(_minParticleSpeedSeasoningTime, _maxParticleSpeedSeasoningTime);
    const float hi = std::max(_minParticleSpeedSeasoningTime, _maxParticleSpeedSeasoningTime);
    if (lo == hi) return 0.f;
    return std::clamp((seasoningTime - lo) / (hi - lo), 0.f, 1.f);
}

void SeasonerVisuals::ApplySeasoningParticleSimulationSpeed(float seasoningTime) {
    if (!_particlesCached) CacheSeasoningParticleSystems();
    const float t = GetParticleSpeedT(seasoningTime);
    for (std::size_t i = 0; i < _cachedSeasoningParticleSystems.size(); ++i) {
        engine::ParticleSystem* system = _cachedSeasoningParticleSystems[i].TryGet();
        if (!system) continue;
        const float base = _baseSeasoningParticleSimulationSpeeds[i];
        // Blends from the maximum speed to the base: base 1, maximum 5 and t = 0.5 give 3.
        // Starting from the cached base keeps repeated calls from compounding.
        system->SetSimulationSpeed(_maxParticleSimulationSpeed + (base - _maxParticleSimulationSpeed) * t);
    }
}

void SeasonerVisuals::RestoreSeasoningParticleSimulationSpeeds() {
    for (std::size_t i = 0; i < _cachedSeasoningParticleSystems.size(); ++i)
        if (engine::ParticleSystem* system = _cachedSeasoningParticleSystems[i].TryGet())
            system->SetSimulationSpeed(_baseSeasoningParticleSimulationSpeeds[i]);
}

void SeasonerVisuals::ScheduleSeasoningParticlesStop() {
    CancelScheduledParticleStop();
    _particleStopCts.emplace();
    // Each schedule takes a new number, so an older routine that ends late does not clear the
    // newer source.
    StopSeasoningParticlesSmoothly(++_particleStops, _particleStopCts->Token()).Forget();
}

void SeasonerVisuals::CancelScheduledParticleStop() {
    if (!_particleStopCts) return;
    // Off the field before the cancel, which runs the routine's end inside the call.
    engine::CancellationTokenSource source = std::move(*_particleStopCts);
    // Moving the source out leaves the optional engaged; the reset makes it read as nothing
    // scheduled.
    _particleStopCts.reset();
    source.Cancel();
}

engine::Task<> SeasonerVisuals::StopSeasoningParticlesSmoothly(std::uint64_t stop,
                                                               engine::CancellationToken token) {
    // Its destructor runs on every way out, whether the routine finishes or is cancelled.
    struct ClearsItsSource {
        SeasonerVisuals& self;
        std::uint64_t stop;
        ~ClearsItsSource() {
            if (self._particleStops == stop) self._particleStopCts.reset();
        }
    } clears{*this, stop};
    if (_particleStopGraceDuration > 0.f &&
        co_await engine::Delay(_particleStopGraceDuration, token).SuppressCancellationThrow())
        co_return;
    for (const engine::Ref<engine::ParticleSystem>& cached : _cachedSeasoningParticleSystems)
        if (engine::ParticleSystem* system = cached.TryGet()) system->Stop(false);
    if (_particleSimulationSpeedRestoreDelay > 0.f &&
        co_await engine::Delay(_particleSimulationSpeedRestoreDelay, token).SuppressCancellationThrow())
        co_return;
    // The speeds return only after the second wait, so particles still alive run on at the
    // seasoning's speed. With the defaults that is 0.15 + 0.35 = 0.5 s after scheduling.
    RestoreSeasoningParticleSimulationSpeeds();
}

// The immediate stop: living particles are cleared as well, so the speeds can be restored without
// a wait.
void SeasonerVisuals::StopSeasoningParticles() {
    for (const engine::Ref<engine::ParticleSystem>& cached : _cachedSeasoningParticleSystems)
        if (engine::ParticleSystem* system = cached.TryGet())
            system->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
    RestoreSeasoningParticleSimulationSpeeds();
}

} // namespace game::kitchen
