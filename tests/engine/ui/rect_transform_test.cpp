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

TEST_F(RectTransformTest, Canvas_IsARootWhileNoCanvasIsAboveIt) {
    // Whether a canvas is its own root, and which canvas a graphic's root is, are kept between
    // frames: each way the answers can change.
    engine::SceneObject& holder = Object("Holder");
    engine::SceneObject& innerObject = Object("Inner", &holder);
    auto& inner = innerObject.AddComponent<engine::Canvas>();
    auto& image = AddImage(innerObject, {0, 0, 10, 10}, WHITE);
    Frame();
    EXPECT_TRUE(inner.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), &inner);
    holder.SetParent(canvasObject, false); // an object above it moves under a canvas
    Frame();
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), canvas);
    innerObject.SetParent(nullptr, false); // it moves out
    EXPECT_TRUE(inner.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), &inner);
    innerObject.SetParent(&holder, false);
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), canvas);
    engine::Destroy(*canvas); // the canvas above goes, its object stays
    Frame();
    EXPECT_TRUE(inner.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), &inner);
    // A disabled canvas above still makes it part of its own.
    engine::Canvas& added = holder.AddComponent<engine::Canvas>();
    added.SetEnabled(false);
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_TRUE(added.IsRootCanvas());
    EXPECT_EQ(image.RootCanvas(), &added);
    engine::Destroy(added);
    engine::Destroy(inner);
    Frame();
    EXPECT_EQ(image.RootCanvas(), nullptr);
}

TEST_F(RectTransformTest, Canvas_PlacesItsRootAgainWhenTheRectangleItStandsInChanges) {
    // A world canvas at the top right of a popup's rectangle, the popup in a panel.
    engine::SceneObject& panel = Object("Panel");
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.SetSizeDelta({80.f, 40.f});
    engine::SceneObject& popup = Object("Popup", &panel);
    auto& popupRect = popup.AddComponent<engine::RectTransform>();
    popupRect.SetAnchorMin({0.f, 0.f});
    popupRect.SetAnchorMax({1.f, 1.f});
    popupRect.SetSizeDelta({0.f, 0.f});
    engine::SceneObject& other = Object("Other");
    other.AddComponent<engine::RectTransform>().SetSizeDelta({20.f, 10.f});
    engine::SceneObject& label = Object("Label", &popup);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({1.f, 1.f});
    rect.SetAnchorMax({1.f, 1.f});
    label.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    const auto placed = [&] {
        Frame();
        const engine::Vector3 local = label.Transform().LocalPosition();
        return Vector2{local.x, local.y};
    };
    EXPECT_EQ(placed(), (Vector2{40.f, 20.f}));
    label.SetParent(&other, false);
    EXPECT_EQ(placed(), (Vector2{10.f, 5.f}));
    label.SetParent(&popup, false);
    EXPECT_EQ(placed(), (Vector2{40.f, 20.f}));
    // The panel's rectangle goes: the popup is a root of its own size, none.
    engine::Destroy(panelRect);
    Frame();
    EXPECT_EQ(placed(), (Vector2{0.f, 0.f}));
    // A move behind the rectangle's back is its new anchored position, and stays.
    label.Transform().SetLocalPosition({3.f, 4.f, 0.f});
    EXPECT_EQ(placed(), (Vector2{3.f, 4.f}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{3.f, 4.f}));
    // A new one (100 square) places everything below it at once.
    panel.AddComponent<engine::RectTransform>();
    EXPECT_EQ(placed(), (Vector2{53.f, 54.f}));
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
