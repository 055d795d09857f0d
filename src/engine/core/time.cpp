/*
 * Advances game, real and physics time in one shared record. A frame runs BeginFrame(), then
 * PendingPhysicsSteps(), then BeginPhysicsStep() and EndPhysicsStep() around each due step.
 * Between those two, GameTime() and DeltaTime() answer with the step's values instead of the
 * frame's.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/static_state.h>
#include <engine/core/time.h>

namespace engine::Time {
namespace {

struct Clocks {
    double gameTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.f;
    float realDeltaTime = 0.f;
    float scale = 1.f;
    double physicsTime = 0.0;
    double physicsAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

Static<Clocks>& State() {
    static Static<Clocks> clocks;
    return clocks;
}

Clocks& C() {
    return State().Get();
}

} // namespace

float GameTime() {
    return static_cast<float>(GameTimeAsDouble());
}
double GameTimeAsDouble() {
    return C().inPhysicsStep ? C().physicsTime : C().gameTime;
}
float DeltaTime() {
    return C().inPhysicsStep ? PHYSICS_STEP : C().deltaTime;
}
float RealTime() {
    return static_cast<float>(C().realTime);
}
double RealTimeAsDouble() {
    return C().realTime;
}
float RealDeltaTime() {
    return C().realDeltaTime;
}
float PhysicsTime() {
    return static_cast<float>(C().physicsTime);
}
float Scale() {
    return C().scale;
}

void SetScale(float scale) {
    C().scale = (scale > 0.f) ? scale : 0.f;
}

std::uint64_t FrameCount() {
    return C().frameCount;
}
bool InPhysicsStep() {
    return C().inPhysicsStep;
}

namespace detail {

void BeginFrame(double realSeconds) {
    Clocks& c = C();
    // With 0.0 as the first argument, std::max also turns not-a-number into 0; real time can't run
    // backwards.
    realSeconds = std::max(0.0, realSeconds);
    c.realDeltaTime = static_cast<float>(realSeconds);
    c.realTime += realSeconds;
    // The clamp comes before the scale: a 0.5 s stall at scale 2 counts as 2/3 s of game time,
    // while real time gets the full 0.5.
    const double clamped = std::min(realSeconds, static_cast<double>(MAXIMUM_DELTA_TIME));
    const double scaled = clamped * static_cast<double>(c.scale);
    c.deltaTime = static_cast<float>(scaled);
    c.gameTime += scaled;
    c.physicsAccumulator += scaled;
    ++c.frameCount;
}

int PendingPhysicsSteps() {
    Clocks& c = C();
    // A small tolerance keeps 0.02 s frames from drifting into an extra or a missing step.
    constexpr double step = static_cast<double>(PHYSICS_STEP);
    // Reads the accumulator without draining it, so a second call before the steps run gives the
    // same count.
    const int steps = static_cast<int>(std::floor((c.physicsAccumulator + 1e-9) / step));
    return std::max(0, steps);
}

void BeginPhysicsStep() {
    Clocks& c = C();
    // Subtracts one step rather than clearing, so the remainder carries over: 0.05 s runs two
    // steps and leaves 0.01.
    c.physicsAccumulator -= static_cast<double>(PHYSICS_STEP);
    c.physicsTime += static_cast<double>(PHYSICS_STEP);
    c.inPhysicsStep = true;
}

void EndPhysicsStep() {
    C().inPhysicsStep = false;
}

void Reset() {
    C() = Clocks{};
}

} // namespace detail
} // namespace engine::Time
