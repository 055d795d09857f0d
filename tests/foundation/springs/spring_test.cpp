/*
 * Checks the spring step itself in its plain, angular and fixed-step forms. A step adds stiffness
 * times the remaining distance to the velocity, takes off damping times the old velocity, and then
 * moves by the new velocity times the elapsed time. The velocity change ignores the elapsed time,
 * so the number of steps affects the result. The fixed-step form makes up for this by cutting a
 * frame into equal pieces, and its tests compare it with the plain step called by hand.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <foundation/springs/spring.h>
#include <foundation/springs/spring_deterministic.h>
#include <foundation/springs/spring_extensions.h>

namespace {

namespace Spring = foundation::Spring;
namespace SpringDeterministic = foundation::SpringDeterministic;
namespace SpringExtensions = foundation::SpringExtensions;
using engine::Vector2;

// Stiffness 0.5 and damping 0.1.
const Spring::Parameters SPRINGY{0.5f, 0.1f};

TEST(Spring, StepChangesVelocityPerCallAndPositionPerSecond) {
    struct Case {
        float current, velocity, destination, deltaTime, nextVelocity, nextCurrent;
    };
    // For the last case, the velocity is -1 - 4 * 0.5 + 1 * 0.1 = -2.9, and the position is 4 -
    // 2.9 = 1.1. The second case has no elapsed time: the velocity still jumps to 5, but the
    // position stays.
    for (const Case& c : {Case{0, 0, 10, 0.1f, 5, 0.5f}, Case{0, 0, 10, 0, 5, 0},
                          Case{10, 2, 10, 0.5f, 1.8f, 10.9f}, Case{4, -1, 0, 1, -2.9f, 1.1f}}) {
        float current = c.current, velocity = c.velocity;
        Spring::Apply(current, velocity, c.destination, SPRINGY, c.deltaTime);
        EXPECT_FLOAT_EQ(velocity, c.nextVelocity) << c.current << " -> " << c.destination;
        EXPECT_FLOAT_EQ(current, c.nextCurrent) << c.current << " -> " << c.destination;
    }
    // Vector forms use each axis's own parameters.
    Vector2 current(0), velocity(0);
    Spring::Apply(current, velocity, Vector2(10, 10), Spring::Parameters2{{0.5f, 1}, {0, 0}}, 1.f);
    EXPECT_EQ(velocity, Vector2(5, 10));
    EXPECT_EQ(current, Vector2(5, 10));

    // The bundle holds parameters, destination and velocity together. The velocity becomes 4 * 0.5
    // = 2 and is stored back in it, and half a second moves the value by 1.
    SpringExtensions::Spring2 bundle{{{0.5f, 0.5f}, {0, 0}}, {4, 0}};
    Vector2 value(0);
    SpringExtensions::Apply(value, bundle, 0.5f);
    EXPECT_EQ(bundle.velocity, Vector2(2, 0));
    EXPECT_EQ(value, Vector2(1, 0));
}

TEST(Spring, ParametersCompareByValue) {
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((Spring::Parameters{0.5f, 0.1f}), SPRINGY);
    EXPECT_EQ((Spring::Parameters{0, 0}), Spring::Parameters{});
    EXPECT_NE((Spring::Parameters3{{1, 1, 1}, {0, 0, 0}}), Spring::Parameters3{});
}

TEST(Spring, AngularStepTurnsTheShortWayWithABoundedVelocity) {
    float current = 350, velocity = 0;
    // 350 is first rewritten as -10, the equal angle nearest to 0. The velocity is then 10 * 0.5 =
    // 5 and the angle -10 + 0.5 = -9.5, which isn't wrapped back to a positive value.
    SpringExtensions::ApplyCircular(current, velocity, 0, SPRINGY, 0.1f);
    EXPECT_FLOAT_EQ(velocity, 5.f); // from -10, toward +
    EXPECT_FLOAT_EQ(current, -9.5f);

    struct Case {
        float velocity, clamped;
    };
    // Velocity is limited to 360 either way, and NaN becomes 360, so one bad value can't spread
    // into the angle. With no stiffness, damping or time, the limit is the only thing that can
    // change it.
    for (const Case& c : {Case{500, 360}, Case{-500, -360},
                          Case{std::numeric_limits<float>::quiet_NaN(), 360}, Case{100, 100}}) {
        SpringExtensions::Spring1 spring{{0, 0}, 0, c.velocity};
        float angle = 0;
        SpringExtensions::ApplyCircular(angle, spring, 0.f);
        EXPECT_EQ(spring.velocity, c.clamped) << c.velocity;
    }
}

TEST(SpringDeterministic, SubStepsAFrameInFixedSteps) {
    auto stepped = [](std::initializer_list<float> steps) {
        float current = 0, velocity = 0;
        for (float step : steps)
            Spring::Apply(current, velocity, 10.f, SPRINGY, step);
        return std::pair{current, velocity};
    };
    auto deterministic = [](float deltaTime) {
        float current = 0, velocity = 0;
        SpringDeterministic::Apply(current, velocity, 10, SPRINGY, deltaTime);
        return std::pair{current, velocity};
    };
    constexpr float STEP = SpringDeterministic::FIXED_SPRING_STEP;
    EXPECT_EQ(deterministic(1.f / 30), stepped({STEP, STEP}));
    // The last piece is written as a subtraction because the results are compared exactly; a
    // rounded literal could differ in the last bit.
    EXPECT_EQ(deterministic(0.05f), stepped({STEP, STEP, 0.05f - STEP - STEP}));
    EXPECT_EQ(deterministic(0.01f), stepped({0.01f}));
    // No time must mean no step at all. A plain step of length 0 would still raise the velocity to
    // 5.
    EXPECT_EQ(deterministic(0.f), stepped({}));
    EXPECT_EQ(deterministic(-1.f), stepped({}));
    // An endless time ends after the longest stretch one call integrates.
    const auto endless = deterministic(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(endless.first, 10.f, 1e-3f);
}

TEST(SpringDeterministic, AngularStepWrapsOnceEvenForNoTime) {
    float current = 350, velocity = -500;
    // No sub-step runs, yet the angle is still brought next to its destination and the velocity
    // limited.
    SpringDeterministic::ApplyCircular(current, velocity, 0, SPRINGY, 0.f);
    EXPECT_EQ(current, -10.f);
    EXPECT_EQ(velocity, -360.f);

    // Later sub-steps spring plainly: no wrapping between them.
    float wrapped = 0, spin = 360;
    // With no stiffness or damping, a speed of 360 for one second gives a full turn. Wrapping
    // between sub-steps would keep the angle near 0, so it could never read 360.
    SpringDeterministic::ApplyCircular(wrapped, spin, 0, {0, 0}, 1.f);
    EXPECT_FLOAT_EQ(wrapped, 360.f);
}

} // namespace
