/*
 * Drives frames of chosen length and checks how game time, real time and physics steps follow from
 * them under different time scales.
 */
#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <engine/scene/scene_object.h>

namespace {

namespace Time = engine::Time;

class Stepper final : public engine::Component {
public:
    int steps = 0;
    float lastStepTime = 0.f;

protected:
    void OnPhysicsStep() override {
        ++steps;
        // Kept to show which time a component sees from inside a step.
        lastStepTime = Time::GameTime();
    }
};

using TimeTest = testing_support::WorldTest;

TEST_F(TimeTest, GameTimeIsScaledAndRealTimeIsNot) {
    Time::SetScale(0.5f);
    Frame(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::RealDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::RealTime(), 0.1f);
}

TEST_F(TimeTest, ALongStallIsClampedForGameTimeOnly) {
    Frame(5.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MAXIMUM_DELTA_TIME);
    EXPECT_FLOAT_EQ(Time::RealDeltaTime(), 5.f);
}

TEST_F(TimeTest, PhysicsStepsEveryFiftiethOfAGameSecondAndNotAtScaleZero) {
    Stepper& stepper = Object().AddComponent<Stepper>();
    Frames(10, 0.02);
    EXPECT_EQ(stepper.steps, 10);
    EXPECT_FLOAT_EQ(stepper.lastStepTime, 0.2f); // inside a step, "now" is the step's time
    Time::SetScale(0.f);
    // At scale zero game time stands still, so no steps come due.
    Frames(10, 0.02);
    EXPECT_EQ(stepper.steps, 10);
    Time::SetScale(1.f);
    Frame(0.05);
    // A frame of 0.05 holds two whole steps of 0.02, so the count goes from 10 to 12.
    EXPECT_EQ(stepper.steps, 12);
}

TEST_F(TimeTest, BadScalesCountAsZero) {
    Time::SetScale(-1.f);
    EXPECT_EQ(Time::Scale(), 0.f);
    // Every ordered comparison with NaN is false, so a plain "less than zero" check would let it
    // through.
    Time::SetScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::Scale(), 0.f);
}

} // namespace
