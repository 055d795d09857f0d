// Rectangles placed by anchors and pivots, and canvases fitted to the screen.
#include "ui_fixture.h"

#include <engine/ui/rect_utility.h>

namespace {

using namespace ui_testing;
using engine::Vector2;

class RectTransformTest : public UiTest {
protected:
    engine::RectTransform& Root() { return *canvasObject->GetComponent<engine::RectTransform>(); }
};

TEST_F(RectTransformTest, RectTransform_PointAnchorsPlaceThePivot) {
    Frame();
    engine::SceneObject& object = Object("Box", canvasObject);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({1.f, 1.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetPivot({1.f, 1.f});
    rect.SetSizeDelta({20.f, 10.f});
    rect.SetAnchoredPosition({-4.f, -2.f});
    // The top-right corner sits 4 and 2 units inside the canvas's top-right corner.
    const auto corners = rect.WorldCorners();
    EXPECT_EQ(corners[2], (engine::Vector3{124.f, 126.f, 0.f}));
    EXPECT_EQ(corners[0], (engine::Vector3{104.f, 116.f, 0.f}));
}

TEST_F(RectTransformTest, RectTransform_StretchedAnchorsFollowTheParent) {
    Frame();
    engine::RectTransform& panel = AddRect(*canvasObject, {0, 0, 100, 60}, "Panel");
    engine::SceneObject& fill = Object("Fill", &panel.Object());
    auto& rect = fill.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.f, 0.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetSizeDelta({-10.f, -10.f});
    EXPECT_EQ(rect.Size(), (Vector2{90.f, 50.f}));
    EXPECT_EQ(rect.WorldCorners()[0], (engine::Vector3{5.f, 5.f, 0.f}));
    panel.SetSizeDelta({50.f, 40.f});
    EXPECT_EQ(rect.Size(), (Vector2{40.f, 30.f}));
    EXPECT_EQ(rect.WorldCorners()[0], (engine::Vector3{5.f, 5.f, 0.f}));
    rect.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 20.f);
    EXPECT_EQ(rect.Size().x, 20.f);
    EXPECT_EQ(rect.SizeDelta().x, -30.f);
}

TEST_F(RectTransformTest, RectTransform_AMoveOfTheTransformReadsBackAsAnchoredPosition) {
    Frame();
    engine::RectTransform& rect = AddRect(*canvasObject, {10, 20, 30, 30});
    rect.Transform().SetLocalPosition({-40.f, -30.f, 0.f});
    // The parent's rectangle runs from -64 to 64; the anchor is its bottom-left corner.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{24.f, 34.f}));
    Frame();
    EXPECT_EQ(rect.Transform().LocalPosition(), (engine::Vector3{-40.f, -30.f, 0.f}));
}

TEST_F(RectTransformTest, ScreenRectOf_FindsAControlOnScreen) {
    canvas->SetConstantScaleFactor(2.f);
    engine::RectTransform& rect = AddRect(*canvasObject, {4, 6, 10, 20});
    Frame();
    EXPECT_EQ(engine::RectUtility::ScreenRectOf(rect.Object()), (engine::Rect{8, 12, 20, 40}));
    EXPECT_EQ(engine::RectUtility::ScreenRectOf(Object("Loose")), std::nullopt);
}

struct ScaleCase {
    const char* name;
    engine::Vector2Int screen;
    float match;
    float scale;
};

class ScaleCases : public RectTransformTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleCases, Canvas_ScalesALayoutMadeForTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    engine::RenderSystem::Current().SetScreenSize(c.screen);
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1920.f, 1080.f});
    canvas->SetMatchWidthOrHeight(c.match);
    Frame();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    const Vector2 size = Root().Size();
    EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.screen.x), 1e-2f);
    EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.screen.y), 1e-2f);
    // The canvas covers the screen exactly.
    EXPECT_EQ(Root().WorldCorners()[0], (engine::Vector3{0.f, 0.f, 0.f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleCases,
                         ::testing::Values(ScaleCase{"SameSize", {1920, 1080}, 0.f, 1.f},
                                           ScaleCase{"HalfByWidth", {960, 1080}, 0.f, 0.5f},
                                           ScaleCase{"HalfByHeight", {960, 1080}, 1.f, 1.f},
                                           // Halfway on a logarithmic scale between 0.5 and 1.
                                           ScaleCase{"Between", {960, 1080}, 0.5f, 0.70710678f},
                                           ScaleCase{"Double", {3840, 2160}, 0.5f, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
