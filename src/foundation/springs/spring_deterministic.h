// Springs that integrate a frame as steps of at most 1/60 s, so that their
// motion does not depend on the frame rate.
#pragma once

#include <foundation/springs/spring.h>

namespace foundation::SpringDeterministic {

inline constexpr float FIXED_SPRING_STEP = 1.f / 60.f;
/// A call integrates at most this many steps (one minute); the rest of a
/// longer or infinite time is dropped rather than hanging the frame.
inline constexpr int MAXIMUM_STEPS = 3600;

/// Steps of FIXED_SPRING_STEP and a final remainder: 0.05 s is 1/60, 1/60 and
/// what is left. A time of 0 or less changes nothing.
void Apply(float& current, float& velocity, float destination, const Spring::Parameters& parameters,
           float deltaTime);

/// Wraps the current angle (degrees) to the one nearest the destination and
/// clamps the velocity once, also for a time of 0, then steps as Apply does.
void ApplyCircular(float& currentDegrees, float& velocity, float destination,
                   const Spring::Parameters& parameters, float deltaTime);

} // namespace foundation::SpringDeterministic
