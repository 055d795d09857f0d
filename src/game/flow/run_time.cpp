/*
 * Keeps the run clock as four values in one resettable static; each step derives its delta from
 * engine time multiplied by the scale, so at scale 0 the deltas become 0 and time holds.
 */
#include <engine/core/static_state.h>
#include <engine/core/time.h>
#include <game/flow/run_time.h>

namespace game::flow::RunTime {

namespace {

struct Clock {
    float time = 0.f;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.f;
    float deltaTime = 0.f;
};

engine::Static<Clock> s_clock;

} // namespace

float Time() {
    return s_clock.Get().time;
}
float TimeScale() {
    return s_clock.Get().timeScale;
}
void SetTimeScale(float scale) {
    s_clock.Get().timeScale = scale;
}
float DeltaTime() {
    return s_clock.Get().deltaTime;
}
float FixedDeltaTime() {
    return s_clock.Get().fixedDeltaTime;
}

void Restart() {
    s_clock = Clock{};
}

void SkipForward(float seconds) {
    s_clock.Get().time += seconds;
}

namespace detail {

void StepFrame() {
    Clock& clock = s_clock.Get();
    // The delta is stored before time takes it in: a 0.02 s frame at scale 0.5 adds 0.01 s.
    clock.deltaTime = engine::Time::DeltaTime() * clock.timeScale;
    clock.time += clock.deltaTime;
}

void StepPhysics() {
    Clock& clock = s_clock.Get();
    clock.fixedDeltaTime = engine::Time::PHYSICS_STEP * clock.timeScale;
}

} // namespace detail

} // namespace game::flow::RunTime
