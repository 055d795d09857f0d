// What canvases put on screen, read back from a real GL surface.
#include "ui_fixture.h"

#include <engine/ui/canvas_group.h>
#include <engine/ui/rect_mask.h>

namespace {

using namespace ui_testing;
using engine::Rect;

// Pixel tests that share one way of looking at the screen: every check through At draws a new
// frame, so a change made just before a check is already visible in it.
class CanvasDrawTest : public UiPixelTest {
protected:
    // Draws a frame before reading, so callers need no Frame() after a setter. Two calls in one
    // statement therefore read two different frames.
    Pixel At(int x, int y) {
        Frame();
        return ReadPixel(x, y);
    }
};

// Red covers 0..80 and green 40..120 on both axes, so they share 40..80. The probe at (60, 60)
// lies in that overlap and shows which one was drawn last.
TEST_F(CanvasDrawTest, Canvas_SiblingOrderIsDrawOrder) {
    auto& red = AddImage(*canvasObject, {0, 0, 80, 80}, RED);
    AddImage(*canvasObject, {40, 40, 80, 80}, GREEN);
    EXPECT_EQ(At(10, 10), RED);
    EXPECT_EQ(At(60, 60), GREEN);
    EXPECT_EQ(At(100, 100), GREEN);
    // Right of red's 80 and below green's 40, so neither image reaches this point and the
    // background shows.
    EXPECT_EQ(At(100, 10), BLACK);
    red.Object().SetAsLastSibling();
    EXPECT_EQ(At(60, 60), RED);
}

TEST_F(CanvasDrawTest, Canvas_ChildrenDrawOverTheirParent) {
    auto& parent = AddImage(*canvasObject, {0, 0, 128, 128}, BLUE);
    AddImage(parent.Object(), {32, 32, 16, 16}, WHITE);
    EXPECT_EQ(At(40, 40), WHITE);
    EXPECT_EQ(At(10, 10), BLUE);
}

// Alphas multiply down the tree: the left image is under both groups, 0.5 * 0.5 * 255 = 63.75, the
// right one only under the outer group, 0.5 * 255 = 127.5. The background is black, so a channel's
// value is the opacity itself, and the tolerance of 2 absorbs rounding.
TEST_F(CanvasDrawTest, CanvasGroup_MultipliesTheOpacityOfEverythingBelow) {
    engine::RectTransform& group = AddRect(*canvasObject, {0, 0, 128, 128}, "Group");
    auto& outer = group.Object().AddComponent<engine::CanvasGroup>();
    outer.SetAlpha(0.5f);
    engine::RectTransform& inner = AddRect(group.Object(), {0, 0, 128, 128}, "Inner");
    AddImage(inner.Object(), {0, 0, 64, 128}, WHITE);
    AddImage(group.Object(), {64, 0, 64, 128}, WHITE);
    inner.Object().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    const Pixel quarter = At(20, 20), half = At(100, 20);
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_NEAR(half.r, 128, 2);
    outer.SetAlpha(0.f);
    EXPECT_EQ(At(100, 20), BLACK);
}

// The white image spans 16..116 while the mask ends at 64, so it is cut part-way: (70, 30) and
// (30, 70) lie inside the image but beyond the mask. The red one, at 80..100, lies wholly outside.
TEST_F(CanvasDrawTest, RectMask_ClipsAndCullsWhatLiesOutside) {
    engine::RectTransform& mask = AddRect(*canvasObject, {0, 0, 64, 64}, "Mask");
    mask.Object().AddComponent<engine::RectMask>();
    AddImage(mask.Object(), {16, 16, 100, 100}, WHITE);
    auto& outside = AddImage(mask.Object(), {80, 80, 20, 20}, RED);
    EXPECT_EQ(At(30, 30), WHITE);
    EXPECT_EQ(At(70, 30), BLACK);
    EXPECT_EQ(At(30, 70), BLACK);
    EXPECT_EQ(At(90, 90), BLACK);
    // The black pixel above only proves clipping; this tells that the graphic was skipped
    // altogether.
    EXPECT_TRUE(outside.IsCulled());
    // Moving the mask brings the culled graphic back.
    mask.SetSizeDelta({128, 128});
    // The white image covers this point too; red wins as the later sibling.
    EXPECT_EQ(At(90, 90), RED);
    EXPECT_FALSE(outside.IsCulled());
}

TEST_F(CanvasDrawTest, Image_SlicedKeepsItsBordersAndStretchesTheMiddle) {
    // 16 pixels, a 4-pixel green border around red, stretched to 128x64.
    auto& image = AddImage(*canvasObject, {0, 32, 128, 64}, WHITE);
    // Borders keep their 4 pixels: green at x 0..4 and 124..128 and, with the image starting at y
    // 32, at y 32..36. Plain stretching would widen the left border to 4 / 16 * 128 = 32, and then
    // x 6 would be green, not red.
    image.SetSprite(SpriteOf(Texture(RED, {16, 16}, GREEN, 4), {4, 4, 4, 4}));
    image.SetType(engine::ImageType::Sliced);
    EXPECT_EQ(At(2, 60), GREEN);
    EXPECT_EQ(At(6, 60), RED);
    EXPECT_EQ(At(121, 60), RED);
    EXPECT_EQ(At(125, 60), GREEN);
    EXPECT_EQ(At(60, 34), GREEN);
    EXPECT_EQ(At(60, 40), RED);
    // Leaves out only the middle piece, so the background shows there while the border stays.
    image.SetFillCenter(false);
    EXPECT_EQ(At(60, 60), BLACK);
    EXPECT_EQ(At(2, 60), GREEN);
}

TEST_F(CanvasDrawTest, Image_SimpleStretchesAndKeepsItsAspectWhenAsked) {
    auto& image = AddImage(*canvasObject, {0, 0, 128, 64}, WHITE);
    image.SetSprite(SpriteOf(Texture(RED, {16, 16})));
    EXPECT_EQ(At(120, 30), RED);
    image.SetPreserveAspect(true);
    // A square placed by the pivot, here the bottom left.
    EXPECT_EQ(At(20, 30), RED);
    // Fitted into 128x64, the square sprite becomes 64x64 and ends at x 64.
    EXPECT_EQ(At(100, 30), BLACK);
}

// One filled image and one probe point: `drawn` tells whether the fill should cover (x, y).
struct FillCase {
    const char* name;
    engine::FillMethod method;
    // Its meaning depends on the method. In the cases below, 0 is left, bottom or the radial start
    // at the bottom, and 1 is right or top.
    int origin;
    float amount;
    int x, y;
    bool drawn;
};

class FillCases : public CanvasDrawTest, public ::testing::WithParamInterface<FillCase> {};

// The image is 128 units a side, so a horizontal 0.25 fills 32 of them: from the left x 20 is in
// and 40 is out, from the right 96..128 holds 120. A vertical half ends at 64, so y 70 is drawn
// only when filling from the top.
TEST_P(FillCases, Image_FilledDrawsItsShare) {
    const FillCase& c = GetParam();
    auto& image = AddImage(*canvasObject, {0, 0, 128, 128}, WHITE);
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    EXPECT_EQ(At(c.x, c.y), c.drawn ? WHITE : BLACK);
}

// Three quarters clockwise from the bottom take the bottom-left, top-left and top-right quadrants,
// so (108, 108) is drawn. The last argument turns `name` into part of the test's name, so names
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillCases,
    ::testing::Values(FillCase{"HorizontalLeftIn", engine::FillMethod::Horizontal, 0, 0.25f, 20, 64, true},
                      FillCase{"HorizontalLeftOut", engine::FillMethod::Horizontal, 0, 0.25f, 40, 64, false},
                      FillCase{"HorizontalRight", engine::FillMethod::Horizontal, 1, 0.25f, 120, 64, true},
                      FillCase{"VerticalBottom", engine::FillMethod::Vertical, 0, 0.5f, 64, 70, false},
                      FillCase{"VerticalTop", engine::FillMethod::Vertical, 1, 0.5f, 64, 70, true},
                      // Clockwise from the bottom: a quarter covers the bottom-left quadrant.
                      FillCase{"RadialQuarterIn", engine::FillMethod::Radial360, 0, 0.25f, 20, 20, true},
                      FillCase{"RadialQuarterOut", engine::FillMethod::Radial360, 0, 0.25f, 108, 20, false},
                      FillCase{"RadialThreeQuarters", engine::FillMethod::Radial360, 0, 0.75f, 108, 108,
                               true},
                      FillCase{"RadialNone", engine::FillMethod::Radial360, 0, 0.f, 20, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A graphic that draws one triangle, rewritten by a modifier beside it.
class Triangle final : public engine::MeshGraphic {
protected:
    void OnPopulateMesh(engine::MeshBuilder& mesh) override {
        // The indices given to AddTriangle count from the builder's first vertex, so it has to be
        // empty before these three are added.
        mesh.Clear();
        // The graphic's colour reaches the screen through the vertices, which is why a modifier
        // that rewrites them can override it.
        const engine::Color32 c = engine::Color32::From(GetColor());
        mesh.AddVertex({0.f, 0.f}, c);
        mesh.AddVertex({128.f, 0.f}, c);
        mesh.AddVertex({0.f, 128.f}, c);
        mesh.AddTriangle(0, 1, 2);
    }
};

class PaintBlue final : public engine::Component, public engine::IMeshModifier {
public:
    void ModifyMesh(engine::MeshBuilder& mesh) override {
        // Taken by reference, since the colours must change in the builder itself.
        for (engine::Vertex& vertex : mesh.Vertices())
            vertex.color = {0, 0, 255, 255};
    }
};

// The triangle fills the half of the square where x + y < 128: (20, 20) is inside, (100, 100) is
// not.
TEST_F(CanvasDrawTest, MeshGraphic_DrawsItsOwnMeshThroughTheModifiers) {
    engine::RectTransform& rect = AddRect(*canvasObject, {0, 0, 128, 128});
    // Puts the local origin in the lower-left corner, where the mesh has its right angle.
    rect.SetPivot({0.f, 0.f});
    auto& triangle = rect.Object().AddComponent<Triangle>();
    triangle.SetColor(ColorOf(RED));
    EXPECT_EQ(At(20, 20), RED);
    EXPECT_EQ(At(100, 100), BLACK);
    auto& modifier = rect.Object().AddComponent<PaintBlue>();
    // Modifiers act while a mesh is built, so the test asks for a new build after adding the
    // modifier and again after disabling it.
    triangle.SetVerticesDirty();
    EXPECT_EQ(At(20, 20), BLUE);
    modifier.SetEnabled(false);
    triangle.SetVerticesDirty();
    EXPECT_EQ(At(20, 20), RED);
}

TEST_F(CanvasDrawTest, Canvas_WorldCanvasDrawsInTheWorldThroughTheCamera) {
    canvas->SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    // The camera shows 10 world units (5 each side of 0); a 100-unit canvas scaled to 5 world units.
    canvasObject->Transform().SetLocalScale({0.05f, 0.05f, 1.f});
    auto& root = *canvasObject->GetComponent<engine::RectTransform>();
    root.SetSizeDelta({100, 100});
    AddImage(*canvasObject, {0, 0, 50, 50}, GREEN);
    // The canvas covers world -2.5..2.5, its lower-left quarter -2.5..0: screen 32..64.
    EXPECT_EQ(At(40, 40), GREEN);
    // Still on the canvas, which reaches screen 96, but outside the image, which ends at 64.
    EXPECT_EQ(At(80, 80), BLACK);
}

// With equal sorting orders the canvas made later covers the first; an order of -1 then puts it
// behind.
TEST_F(CanvasDrawTest, Canvas_OverlaysDrawInSortingOrder) {
    AddImage(*canvasObject, {0, 0, 128, 128}, RED);
    engine::SceneObject& second = Object("Second");
    auto& behind = second.AddComponent<engine::Canvas>();
    AddImage(second, {0, 0, 128, 128}, GREEN);
    EXPECT_EQ(At(64, 64), GREEN);
    behind.SetSortingOrder(-1);
    EXPECT_EQ(At(64, 64), RED);
}

TEST_F(CanvasDrawTest, Canvas_DrawsAndCullsWhatMovesUnderIt) {
    // Made outside every canvas, a graphic waits to be built, and a mask clips nothing.
    engine::SceneObject& loose = Object("Loose");
    AddImage(loose, {0, 0, 32, 32}, RED);
    engine::RectTransform& mask = AddRect(loose, {64, 64, 32, 32}, "Mask");
    mask.Object().AddComponent<engine::RectMask>();
    // Placed relative to the mask, this lands at 104..114 on the canvas once the tree is moved
    // there, beyond the mask's 64..96.
    auto& outside = AddImage(mask.Object(), {40, 40, 10, 10}, GREEN);
    EXPECT_EQ(At(10, 10), BLACK);
    engine::RectTransform& holder = AddRect(*canvasObject, {0, 0, 128, 128}, "Holder");
    // The false keeps the local placement, so the image made at 0..32 appears at the same place
    // inside the holder.
    loose.SetParent(&holder.Object(), false);
    EXPECT_EQ(At(10, 10), RED);
    EXPECT_TRUE(outside.IsCulled());
    // Moved out of the mask, the graphic is drawn again.
    outside.Object().SetParent(&holder.Object(), false);
    // Its local 40..50 now counts from the holder instead of the mask.
    EXPECT_EQ(At(45, 45), GREEN);
    EXPECT_FALSE(outside.IsCulled());
}

} // namespace
