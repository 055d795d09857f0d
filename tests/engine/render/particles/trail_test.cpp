#include "../render_fixture.h"
#include "particle_fixture.h"

#include <engine/core/time.h>

namespace {

using namespace testing_support;
using engine::TrailRenderer;

class Trail : public particle_test::ParticleTest<RenderTest> {
protected:
    /// Moves the trail's object from one point to another over this many frames.
    void Sweep(TrailRenderer& trail, engine::Vector2 from, engine::Vector2 to, int frames) {
        for (int i = 0; i <= frames; ++i) {
            const engine::Vector2 at =
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            trail.Transform().SetPosition({at.x, at.y, 0.f});
            Frame();
        }
    }
};

TEST_F(Trail, Trail_DrawsARibbonAlongThePathOfItsWidth) {
    TrailRenderer& trail =
        MakeTrail("{ time: 10, width: 1, colorGradient: [{ time: 0, color: '#ff0000' }] }");
    Sweep(trail, {-3.f, 0.f}, {3.f, 0.f}, 30);
    EXPECT_EQ(At({0.f, 0.f}), RED);
    EXPECT_EQ(At({-2.5f, 0.4f}), RED);
    EXPECT_EQ(At({2.5f, -0.4f}), RED);
    EXPECT_EQ(At({0.f, 0.6f}), BLACK);
    EXPECT_EQ(At({3.5f, 0.f}), BLACK);
    // It bends with the path.
    Sweep(trail, {3.f, 0.f}, {3.f, 3.f}, 15);
    EXPECT_EQ(At({3.f, 2.f}), RED);
    EXPECT_EQ(At({3.6f, 2.f}), BLACK);
}

TEST_F(Trail, Trail_TapersAndFadesAlongItsAgeAndItsPointsExpire) {
    TrailRenderer& trail =
        MakeTrail("{ time: 1, width: 1, widthCurve: [{ time: 0, value: 1 }, { time: 1, value: 0 }], "
                  "colorGradient: [{ time: 0, color: '#ffffff' }, { time: 1, color: '#000000' }] }");
    Sweep(trail, {-3.f, 0.f}, {3.f, 0.f}, 60);
    // Young near the object: wide and bright; old near the start: thin and dark.
    EXPECT_EQ(At({2.8f, 0.4f}).r > 200, true) << ::testing::PrintToString(At({2.8f, 0.4f}));
    EXPECT_EQ(At({-2.f, 0.2f}), BLACK);
    const Pixel middle = At({0.f, 0.f});
    EXPECT_GT(middle.r, 60);
    EXPECT_LT(middle.r, 200);
    // Standing still, the points run out and nothing is left to draw.
    Seconds(1.1);
    EXPECT_EQ(trail.PointCount(), 1u);
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
    EXPECT_EQ(At({2.8f, 0.f}), BLACK);
}

TEST_F(Trail, Trail_ClearRemovesItAndNotEmittingLeavesTheObject) {
    TrailRenderer& trail = MakeTrail("{ time: 10, width: 1 }");
    Sweep(trail, {-3.f, 0.f}, {0.f, 0.f}, 20);
    EXPECT_EQ(At({-1.5f, 0.f}), WHITE);
    trail.Clear();
    Frame();
    EXPECT_EQ(At({-1.5f, 0.f}), BLACK);
    // Not emitting: what was drawn stays where it was and the object moves on alone.
    Sweep(trail, {0.f, 0.f}, {2.f, 0.f}, 10);
    trail.SetEmitting(false);
    Sweep(trail, {2.f, 0.f}, {2.f, 3.f}, 10);
    EXPECT_EQ(At({1.f, 0.f}), WHITE);
    EXPECT_EQ(At({2.f, 1.5f}), BLACK);
}

TEST_F(Trail, Trail_HoldsStillAtTimeScaleZero) {
    TrailRenderer& trail = MakeTrail("{ time: 0.5, width: 1 }");
    Sweep(trail, {-3.f, 0.f}, {0.f, 0.f}, 20);
    engine::Time::SetScale(0.f);
    Seconds(2.0);
    EXPECT_EQ(At({-0.5f, 0.f}), WHITE);
    engine::Time::SetScale(1.f);
    Seconds(1.0);
    EXPECT_EQ(At({-0.5f, 0.f}), BLACK);
}

} // namespace
