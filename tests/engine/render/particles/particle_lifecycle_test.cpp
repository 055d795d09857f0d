/*
 * Checks when a particle system counts as playing, emitting or alive, when it sends its stop
 * notice, and how time scaling, damping and the simulation space act on its particles. A test
 * makes a system from a settings text, usually hooks a StopCounter to it, and then alternates
 * control calls with stretches of game time. State read straight after a call, with no frame
 * between, shows what happens inside the call; state read after Seconds or Frames shows what the
 * running world does. Times are chosen to fall between events, such as the end of emission and the
 * last death.
 */
#include "particle_fixture.h"

#include <engine/core/time.h>

namespace {

using engine::ParticleStopBehavior;
using engine::ParticleSystem;

/// Counts a system's stop notices.
class StopCounter final : public engine::Component {
public:
    // Only notices sent after this call are counted; MakeSystem has already enabled the system by
    // then.
    void Watch(ParticleSystem& system) { system.OnStopped.Add(this, &StopCounter::Stopped); }
    void Stopped() { ++count; }
    int count = 0;
};

class ParticleLifecycle : public particle_test::ParticleTest<> {
protected:
    // The counter sits on an object of its own, so switching off the watched system's object
    // leaves the counter active and able to hear a notice.
    StopCounter& Watch(ParticleSystem& system) {
        auto& counter = Object("Watcher").AddComponent<StopCounter>();
        counter.Watch(system);
        return counter;
    }

    // Emission ends at 0.2 s and the five particles, born at the start, die at 0.5 s. The gap
    // between lets a test look at a system that has finished emitting but still has particles.
    static constexpr const char* ONE_SHOT =
        "{ looping: false, duration: 0.2, rateOverTime: 0, bursts: [{ count: 5 }], startLifetime: 0.5 }";
};

TEST_F(ParticleLifecycle, Lifecycle_AOneShotNotifiesOnceWhenItsLastParticleDies) {
    ParticleSystem& system = MakeSystem(ONE_SHOT);
    StopCounter& stops = Watch(system);
    EXPECT_TRUE(system.IsPlaying());
    Seconds(0.3);
    // Emission is over, the particles still live.
    EXPECT_FALSE(system.IsEmitting());
    // A system that runs out by itself goes on playing until its last particle dies, unlike one
    // ended by Stop(), which reports false at once.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(system.ParticleCount(), 5u);
    EXPECT_EQ(stops.count, 0);
    // 0.55 s in total, just past the deaths at 0.5 s.
    Seconds(0.25);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops.count, 1);
    Seconds(1.0);
    EXPECT_EQ(stops.count, 1);
    // Played again, it notifies again.
    system.Play();
    Seconds(1.0);
    EXPECT_EQ(stops.count, 2);
}

TEST_F(ParticleLifecycle, Lifecycle_StopEmittingLetsParticlesFinishAndStopAndClearEndsAtOnce) {
    ParticleSystem& finishing = MakeSystem("{ rateOverTime: 20, startLifetime: 0.5, startSpeed: 1 }");
    ParticleSystem& cleared = MakeSystem("{ rateOverTime: 20, startLifetime: 0.5, startSpeed: 1 }");
    StopCounter& finishingStops = Watch(finishing);
    StopCounter& clearedStops = Watch(cleared);
    Seconds(1.0);
    const std::size_t before = finishing.ParticleCount();
    ASSERT_GT(before, 5u);

    finishing.Stop();
    cleared.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(finishing.IsPlaying());
    EXPECT_FALSE(finishing.IsEmitting());
    EXPECT_TRUE(finishing.IsAlive());
    EXPECT_EQ(finishing.ParticleCount(), before);
    EXPECT_EQ(finishingStops.count, 0);
    // Cleared: nothing left and told inside the call.
    EXPECT_EQ(cleared.ParticleCount(), 0u);
    EXPECT_FALSE(cleared.IsAlive());
    // No frame has run since Stop, so the notice must have come from within the call.
    EXPECT_EQ(clearedStops.count, 1);

    // The stopped one's particles go on moving and ageing, and no more are born.
    const float y = finishing.Particles().back().position.x + finishing.Particles().back().position.y;
    Seconds(0.1);
    EXPECT_LT(finishing.ParticleCount(), before);
    EXPECT_GT(finishing.ParticleCount(), 0u);
    // The last particle in the list is the youngest, and with no new births it is still the same
    // one here. Adding x and y avoids assuming which way it was sent.
    EXPECT_NE(finishing.Particles().back().position.x + finishing.Particles().back().position.y, y);
    // 0.6 s after the stop, longer than the 0.5 s lifetime, so even the youngest has died and the
    // delayed notice is due.
    Seconds(0.5);
    EXPECT_EQ(finishing.ParticleCount(), 0u);
    EXPECT_EQ(finishingStops.count, 1);
    EXPECT_EQ(clearedStops.count, 1);
}

