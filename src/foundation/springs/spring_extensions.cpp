/*
 * Adds the angular form of the spring step: the angle and velocity are prepared first, then sprung
 * as plain numbers.
 */
#include <foundation/math/angles.h>
#include <foundation/math/clamps.h>
#include <foundation/springs/spring_extensions.h>

namespace foundation::SpringExtensions {

namespace detail {
void PrepareCircular(float& currentDegrees, float& velocity, float destination) {
    // With a destination of 350, a current angle of 10 becomes 370, so the spring pulls back 20
    // degrees instead of forward 340.
    currentDegrees = Math::GetClosestAngle(destination, currentDegrees);
    velocity = Math::detail::Clamp(velocity, -Math::Degrees::CIRCLE, Math::Degrees::CIRCLE);
}
} // namespace detail

void ApplyCircular(float& currentDegrees, float& velocity, float destination,
                   const Spring::Parameters& parameters, float deltaTime) {
    detail::PrepareCircular(currentDegrees, velocity, destination);
    Spring::Apply(currentDegrees, velocity, destination, parameters, deltaTime);
}

void ApplyCircular(float& currentDegrees, Spring1& spring, float deltaTime) {
    // The velocity goes by reference, so the bundle carries it into the next step.
    ApplyCircular(currentDegrees, spring.velocity, spring.destination, spring.parameters, deltaTime);
}

} // namespace foundation::SpringExtensions
