// Makes an object lag behind the motion of its parent and swing back to its
// rest position (the local x and y it had when created). Runs late in each
// frame on scaled game time; z is never touched.
#pragma once

#include <engine/core/math_types.h>
#include <engine/scene/component.h>
#include <foundation/springs/spring_extensions.h>

namespace foundation {

class PositionSpring final : public engine::Component {
public:
    PositionSpring() = default;
    explicit PositionSpring(const Spring::Parameters2& parameters, float sensitivity = 1.f);

    void AddVelocity(engine::Vector2 velocity);
    /// Adds to the x velocity only.
    void AddVelocity(float velocityX);

    static void Describe(engine::Schema<PositionSpring>& schema) {
        schema.Field("spring", &PositionSpring::_spring);
        schema.Field("sensitivity", &PositionSpring::_sensitivity).AtLeast(0.f).AtMost(1.f);
        schema.Operation("AddVelocity", static_cast<void (PositionSpring::*)(engine::Vector2)>(
                                            &PositionSpring::AddVelocity));
        schema.Operation("AddVelocityX",
                         static_cast<void (PositionSpring::*)(float)>(&PositionSpring::AddVelocity));
    }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Vector2 WorldPosition() const;
    engine::Vector2 LocalPosition() const;
    void SetLocalPosition(engine::Vector2 position);

    /// Authored parameters; the destination is the rest position.
    SpringExtensions::Spring2 _spring;
    /// Authored, 0 to 1: the share of the parent's world motion that the object
    /// resists (1 keeps its world position for the instant of each move).
    float _sensitivity = 1.f;
    engine::Vector2 _previousWorldPosition{0.f};
};

} // namespace foundation