TEST_F(ParticleLifecycle, Lifecycle_ClearKeepsEmittingAndPlayWhilePlayingDoesNothing) {
    ParticleSystem& system = MakeSystem("{ rateOverTime: 10, startLifetime: 5, duration: 2 }");
    StopCounter& stops = Watch(system);
    Seconds(0.55);
    EXPECT_EQ(system.ParticleCount(), 5u);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
    // Alive with no particles, because a system that is still emitting counts as alive.
    EXPECT_TRUE(system.IsAlive());
    const float time = system.PlaybackTime();
    system.Play();
    // Exact equality works because no frame has passed; a restart would have put the time back to
    // 0.
    EXPECT_EQ(system.PlaybackTime(), time);
    // Reaches 1.05 s, so the births at 0.6 to 1.0 s give five again. Had Clear reset the emission,
    // the count would still be near this, which is why the time is compared above.
    Seconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 5u);
    EXPECT_EQ(stops.count, 0);
}

TEST_F(ParticleLifecycle, Lifecycle_WithChildrenReachesTheSystemsBelowAndTheNoticeWaitsForThem) {
    ParticleSystem& parent =
        MakeSystem("{ looping: false, duration: 0.1, rateOverTime: 0, bursts: [{ count: 1 }], startLifetime: "
                   "0.2, playOnEnable: false }");
    ParticleSystem& child =
        MakeSystem("{ looping: false, duration: 0.1, rateOverTime: 0, bursts: [{ count: 1 }], startLifetime: "
                   "0.6, playOnEnable: false }",
                   &parent.Object(), "Child");
    ParticleSystem& grandchild =
        MakeSystem("{ rateOverTime: 5, playOnEnable: false }", &child.Object(), "Grand");
    StopCounter& stops = Watch(parent);

    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The systems below were never started, so there is nothing to wait for and the notice comes
    // at once.
    parent.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(stops.count, 1);

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    // The looping grandchild is stopped on its own; the others run out.
    grandchild.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    // 0.4 s lies between the death of the parent's particle at 0.2 s and that of the child's at
    // 0.6 s.
    Seconds(0.4);
    // The parent's own particle is gone, the child's still lives: the parent is alive and waits.
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    EXPECT_EQ(stops.count, 1);
    Seconds(0.3);
    EXPECT_FALSE(parent.IsAlive(true));
    EXPECT_EQ(stops.count, 2);

    // Stopping with children reaches every level.
    parent.Play();
    // One call ends three systems, but the counter watches the parent alone and so goes up by one.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(grandchild.IsPlaying());
    EXPECT_FALSE(child.IsAlive());
    EXPECT_EQ(stops.count, 3);
}

TEST_F(ParticleLifecycle, Lifecycle_AnInactiveChildDoesNotKeepItsParentAlive) {
    ParticleSystem& parent = MakeSystem(ONE_SHOT);
    ParticleSystem& child = MakeSystem("{ rateOverTime: 10 }", &parent.Object(), "Child");
    StopCounter& stops = Watch(parent);
    child.Object().SetActive(false);
    // The parent has been playing since it was enabled, so this changes nothing for the parent
    // itself, yet it still reaches the child, which disabling had stopped.
    parent.Play();
    EXPECT_TRUE(child.IsPlaying()); // playing, waiting to be enabled
    Seconds(1.0);
    EXPECT_EQ(stops.count, 1);
}

TEST_F(ParticleLifecycle, Lifecycle_DisablingClearsWithoutANoticeAndEnablingPlaysAgain) {
    ParticleSystem& system = MakeSystem("{ rateOverTime: 10, startLifetime: 5 }");
    StopCounter& stops = Watch(system);
    Seconds(0.55);
    system.Object().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsPlaying());
    // Disabling empties the system as StopEmittingAndClear does, but that call would have sent a
    // notice.
    EXPECT_EQ(stops.count, 0);
    system.Object().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    // Zero shows a fresh start and not a resumption at 0.55 s.
    EXPECT_EQ(system.PlaybackTime(), 0.f);
    // Without playOnEnable, enabling leaves it stopped.
    ParticleSystem& idle = MakeSystem("{ playOnEnable: false }");
    Seconds(0.5);
    EXPECT_FALSE(idle.IsAlive());
    EXPECT_EQ(idle.ParticleCount(), 0u);
}

