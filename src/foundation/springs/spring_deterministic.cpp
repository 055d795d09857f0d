/*
 * Splits a frame's time into short spring steps, carrying position and velocity from one to the
 * next through the caller's references.
 */
#include <foundation/springs/spring_deterministic.h>
#include <foundation/springs/spring_extensions.h>

namespace foundation::SpringDeterministic {

void Apply(float& current, float& velocity, float destination, const Spring::Parameters& parameters,
           float deltaTime) {
    float remaining = deltaTime;
    // Taking a step from an infinite time leaves it infinite, so only the step count ends that
    // loop.
    for (int steps = 0; remaining > 0.f && steps < MAXIMUM_STEPS; ++steps) {
        const float step = remaining < FIXED_SPRING_STEP ? remaining : FIXED_SPRING_STEP;
        Spring::Apply(current, velocity, destination, parameters, step);
        remaining -= step;
    }
}

void ApplyCircular(float& currentDegrees, float& velocity, float destination,
                   const Spring::Parameters& parameters, float deltaTime) {
    // Done before the loop and not between steps, so the angle and velocity may leave these ranges
    // until the next call.
    SpringExtensions::detail::PrepareCircular(currentDegrees, velocity, destination);
    Apply(currentDegrees, velocity, destination, parameters, deltaTime);
}

} // namespace foundation::SpringDeterministic
