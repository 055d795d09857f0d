/*
 * Flies objects along arcs and checks the peak, the landing point and the speed across. Fly
 * samples the height every 0.01 s until the tween reports that it has ended. The arcs here last 1
 * s and have a height of 2, so the expected peaks can be worked out by hand.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/scene/scene_object.h>
#include <engine/tween/ease.h>
#include <game/effects/flights/arc.h>

namespace {

namespace Arc = game::effects::Arc;
using testing_support::WorldTest;

class ArcTest : public WorldTest {
protected:
    /// Flies a fresh object and returns the highest point it reached and where it ended.
    std::pair<float, engine::Vector3> Fly(engine::Vector2 from, engine::Vector2 to, float riseRelative) {
        engine::SceneObject& object = Object("Flyer");
        const engine::TweenHandle flight =
            Arc::MoveArc(engine::Ref<engine::SceneObject>(object), from, to, 1.f, riseRelative, 2.f,
                         engine::Ease::Linear, engine::Ease::Linear, false);
        // Starts from the height at launch, so the launch point counts towards the peak.
        float highest = object.Transform().Position().y;
        while (flight.IsActive()) {
            Frame(0.01);
            highest = std::max(highest, object.Transform().Position().y);
        }
        return {highest, object.Transform().Position()};
    }
};

TEST_F(ArcTest, Arc_RisesAboveTheHigherEndAndLandsOnTheEnd) {
    struct Case {
        engine::Vector2 from, to;
        float riseRelative, apex;
    };
    // The apex is the higher end plus the height of 2: from 3 down to 0 gives 3 + 2 = 5, and from
    // 0 up to 1 gives 1 + 2 = 3. The rise shares 0 and 1 are the edge cases, with no time to rise
    // and no time to fall.
    for (const Case& c : {Case{{0.f, 0.f}, {4.f, 0.f}, 0.5f, 2.f}, Case{{0.f, 3.f}, {4.f, 0.f}, 0.5f, 5.f},
                          Case{{0.f, 0.f}, {4.f, 1.f}, 1.f, 3.f}, Case{{0.f, 0.f}, {-2.f, -1.f}, 0.f, 2.f}}) {
        const auto [highest, end] = Fly(c.from, c.to, c.riseRelative);
        // Sampling can step over the exact top, hence the tolerance.
        EXPECT_NEAR(highest, c.apex, 0.03f) << c.riseRelative;
        EXPECT_FLOAT_EQ(end.x, c.to.x);
        EXPECT_FLOAT_EQ(end.y, c.to.y);
    }
}

TEST_F(ArcTest, Arc_MovesAcrossAtAConstantSpeed) {
    engine::SceneObject& object = Object("Flyer");
    Arc::MoveArc(engine::Ref<engine::SceneObject>(object), {0.f, 0.f}, {4.f, 0.f}, 1.f, 0.5f, 2.f,
                 engine::Ease::OutQuad, engine::Ease::InQuad, false);
    // A quarter of the 1 s covers a quarter of the 4 units, although the vertical eases are
    // quadratic. At half time the rise share of 0.5 also puts the object at the apex.
    Frames(25, 0.01);
    EXPECT_NEAR(object.Transform().Position().x, 1.f, 0.05f);
    Frames(25, 0.01);
    EXPECT_NEAR(object.Transform().Position().x, 2.f, 0.05f);
    EXPECT_NEAR(object.Transform().Position().y, 2.f, 0.05f);
}

} // namespace
