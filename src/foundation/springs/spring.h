// A damped spring step that pulls a value (a float or a 2- or 3-component
// vector, per component) toward a destination. Rigidness and damping act per
// step; only the move scales with the time step, so the result depends on how
// often it is called: a step of 0 s still changes the velocity.
#pragma once

#include <concepts>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>

namespace foundation::Spring {

template <class T>
concept SpringValue =
    std::same_as<T, float> || std::same_as<T, engine::Vector2> || std::same_as<T, engine::Vector3>;

/// Authored: `damping` is kept within 0 to 1. Vector forms hold one value per axis.
template <SpringValue T>
struct ParametersOf {
    T rigidness = T(0.f);
    T damping = T(0.f);

    static void Describe(engine::Schema<ParametersOf>& schema) {
        schema.Field("rigidness", &ParametersOf::rigidness);
        schema.Field("damping", &ParametersOf::damping).AtLeast(0.f).AtMost(1.f);
    }

    friend bool operator==(const ParametersOf&, const ParametersOf&) = default;
};

using Parameters = ParametersOf<float>;
using Parameters2 = ParametersOf<engine::Vector2>;
using Parameters3 = ParametersOf<engine::Vector3>;

/// velocity -= rigidness (current - destination) + damping velocity; then
/// current += velocity deltaTime (seconds).
template <SpringValue T>
void Apply(T& current, T& velocity, const T& destination, const ParametersOf<T>& parameters,
           float deltaTime) {
    velocity = velocity - parameters.rigidness * (current - destination) - parameters.damping * velocity;
    current = current + velocity * deltaTime;
}

} // namespace foundation::Spring
