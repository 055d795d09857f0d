// The two clocks. Game time is scaled (pausing sets the scale to 0) and drives
// combat, physics and most waits; real time runs on regardless, for menus,
// fades and popups. Both advance only when the frame loop says so, which is
// what lets tests and the playtest tool drive them.
#pragma once

#include <cstdint>

namespace engine::Time {

/// The fixed step of physics and of the physics-step callbacks, in seconds.
inline constexpr float PHYSICS_STEP = 0.02f;
/// A longer frame (a stall, a breakpoint) counts as this long for game time.
inline constexpr float MAXIMUM_DELTA_TIME = 1.f / 3.f;

/// Seconds of game time since the world began; inside a physics step, that step's time.
float GameTime();
double GameTimeAsDouble();
/// Seconds of game time that the current frame (or physics step) covers.
float DeltaTime();
/// Seconds of real time since the world began, as of the current frame.
float RealTime();
double RealTimeAsDouble();
/// Seconds of real time that the current frame covers (not clamped).
float RealDeltaTime();
/// Game time of the last physics step.
float PhysicsTime();

float Scale();
/// Negative or not-a-number scales count as 0.
void SetScale(float scale);

/// Frames begun since the world began.
std::uint64_t FrameCount();
/// True while physics-step callbacks and physics-step waits run.
bool InPhysicsStep();

namespace detail {
// The frame loop's side of the clocks.
void BeginFrame(double realSeconds);
void BeginPhysicsStep();
void EndPhysicsStep();
/// Whole physics steps due in this frame (none at scale 0).
int PendingPhysicsSteps();
void Reset();
} // namespace detail

} // namespace engine::Time
