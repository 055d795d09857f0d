/*
 * Checks the line drawn between two skill nodes, first as bare geometry and then as a component in
 * a scene. The geometry tests call BuildCircularPoints directly and compare point counts, end
 * points and radii. The view tests place two nodes beside an arrow under one content object, hand
 * them over with SetView, and then follow the colours, the fill amount and the mesh from the start
 * of an unlock to its end.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/scene/transform.h>
#include <engine/ui/canvas.h>
#include <engine/ui/rect_transform.h>
#include <game/progression/skill_tree/parent_arrow.h>

namespace {

using engine::Vector2;
using game::model::SkillConnectionShape;
using game::progression::ParentArrow;
using game::progression::ParentArrowViewData;

// Gives degrees from -180 to 180, counter-clockwise from the positive x axis. It only labels a
// failing case.
float AngleOf(Vector2 point) {
    return std::atan2(point.y, point.x) * 57.29578f;
}

TEST(ParentArrowTest, ParentArrow_ArcsTurnTheShortWayRoundTheCentre) {
    struct Case {
        Vector2 from, to;
        float resolution;
        std::size_t count;
    };
    const float r = 100.f;
    const auto at = [r](float degrees) {
        return Vector2{r * std::cos(degrees * 0.017453292f), r * std::sin(degrees * 0.017453292f)};
    };
    // The expected count is the sweep divided by the resolution, rounded: 90 / 2 = 45 points,
    // which leaves 44 segments between them.
    const std::vector<Case> cases{
        {{100, 0}, {0, 100}, 2.f, 45}, {at(170.f), at(-170.f), 2.f, 10}, // +20 through 180, not -340
        {at(0.f), at(6.8f), 2.f, 3},                                     // 3.4 rounds to 3
        {at(0.f), at(7.2f), 2.f, 4},                                     // 3.6 rounds to 4
        {at(0.f), at(3.f), 2.f, 2},                                      // fewer than 3 is 2
        {at(0.f), at(90.f), 0.f, 2}, // no resolution: the fewest points, not a division by 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to angle " << AngleOf(c.to));
        const std::vector<Vector2> points = ParentArrow::BuildCircularPoints(c.from, c.to, c.resolution);
        ASSERT_EQ(points.size(), c.count);
        // Both end points must be met, so the rounded count may change the spacing of the points
        // but not where the line starts and stops.
        EXPECT_NEAR(points.front().x, c.from.x, 1e-3f);
        EXPECT_NEAR(points.front().y, c.from.y, 1e-3f);
        EXPECT_NEAR(points.back().x, c.to.x, 1e-3f);
        EXPECT_NEAR(points.back().y, c.to.y, 1e-3f);
        for (const Vector2& point : points)
            EXPECT_NEAR(glm::length(point), r, 1e-3f);
    }
    // The short way from 170 degrees passes the negative x axis.
    const std::vector<Vector2> wrapped = ParentArrow::BuildCircularPoints(at(170.f), at(-170.f), 2.f);
    // The ends lie at x = 100 * cos(170) = -98.5 and the points between them reach further left. A
    // turn the long way would pass through positive x.
    for (const Vector2& point : wrapped)
        EXPECT_LT(point.x, -98.f);

    // From the origin there is no sweep: a straight line; between radii, a spiral.
    const std::vector<Vector2> fromOrigin = ParentArrow::BuildCircularPoints({0, 0}, {0, 50}, 2.f);
    ASSERT_EQ(fromOrigin.size(), 2u);
    EXPECT_NEAR(fromOrigin[1].y, 50.f, 1e-4f);
    const std::vector<Vector2> spiral = ParentArrow::BuildCircularPoints({100, 0}, {0, 200}, 2.f);
    ASSERT_EQ(spiral.size(), 45u);
    // Point 22 of 0 to 44 is halfway, so its radius is halfway between 100 and 200.
    EXPECT_NEAR(glm::length(spiral[22]), 150.f, 1e-2f);
}

class ParentArrowViewTest : public testing_support::WorldTest {
protected:
    // The nodes and the arrow are children of the same content object, so a node's local position
    // can be compared with the arrow's points without conversion.
    engine::SceneObject& Node(const char* name, Vector2 at) {
        engine::SceneObject& node = Object(name, &content);
        node.AddComponent<engine::RectTransform>();
        node.Transform().SetLocalPosition({at.x, at.y, 0.f});
        return node;
    }

    // Members are initialised in the order of their declaration. The canvas has to come before the
    // content, and the content before the arrow, because each initialiser uses the object above
    // it.
    engine::SceneObject& canvasObject = [this]() -> engine::SceneObject& {
        engine::SceneObject& canvas = Object("Canvas");
        canvas.AddComponent<engine::Canvas>();
        return canvas;
    }();
    engine::SceneObject& content = Object("Content", &canvasObject);
    ParentArrow& arrow = Object("Arrow", &content).AddComponent<ParentArrow>();
};

TEST_F(ParentArrowViewTest, ParentArrow_RunsBetweenTheTwoNodesAndHoldsItsColoursDuringAnUnlock) {
    engine::SceneObject& parent = Node("Parent", {100.f, 0.f});
    engine::SceneObject& child = Node("Child", {0.f, 100.f});
    arrow.SetView(ParentArrowViewData(&parent, &child, SkillConnectionShape::Straight));
    ASSERT_EQ(arrow.Points().size(), 2u);
    EXPECT_EQ(arrow.Points()[0], Vector2(100.f, 0.f));
    EXPECT_EQ(arrow.Points()[1], Vector2(0.f, 100.f));
    arrow.SetView(ParentArrowViewData(&parent, &child, SkillConnectionShape::Circular));
    // A quarter turn again, with the same 45 points that a resolution of 2 gives in the test
    // above.
    EXPECT_EQ(arrow.Points().size(), 45u);
    EXPECT_EQ(arrow.View().child.TryGet(), &child);

    const engine::Color grey{0.55f, 0.55f, 0.55f, 1.f};
    const engine::Color green{0.42f, 0.86f, 0.48f, 1.f};
    arrow.BeginUnlockFill(grey, green);
    EXPECT_TRUE(arrow.VisualStateOverridden());
    EXPECT_TRUE(arrow.UsesFillColors());
    EXPECT_EQ(arrow.FillAmount(), 0.f);
    // No frame runs in this test, so the mesh is rebuilt by hand before it is read. Each of the 44
    // segments takes 4 vertices, 176 in all.
    arrow.Rebuild();
    EXPECT_EQ(arrow.Mesh().VertexCount(), 44u * 4u); // only the unfilled line
    arrow.SetFillColors(grey, green, 0.5f);          // the animation drives the fill
    EXPECT_TRUE(arrow.VisualStateOverridden());

    // Applying the final colours ends the override and fills the line completely, which
    // SetFillColors above did not do.
    arrow.ApplyConnectionColors(grey, green);
    EXPECT_FALSE(arrow.VisualStateOverridden());
    EXPECT_EQ(arrow.FillAmount(), 1.f);
    arrow.Rebuild();
    ASSERT_EQ(arrow.Mesh().VertexCount(), 2u * 44u * 4u); // the unlocked colour over all of it
    // The last vertex is green because the filled line comes after the unfilled one in the mesh.
    EXPECT_EQ(arrow.Mesh().Vertices().back().color, engine::Color32::From(green));
}

} // namespace
