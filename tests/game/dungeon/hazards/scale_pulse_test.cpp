/*
 * Steps a pulsing object through frames and checks the scale it writes to its transform: the range
 * and period of the swing, the return to the base scale on deactivation, and the fresh reading of
 * that base on activation.
 */
#include <algorithm>

#include <support/world_fixture.h>

#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <game/dungeon/hazards/scale_pulse.h>

namespace {

using engine::Vector3;
using game::dungeon::ScalePulse;

using ScalePulseTest = testing_support::WorldTest;

TEST_F(ScalePulseTest, ScalePulse_SwingsXAndYBetweenTheBaseAndItsMultiplierOnceEveryCycle) {
    engine::SceneObject& object = Object();
    object.Transform().SetLocalScale(Vector3(2.f, 3.f, 4.f));
    ScalePulse& pulse = object.AddComponent<ScalePulse>();

    // Both start outside the expected range of 2 to 2.16, so the first frame replaces them. The
    // top is the base x times 1.08.
    float lowest = 10.f;
    float highest = 0.f;
    // A little over one period of 1 / 0.9 s.
    for (int i = 0; i < 70; ++i) {
        Frame();
        const Vector3 scale = object.Transform().LocalScale();
        // The base is 3 to 2, so a ratio of 1.5 in each frame shows that x and y swing by the same
        // factor.
        EXPECT_FLOAT_EQ(scale.y / scale.x, 1.5f);
        EXPECT_FLOAT_EQ(scale.z, 4.f);
        lowest = std::min(lowest, scale.x);
        highest = std::max(highest, scale.x);
    }
    EXPECT_NEAR(lowest, 2.f, 0.005f);
    EXPECT_NEAR(highest, 2.16f, 0.005f);
    // One period later the swing is where it was.
    const float now = engine::Time::GameTime();
    EXPECT_NEAR(pulse.ScaleAt(now + 1.f / 0.9f).x, pulse.ScaleAt(now).x, 1e-4f);

    object.SetActive(false);
    EXPECT_EQ(object.Transform().LocalScale(), Vector3(2.f, 3.f, 4.f));
}

TEST_F(ScalePulseTest, ScalePulse_TwoEnabledTogetherStartAtDifferentPhasesAndReadTheirScaleAgainOnEnable) {
    // Seeded before the components are added, so the phases they draw are the same in each run.
    engine::Random::Seed(7);
    engine::SceneObject& first = Object("First");
    engine::SceneObject& second = Object("Second");
    const ScalePulse& a = first.AddComponent<ScalePulse>();
    const ScalePulse& b = second.AddComponent<ScalePulse>();
    EXPECT_NE(a.PhaseOffset(), b.PhaseOffset());

    first.SetActive(false);
    // Set while inactive, since deactivating writes the old base back and would overwrite a scale
    // set before it.
    first.Transform().SetLocalScale(Vector3(0.5f));
    first.SetActive(true);
    EXPECT_EQ(a.BaseScale(), Vector3(0.5f));
}

} // namespace
