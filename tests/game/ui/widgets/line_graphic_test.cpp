/*
 * Checks the mesh, the fill, the dirty flag and the culling of a line drawn through a list of
 * points. A test line writes the inherited fields and raises the same notifications as a real
 * change, then the fixture rebuilds it and reads the mesh back as quads, four vertices at a time.
 * Quads of the unfilled line come first and those of the fill after them, an order the colour
 * checks depend on. The culling test skips the mesh and works on the bounds in root canvas space.
 */
#include <cmath>
#include <vector>

#include "widgets_fixture.h"

#include <game/ui/widgets/line_graphic.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

/// A line whose fields a test writes as a derived connection does.
class TestLine final : public game::ui::LineGraphic {
public:
    // Both notifications are needed: PointsChanged renews the bounds used for culling,
    // SetVerticesDirty the mesh.
    void Set(std::vector<Vector2> line, float width = 4.f, bool centred = false) {
        points = std::move(line);
        thickness = width;
        center = centred;
        PointsChanged();
        SetVerticesDirty();
    }
    /// Edits a point without telling the culling cache, as an in-place change does.
    void MovePointInPlace(std::size_t index, Vector2 to) {
        points[index] = to;
        SetVerticesDirty();
    }
    // Marks nothing as changed, so a test can show that the cached bounds keep the old thickness.
    void SetThickness(float width) { thickness = width; }
};

class LineGraphicTest : public widgets_test::WidgetsTest {
protected:
    // Anchored to the parent's lower left corner with the pivot in the middle. With the default
    // zero size the rectangle shrinks to the pivot, so its corner and its middle are the same
    // place.
    TestLine& MakeLine(engine::Vector2 at = {10.f, 20.f}, engine::Vector2 size = {0.f, 0.f}) {
        engine::SceneObject& object = Object("Line", &canvasObject);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.f});
        rect.SetAnchorMax({0.f, 0.f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object.AddComponent<TestLine>();
    }

    /// The mesh as the canvas builds it.
    const engine::MeshBuilder& Built(TestLine& line) {
        // Rebuilt here rather than by a frame, so a change can be checked straight after it is
        // made.
        line.Rebuild();
        return line.Mesh();
    }

    struct Quad {
        Vector2 from; ///< The middle of the quad's first edge.
        Vector2 to;   ///< The middle of its last edge.
        Color32 color;
    };
    // Turns the mesh back into segments, relying on four vertices each, two at the start and two
    // at the end. The mean of an edge's two corners is the point on the line: (0, -2) and (0, 2)
    // give (0, 0). The colour is read from the first vertex alone.
    std::vector<Quad> Quads(TestLine& line) {
        const engine::MeshBuilder& mesh = Built(line);
        std::vector<Quad> quads;
        const auto vertices = mesh.Vertices();
        // Adding to i instead of subtracting from the unsigned size keeps an empty mesh from
        // wrapping round.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            quads.push_back({(vertices[i].position + vertices[i + 1].position) * 0.5f,
                             (vertices[i + 2].position + vertices[i + 3].position) * 0.5f,
                             vertices[i].color});
        }
        return quads;
    }

    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(LineGraphicTest, LineGraphic_EachSegmentIsOneQuadOfTheThicknessWithoutJoins) {
    TestLine& line = MakeLine();
    EXPECT_EQ(Built(line).VertexCount(), 0u); // no points
    line.Set({{5.f, 5.f}});
    EXPECT_EQ(Built(line).VertexCount(), 0u); // one point draws nothing either

    line.Set({{0.f, 0.f}, {10.f, 0.f}}, 4.f);
    const engine::MeshBuilder& mesh = Built(line);
    // Stops the test here on a wrong count, because the loop below indexes four vertices.
    ASSERT_EQ(mesh.VertexCount(), 4u);
    // A and B at the first point, C and D at the second, the left-hand side second.
    const std::vector<Vector2> corners{{0.f, -2.f}, {0.f, 2.f}, {10.f, -2.f}, {10.f, 2.f}};
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(mesh.Vertices()[i].position, corners[i]);
    // Two triangles, A B D and A D C, which share the diagonal from A to D.
    EXPECT_EQ(std::vector<std::uint16_t>(mesh.Indices().begin(), mesh.Indices().end()),
              (std::vector<std::uint16_t>{0, 1, 3, 0, 3, 2}));
    EXPECT_EQ(mesh.Vertices()[0].color, Color32::From(Color::White()));

    // Three segments give 3 x 4 vertices and 3 x 6 indices; any geometry added at the two corners
    // would raise these counts.
    line.Set({{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}});
    EXPECT_EQ(Built(line).VertexCount(), 12u);
    EXPECT_EQ(Built(line).IndexCount(), 18u);
}

