// The particles step plays and stops particle systems, with their children.
#include "feedback_fixture.h"

#include <engine/feedback/action_steps.h>
#include <engine/render/particles/particle_system.h>

namespace feedback_tests {
namespace {

// Checks which particle systems a step reaches, and how its actions differ, on a system with a
// child and on an unrelated one. Holds split the list, so that Play runs the first action and each
// Resume the next.
class FeedbackParticles : public FeedbackTest {
protected:
    // The members below are already built when this body runs, and the first Stop includes the
    // child system.
    FeedbackParticles() {
        // A new system plays when enabled; these start still.
        own.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        other.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }

    static engine::ParticlesStep Step(engine::ParticlesAction action, bool withChildren = true) {
        engine::ParticlesStep step;
        step.action = action;
        step.withChildren = withChildren;
        return step;
    }

    engine::ParticleSystem& own = object.AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem& child = Object("Child", &object).AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem& other = Object("Other").AddComponent<engine::ParticleSystem>();
};

TEST_F(FeedbackParticles, PlaysItsSystemWithChildrenThenStopsOrClearsIt) {
    Add(Step(engine::ParticlesAction::Play));
    Add(engine::HoldStep{});
    Add(Step(engine::ParticlesAction::Stop));
    Add(engine::HoldStep{});
    Add(Step(engine::ParticlesAction::StopAndClear));
    player.Play();
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    Frames(30);
    EXPECT_GT(own.ParticleCount(), 0u);

    player.Resume();
    // Stop ends emission only; StopAndClear after the next hold also removes the live particles.
    EXPECT_FALSE(own.IsEmitting());
    EXPECT_TRUE(own.IsAlive()); // the live particles finish
    player.Resume();
    // The argument asks about the children too, so the child must be empty as well.
    EXPECT_FALSE(own.IsAlive(true));
}

TEST_F(FeedbackParticles, ANamedSystemPlaysAloneWhenAskedTo) {
    engine::ParticlesStep step = Step(engine::ParticlesAction::Play, false);
    // With a target set, the step leaves the system on the player's own object alone.
    step.target = other;
    Add(step);
    player.Play();
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_FALSE(own.IsPlaying());
}

} // namespace
} // namespace feedback_tests
