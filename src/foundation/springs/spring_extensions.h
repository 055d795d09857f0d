// A spring's parameters, destination and velocity in one authored value, and
// the angular step that always turns the short way.
#pragma once

#include <foundation/springs/spring.h>

namespace foundation::SpringExtensions {

/// Authored parameters; the destination and the velocity live at run time.
template <Spring::SpringValue T>
struct SpringOf {
    Spring::ParametersOf<T> parameters;
    T destination = T(0.f);
    T velocity = T(0.f);

    static void Describe(engine::Schema<SpringOf>& schema) {
        schema.Field("parameters", &SpringOf::parameters);
        schema.Field("destination", &SpringOf::destination);
        schema.Field("velocity", &SpringOf::velocity);
    }
};

using Spring1 = SpringOf<float>;
using Spring2 = SpringOf<engine::Vector2>;
using Spring3 = SpringOf<engine::Vector3>;

/// One step toward the bundle's destination; the bundle's velocity is updated.
template <Spring::SpringValue T>
void Apply(T& current, SpringOf<T>& spring, float deltaTime) {
    Spring::Apply(current, spring.velocity, spring.destination, spring.parameters, deltaTime);
}

/// One angular step: the spring turns at most half a turn toward the destination.
void ApplyCircular(float& currentDegrees, float& velocity, float destination,
                   const Spring::Parameters& parameters, float deltaTime);
void ApplyCircular(float& currentDegrees, Spring1& spring, float deltaTime);

namespace detail {
/// Brings the current angle (degrees) to its equivalent nearest the destination
/// and the velocity into -360 to 360 (not-a-number gives 360): what every
/// angular step does before it springs.
void PrepareCircular(float& currentDegrees, float& velocity, float destination);
} // namespace detail

} // namespace foundation::SpringExtensions