TEST_F(LineGraphicTest, LineGraphic_WithCenterPointsAreMeasuredFromTheLowerLeftCorner) {
    TestLine& line = MakeLine({40.f, 40.f}, {40.f, 20.f});
    line.Set({{0.f, 0.f}, {40.f, 20.f}}, 2.f, true);
    const std::vector<Quad> quads = Quads(line);
    ASSERT_EQ(quads.size(), 1u);
    // The rectangle is 40 by 20 around its pivot, so its lower left corner lies at (-20, -10) and
    // the point (0, 0) lands there.
    ExpectNear(quads[0].from, {-20.f, -10.f});
    ExpectNear(quads[0].to, {20.f, 10.f});
}

TEST_F(LineGraphicTest, LineGraphic_TheFillCoversItsShareOfTheLengthOverTheUnfilledLine) {
    const Color grey{0.5f, 0.5f, 0.5f, 1.f};
    const Color green{0.f, 1.f, 0.f, 1.f};
    struct Case {
        std::vector<Vector2> points;
        float fill;
        std::size_t filledQuads;
        Vector2 fillEnd; ///< Where the last filled quad ends.
    };
    // The fill is a share of the whole length. In the first case the length is 20 and 0.75 of it
    // is 15: the first segment takes 10 and the second the other 5, ending at (10, 5). In the last
    // case the length is zero, so there is nothing to take a share of.
    const std::vector<Case> cases{
        {{{0, 0}, {10, 0}, {10, 10}}, 0.75f, 2, {10, 5}},
        {{{0, 0}, {10, 0}, {10, 10}}, 0.5f, 1, {10, 0}}, // ends at the joint: nothing of the next
        {{{0, 0}, {10, 0}, {10, 10}}, 1.f, 2, {10, 10}},
        {{{0, 0}, {10, 0}, {10, 10}}, 0.f, 0, {}},
        {{{0, 0}, {0, 0}, {10, 0}}, 1.f, 1, {10, 0}}, // the empty segment takes no fill
        {{{3, 3}, {3, 3}, {3, 3}}, 1.f, 0, {}},
    };
    TestLine& line = MakeLine();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << " of " << c.points.size() << " points");
        line.Set(c.points);
        line.SetFillColors(grey, green, c.fill);
        const std::vector<Quad> quads = Quads(line);
        const std::size_t segments = c.points.size() - 1;
        // An empty segment still has its unfilled quad, so the base count is always one less than
        // the number of points.
        ASSERT_EQ(quads.size(), segments + c.filledQuads);
        for (std::size_t i = 0; i < segments; ++i)
            EXPECT_EQ(quads[i].color, Color32::From(grey));
        for (std::size_t i = segments; i < quads.size(); ++i)
            EXPECT_EQ(quads[i].color, Color32::From(green));
        // Without a fill the last quad belongs to the unfilled line and says nothing about where a
        // fill ends.
        if (c.filledQuads > 0) ExpectNear(quads.back().to, c.fillEnd);
    }

    // The graphic's alpha scales both colours; one-colour mode draws in the graphic's own colour.
    line.Set({{0, 0}, {10, 0}});
    line.SetColor({1.f, 0.f, 0.f, 0.5f});
    line.SetFillColors(grey, green, 1.f);
    std::vector<Quad> quads = Quads(line);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color32::From({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(quads[1].color, Color32::From({0.f, 1.f, 0.f, 0.5f}));
    // The fill's quad goes with the mode, so the count drops from two to one.
    line.DisableFillColors();
    quads = Quads(line);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color, Color32::From({1.f, 0.f, 0.f, 0.5f}));
}