TEST_F(ParticleLifecycle, Lifecycle_SimulationSpeedScalesTimeAndTimeScaleZeroHoldsEverything) {
    const char* fields = "{ rateOverTime: 10, startLifetime: 5, startSpeed: 1, emitAngle: 0, seed: 5 }";
    ParticleSystem& normal = MakeSystem(fields);
    ParticleSystem& fast = MakeSystem(fields);
    ParticleSystem& frozen = MakeSystem(fields);
    fast.SetSimulationSpeed(2.f);
    frozen.SetSimulationSpeed(0.f);
    Frames(35); // 0.583 s
    EXPECT_EQ(normal.ParticleCount(), 5u);
    // Twice 0.583 s is about 1.167 s of its own time, which holds the births at 0.1 to 1.1 s.
    EXPECT_EQ(fast.ParticleCount(), 11u);
    EXPECT_EQ(frozen.ParticleCount(), 0u);
    // Born at 0.1 s of its own time, the first one has lived through twice the frames' time since.
    EXPECT_NEAR(fast.Particles()[0].age, 2.f * 35.f / 60.f - 0.1f, 1e-4f);
    EXPECT_NEAR(fast.Particles()[0].position.x, fast.Particles()[0].age, 1e-4f);

    engine::Time::SetScale(0.f);
    const std::size_t count = normal.ParticleCount();
    const engine::Vector2 at = normal.Particles()[0].position;
    const float time = normal.PlaybackTime();
    Seconds(10.0);
    EXPECT_EQ(normal.ParticleCount(), count);
    EXPECT_EQ(normal.Particles()[0].position, at);
    EXPECT_EQ(normal.PlaybackTime(), time);
    engine::Time::SetScale(1.f);
    // Takes the system from 0.583 to 0.683 s, past the one birth at 0.6 s. Any time gathered
    // during the ten held seconds would show up as extra particles.
    Seconds(0.1);
    EXPECT_EQ(normal.ParticleCount(), count + 1);
}

TEST_F(ParticleLifecycle, Lifecycle_DampingSlowsParticlesTheSameWayAtAnyFrameRate) {
    // v(t) = v0·e^(-k·t); x(t) = v0·(1 - e^(-k·t)) / k.
    ParticleSystem& system = MakeSystem("{ rateOverTime: 0, bursts: [{ count: 1 }], startLifetime: 9, "
                                        "startSpeed: 4, emitAngle: 0, damping: 2 }");
    Seconds(1.0);
    const engine::Particle& p = system.Particles()[0];
    // At age 1 the speed is 4·e^(-2), about 0.541. Multiplying by (1 - 2/60) in each of 60 frames
    // would give about 0.523, far outside the tolerance.
    EXPECT_NEAR(p.velocity.x, 4.f * std::exp(-2.f * p.age), 1e-4f);
    EXPECT_NEAR(p.position.x, 4.f * (1.f - std::exp(-2.f * p.age)) / 2.f, 1e-4f);
    EXPECT_NEAR(p.position.y, 0.f, 1e-5f);
}

TEST_F(ParticleLifecycle, Lifecycle_LocalParticlesMoveWithTheObjectAndWorldOnesStayBehind) {
    const char* local = "{ rateOverTime: 0, bursts: [{ count: 1 }], startLifetime: 9, startSpeed: 0 }";
    const char* world = "{ rateOverTime: 0, bursts: [{ count: 1 }], startLifetime: 9, startSpeed: 1, "
                        "emitAngle: 0, simulationSpace: World }";
    ParticleSystem& a = MakeSystem(local);
    ParticleSystem& b = MakeSystem(world);
    // The pose is set before the first frame because the burst is born in that frame, and a world
    // particle takes its place and heading from the pose at birth.
    b.Transform().SetPosition({5.f, 0.f, 0.f});
    b.Transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    b.Transform().SetLocalScale({3.f, 3.f, 1.f});
    Frame();
    a.Transform().SetPosition({2.f, 2.f, 0.f});
    b.Transform().SetPosition({-5.f, 0.f, 0.f});
    Frame();
    // In local space it stays at the object's origin wherever the object goes.
    EXPECT_EQ(a.Particles()[0].position, engine::Vector2(0.f));
    // The stored position stays at zero, so the object's move shows only in the bounds, which are
    // in world space.
    EXPECT_NEAR(a.CentreBounds().center.x, 2.f, 1e-5f);
    // In world space it was born at the object, heads along the turned right axis at its own speed,
    // and stays put when the object moves.
    const engine::Particle& p = b.Particles()[0];
    EXPECT_NEAR(p.position.x, 5.f, 1e-4f);
    EXPECT_NEAR(p.position.y, p.age, 1e-4f);
    // The object is scaled by 3, so a length of 1 shows that the scale does not multiply the
    // speed.
    EXPECT_NEAR(glm::length(p.velocity), 1.f, 1e-5f);
}

} // namespace