TEST_F(LineGraphicTest, LineGraphic_FillAmountIsClampedAndAnUnchangedValueRebuildsNothing) {
    TestLine& line = MakeLine();
    line.Set({{0, 0}, {10, 0}});
    // The amount is clamped on this path too, not only in SetFillAmount.
    line.SetFillColors(Color::White(), Color::White(), 2.f);
    EXPECT_EQ(line.FillAmount(), 1.f);
    line.SetFillAmount(-0.2f);
    EXPECT_EQ(line.FillAmount(), 0.f);
    line.SetFillAmount(1.5f);
    EXPECT_EQ(line.FillAmount(), 1.f);

    line.SetFillAmount(0.5f);
    // Clears the dirty flag, so the next check sees only what the following call does.
    line.Rebuild();
    // The smallest step above 0.5 counts as unchanged: the stored value stays exactly 0.5 and no
    // rebuild is asked for.
    line.SetFillAmount(std::nextafter(0.5f, 1.f));
    EXPECT_FALSE(line.IsVerticesDirty());
    EXPECT_EQ(line.FillAmount(), 0.5f);
    line.SetFillAmount(0.6f);
    EXPECT_TRUE(line.IsVerticesDirty());

    line.Rebuild();
    line.DisableFillColors();
    EXPECT_TRUE(line.IsVerticesDirty());
    line.Rebuild();
    line.DisableFillColors(); // already off
    EXPECT_FALSE(line.IsVerticesDirty());
}

TEST_F(LineGraphicTest, LineGraphic_CullsByThePointsGrownByTheThicknessCachedPerArray) {
    // A panel at the line's place tells where its origin lies in the root canvas.
    engine::RectTransform& panel = AddPanel(canvasObject, {10.f, 20.f, 0.f, 0.f}, "Origin");
    TestLine& line = MakeLine({10.f, 20.f});
    Frame();
    // The panel has no size, so the corner of its rectangle is the line's origin in root canvas
    // space.
    const engine::Rect at = panel.GetComponent<engine::Image>()->RootCanvasRect();
    const Vector2 origin{at.x, at.y};
    EXPECT_EQ(line.GetRootCanvasLineRect(), engine::Rect{});

    line.Set({{0.f, 0.f}, {30.f, 10.f}}, 4.f);
    // The full thickness is added on every side, not half of it: 30 x 10 becomes 30 + 2 x 4 = 38
    // by 10 + 2 x 4 = 18, starting 4 before the origin.
    const engine::Rect expected{origin.x - 4.f, origin.y - 4.f, 38.f, 18.f};
    EXPECT_EQ(line.GetRootCanvasLineRect(), expected);
    // Edits in place and a new thickness keep the bounds until another array comes.
    line.MovePointInPlace(1, {100.f, 100.f});
    line.SetThickness(8.f);
    EXPECT_EQ(line.GetRootCanvasLineRect(), expected);
    // Puts back the points and thickness that the expected bounds and the clips below are based
    // on.
    line.Set({{0.f, 0.f}, {30.f, 10.f}}, 4.f);
    EXPECT_EQ(line.GetRootCanvasLineRect(), expected);

    int changes = 0;
    bool last = false;
    line.OnCullStateChanged.Add(line, [&](bool culled) {
        ++changes;
        last = culled;
    });
    // Touching along an edge is not an overlap; a clip with a negative size still counts.
    line.Cull({expected.XMax(), expected.y, 20.f, 20.f}, true);
    EXPECT_TRUE(line.IsCulled());
    line.Cull({expected.XMax() - 1.f, expected.y, 20.f, 20.f}, true);
    EXPECT_FALSE(line.IsCulled());
    // Starting at XMax + 19 and y + 20 with a size of -20 each way, this covers the same area as
    // the clip before it.
    line.Cull({expected.XMax() + 19.f, expected.y + 20.f, -20.f, -20.f}, true);
    EXPECT_FALSE(line.IsCulled());
    // The same clip showed the line above; passing false culls it despite the overlap.
    line.Cull({expected.XMax() - 1.f, expected.y, 20.f, 20.f}, false);
    EXPECT_TRUE(line.IsCulled());
    line.Cull({expected.XMax() - 1.f, expected.y, 20.f, 20.f}, false);
    // Five calls but three changes: culled, shown, culled. The negative clip and the repeated last
    // call leave the state as it was and must not notify.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(last);
}

} // namespace
