/*
 * Checks how the interface follows the device it runs on: the safe area, text sizes, the movement
 * stick's area and the bloom filtering. For fitted canvases and text, a test describes a device,
 * makes a canvas from the fixture templates, runs a frame and reads the rectangles or sizes back.
 * A later description takes effect at the next frame, which is why Describe is followed by Frame
 * before a check. The anchor and offset arithmetic is also called directly, without a template.
 */
#include "../../flow/run_fixture.h"
#include "../ui_fixture.h"
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <engine/render/bloom.h>
#include <engine/render/render_system.h>
#include <engine/scene/world.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/effects/effects_types.h>
#include <game/flow/input/input_types.h>
#include <game/ui/screen/mobile_bloom_quality.h>
#include <game/ui/screen/movement_joystick_area_scaler.h>
#include <game/ui/screen/safe_area_rect_transform.h>
#include <game/ui/screen/small_screen_text_scaler.h>
#include <game/ui/ui_types.h>

namespace {

using game::ui::SafeAreaRectTransform;

// Tests start as a 1280 by 720 desktop without insets. The library is a reference, so it is
// installed in the initialiser list, before the body loads the fixtures into it.
class ScreenTest : public testing_support::WorldTest {
protected:
    ScreenTest()
        : library(engine::ContentLibrary::Install(world, ui_test::UiRegistry())) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/ui/screen/fixtures"));
        // A broken fixture is reported with the loader's own text, and the test still goes on.
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        Describe({1280, 720});
    }

    /// The device: its screen, and what the safe area leaves out at each edge.
    static void Describe(engine::Vector2Int size, engine::ScreenInsets insets = {}, bool mobile = false,
                         std::optional<engine::ScreenOrientation> orientation = {}) {
        // A new description is built on each call, so whatever is not passed goes back to its
        // default: Describe({800, 600}) also ends an earlier phone and clears its insets.
        engine::PlatformDescription description;
        description.isMobile = mobile;
        description.screenSize = size;
        description.safeAreaInsets = insets;
        description.orientation = orientation;
        engine::Platform::Describe(description);
        // The size is given to the platform and to the render system together; set only one and
        // the two would disagree about the screen.
        engine::RenderSystem::Current().SetScreenSize(size);
    }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library.FindTemplate(name)); }

    engine::ContentLibrary& library;
};

TEST(SafeAreaAnchors, CalculateAnchors_FramesTheSafeAreaWithinTheScreen) {
    struct Case {
        const char* what;
        engine::Rect safeArea;
        engine::Vector2Int screen;
        engine::Vector2 min, max;
    };
    // The portrait phone's safe area starts at 80 and is 2220 high, so it ends at 2300 of 2400 and
    // the anchors run from about 0.033 to 0.958. An area reaching past the screen is cut to 0 and
    // 1: 1350 of 1280 becomes 1. An area without width or height, or a screen without size, gives
    // the full frame and no division by zero.
    const Case cases[] = {
        {"the whole screen", {0, 0, 1280, 720}, {1280, 720}, {0, 0}, {1, 1}},
        {"a portrait phone's notch and bar",
         {0, 80, 1080, 2220},
         {1080, 2400},
         {0, 80.f / 2400},
         {1, 2300.f / 2400}},
        {"reaching beyond the screen", {-50, -10, 1400, 800}, {1280, 720}, {0, 0}, {1, 1}},
        {"a landscape notch", {132, 0, 2076, 1080}, {2340, 1080}, {132.f / 2340, 0}, {2208.f / 2340, 1}},
        {"no width", {100, 0, 0, 720}, {1280, 720}, {0, 0}, {1, 1}},
        {"no height", {0, 100, 1280, 0}, {1280, 720}, {0, 0}, {1, 1}},
        {"no screen", {0, 0, 100, 100}, {0, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        // The start value of -1 is no anchor expected below, so a call that left its outputs
        // untouched would fail even where the minimum is 0.
        engine::Vector2 min{-1.f}, max{-1.f};
        SafeAreaRectTransform::CalculateAnchors(c.safeArea, c.screen, min, max);
        EXPECT_NEAR(min.x, c.min.x, 1e-5f) << c.what;
        EXPECT_NEAR(min.y, c.min.y, 1e-5f) << c.what;
        EXPECT_NEAR(max.x, c.max.x, 1e-5f) << c.what;
        EXPECT_NEAR(max.y, c.max.y, 1e-5f) << c.what;
    }
}

TEST_F(ScreenTest, SafeAreaRectTransform_WrapsTheCanvasOnceAndFitsTheSafeArea) {
    // The insets become anchors as shares of the screen: 132 of 2340 on the left, 2340 - 132 =
    // 2208 on the right, 63 of 1080 at the bottom. The top has no inset, so its anchor stays at 1.
    Describe({2340, 1080}, {.left = 132, .bottom = 63, .right = 132, .top = 0}, true);
    engine::SceneObject& canvas = Make("safe_canvas");
    Frame();
    // The canvas keeps a single child, the container, and the three authored children are inside
    // it in their old order, which is also the order they are told apart by here.
    ASSERT_EQ(canvas.ChildCount(), 1u);
    engine::SceneObject& container = canvas.Child(0);
    EXPECT_EQ(container.Name(), "Safe Area");
    ASSERT_EQ(container.ChildCount(), 3u);
    EXPECT_EQ(container.Child(0).Name(), "Back");
    EXPECT_EQ(container.Child(1).Name(), "Middle");
    EXPECT_EQ(container.Child(2).Name(), "Front");
    const auto& rect = *container.GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect.AnchorMin().x, 132.f / 2340, 1e-5f);
    EXPECT_NEAR(rect.AnchorMin().y, 63.f / 1080, 1e-5f);
    EXPECT_NEAR(rect.AnchorMax().x, 2208.f / 2340, 1e-5f);
    EXPECT_NEAR(rect.AnchorMax().y, 1.f, 1e-5f);
    // With size and position at zero the rectangle is exactly its anchors, so nothing is added to
    // the safe area.
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(0.f));
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(0.f));

    // Switched off and on, and fitted again by force: still the one container.
    canvas.SetActive(false);
    canvas.SetActive(true);
    Frame();
    canvas.GetComponent<SafeAreaRectTransform>()->ApplyForCurrentScreen(true);
    EXPECT_EQ(canvas.ChildCount(), 1u);
    EXPECT_EQ(container.ChildCount(), 3u);
}

TEST_F(ScreenTest, SafeAreaRectTransform_ReusesAContainerFoundByNameAndKeepsEachChildsPlace) {
    Describe({2340, 1080}, {.left = 132, .bottom = 0, .right = 132, .top = 0}, true);
    engine::SceneObject& canvas = Make("rewrapped_canvas");
    // Something of the same name that is no rectangle comes first: it is not the container.
    engine::SceneObject& plain = engine::SceneObject::Create("Safe Area", &canvas);
    // Puts the plain object between Back and the authored container, which moves on to index 2.
    // The canvas then holds Back, the plain object, the container and Front, at 0 to 3.
    plain.SetSiblingIndex(1);
    // Taken before the frame, because the wrapping in that frame changes the canvas's indexes.
    engine::SceneObject& container = canvas.Child(2);
    Frame();

    ASSERT_EQ(canvas.ChildCount(), 1u);
    EXPECT_EQ(&canvas.Child(0), &container);
    // Back goes in at 0 and the plain object at 1, which pushes Inner to 2, and Front goes in at
    // 3.
    ASSERT_EQ(container.ChildCount(), 4u);
    // Each moved child takes its index among the canvas's children; what the container held stays.
    EXPECT_EQ(container.Child(0).Name(), "Back");
    EXPECT_EQ(&container.Child(1), &plain);
    EXPECT_EQ(container.Child(2).Name(), "Inner");
    EXPECT_EQ(container.Child(3).Name(), "Front");
    EXPECT_NEAR(container.GetComponent<engine::RectTransform>()->AnchorMin().x, 132.f / 2340, 1e-5f);
}

TEST_F(ScreenTest, SafeAreaRectTransform_RefitsWhenTheScreenTurnsEvenWithTheSameSafeArea) {
    Describe({1280, 720}, {.left = 40, .bottom = 0, .right = 0, .top = 0}, true,
             engine::ScreenOrientation::LandscapeLeft);
    engine::SceneObject& canvas = Make("safe_canvas");
    Frame();
    auto& rect = *canvas.Child(0).GetComponent<engine::RectTransform>();
    const engine::Vector2 fitted = rect.AnchorMin();
    // The moved anchor serves as a marker: it stays while no refit happens and goes back to the
    // fitted value when one does.
    rect.SetAnchorMin({0.5f, 0.5f}); // something else moved it
    Frames(2);
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2(0.5f, 0.5f)); // nothing changed: no refit

    // Size and insets are the same as before and only the orientation differs, so a comparison of
    // the safe area alone would miss this turn.
    Describe({1280, 720}, {.left = 40, .bottom = 0, .right = 0, .top = 0}, true,
             engine::ScreenOrientation::LandscapeRight);
    Frame();
    EXPECT_EQ(rect.AnchorMin(), fitted);

    // Now only an inset changes: 30 off the top of 720 leaves 690.
    Describe({1280, 720}, {.left = 40, .bottom = 0, .right = 0, .top = 30}, true,
             engine::ScreenOrientation::LandscapeRight);
    Frame();
    EXPECT_NEAR(rect.AnchorMax().y, 690.f / 720, 1e-5f);
}

TEST_F(ScreenTest, SafeAreaRectTransform_FitsAnAuthoredTargetWithoutMovingAnything) {
    // On a screen 500 high the bottom inset of 50 gives 0.1, and the top inset of 100 leaves 400,
    // which is 0.8.
    Describe({1000, 500}, {.left = 0, .bottom = 50, .right = 0, .top = 100}, true);
    engine::SceneObject& canvas = Make("targeted_safe_area");
    Frame();
    // Both children are still directly below the canvas: with a target given, no container is
    // made, and the second child keeps its anchors.
    ASSERT_EQ(canvas.ChildCount(), 2u);
    EXPECT_EQ(canvas.Child(0).Name(), "Panel");
    const auto& panel = *canvas.Child(0).GetComponent<engine::RectTransform>();
    EXPECT_NEAR(panel.AnchorMin().y, 0.1f, 1e-5f);
    EXPECT_NEAR(panel.AnchorMax().y, 0.8f, 1e-5f);
    const auto& other = *canvas.Child(1).GetComponent<engine::RectTransform>();
    EXPECT_EQ(other.AnchorMin(), engine::Vector2(0.5f));
}

TEST_F(ScreenTest, SafeAreaRectTransform_OffsetSettersKeepTheOtherEdge) {
    engine::SceneObject& object = Object("Panel");
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetPivot({0.25f, 0.75f});
    rect.SetSizeDelta({100.f, 40.f});
    rect.SetAnchoredPosition({10.f, 20.f}); // offsets (-15, -10) to (85, 30)
    // The near edge moves from (-15, -10) to (0, 0) while the far edge stays at (85, 30), so the
    // size becomes 85 by 30. The position has to move along with it to 0 + 85 * 0.25 = 21.25
    // across and 0 + 30 * 0.75 = 22.5 up, because it is measured at the pivot.
    EXPECT_TRUE(SafeAreaRectTransform::SetOffsetMinIfChanged(rect, {0.f, 0.f}));
    EXPECT_NEAR(rect.SizeDelta().x, 85.f, 1e-4f);
    EXPECT_NEAR(rect.SizeDelta().y, 30.f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x + rect.SizeDelta().x * 0.75f, 85.f, 1e-4f); // the far edge stays
    // A difference this small counts as unchanged, so nothing is written and the answer is false.
    EXPECT_FALSE(SafeAreaRectTransform::SetOffsetMinIfChanged(rect, {0.f, 0.000001f}));
    // Both edges now lie at 0, which leaves neither size nor position.
    EXPECT_TRUE(SafeAreaRectTransform::SetOffsetMaxIfChanged(rect, {0.f, 0.f}));
    EXPECT_NEAR(rect.SizeDelta().x, 0.f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0.f, 1e-4f);
}

// ---- Text on small screens -----------------------------------------------------------------

TEST_F(ScreenTest, SmallScreenTextScaler_ScalesOnPhonesAndSmallWindowsFromTheAuthoredSizes) {
    // Expected sizes follow from an authored 40 and a factor of 1.2. The smallest and largest
    // sizes scale along: 20 becomes 24 and 60 becomes 72.
    struct Case {
        engine::Vector2Int screen;
        bool mobile;
        float size;
    };
    // Scaled and unscaled screens take turns on the same label. A scaler that started from its
    // last result would reach 57.6 at the third case instead of 48, or fail to come back to 40.
    const Case cases[] = {
        {{1280, 720}, false, 48.f},  // at most 900 high
        {{1920, 1080}, false, 40.f}, // large enough
        {{700, 1000}, false, 48.f},  // its shorter side is at most 800
        {{1000, 1200}, false, 40.f}, // neither
        {{2560, 1440}, true, 48.f},  // any phone
    };
    engine::SceneObject& canvas = Make("scaled_text");
    auto& label = *canvas.FindChild("Label")->GetComponent<engine::Text>();
    auto& shrunk = *canvas.FindChild("Shrunk")->GetComponent<engine::Text>();
    for (const Case& c : cases) {
        Describe(c.screen, {}, c.mobile);
        Frame();
        const float expected = c.size;
        EXPECT_NEAR(label.Style().size, expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(label.Style().minSize, expected / 2.f, 1e-4f);
        EXPECT_NEAR(label.Style().maxSize, expected * 1.5f, 1e-4f);
        EXPECT_NEAR(shrunk.Style().size, 40.f, 1e-4f); // a factor below 1 counts as 1
    }

    Describe({800, 600});
    Frame();
    EXPECT_NEAR(label.Style().size, 48.f, 1e-4f);
    canvas.FindChild("Label")->GetComponent<game::ui::SmallScreenTextScaler>()->SetEnabled(false);
    // Switching the scaler off gives the authored sizes back at once, without a frame, and
    // switching it on scales them again just as directly.
    EXPECT_NEAR(label.Style().size, 40.f, 1e-4f);
    EXPECT_NEAR(label.Style().maxSize, 60.f, 1e-4f);
    canvas.FindChild("Label")->GetComponent<game::ui::SmallScreenTextScaler>()->SetEnabled(true);
    EXPECT_NEAR(label.Style().size, 48.f, 1e-4f); // from the authored 40, not the scaled 48
}

// ---- The movement stick's area -------------------------------------------------------------

TEST_F(ScreenTest, MovementJoystickAreaScaler_UsesTheKitchenPaddingOutsideRuns) {
    engine::SceneObject& managers = Object("Managers");
    // The run manager exists before the canvas is made, so the scaler can find that no run is in
    // progress when it first picks its padding.
    auto& runs = managers.AddComponent<game::flow::RunManager>();
    engine::SceneObject& canvas = Make("stick_area");
    Frame();
    auto& scaler = *canvas.FindChild("Area")->GetComponent<game::ui::MovementJoystickAreaScaler>();
    const auto& rect = *canvas.FindChild("Area")->GetComponent<engine::RectTransform>();
    // Both helpers work out an edge from position, size and pivot, so the checks hold whatever
    // pivot the area has: the top is the position plus the share of the height above the pivot,
    // the left the position minus the share of the width before it.
    const auto top = [&] { return rect.AnchoredPosition().y + rect.SizeDelta().y * (1.f - rect.Pivot().y); };
    const auto left = [&] { return rect.AnchoredPosition().x - rect.SizeDelta().x * rect.Pivot().x; };
    // The fourth number is the padding at the top, so 300 puts the top edge at -300. The first is
    // the padding at the left, as the 10 during a run shows.
    EXPECT_EQ(scaler.CurrentPadding(), engine::Vector4(0.f, 0.f, 0.f, 300.f));
    EXPECT_NEAR(top(), -300.f, 1e-3f);

    // The state is set before the event is raised, so a listener that asks the run manager already
    // gets the new answer. No frame follows, so the padding has to change within the event.
    game::flow::RunManagerProbe::SetRoundInProgress(runs, true);
    game::flow::RunManager::OnRunStarted.Raise();
    EXPECT_EQ(scaler.CurrentPadding(), engine::Vector4(10.f, 0.f, 0.f, 100.f));
    EXPECT_NEAR(top(), -100.f, 1e-3f);
    EXPECT_NEAR(left(), 10.f, 1e-3f);

    game::flow::RunManagerProbe::SetRoundInProgress(runs, false);
    game::flow::RunManager::OnRunEnded.Raise();
    EXPECT_NEAR(top(), -300.f, 1e-3f);
    EXPECT_NEAR(left(), 0.f, 1e-3f);
}

// ---- Bloom on phones -----------------------------------------------------------------------

TEST_F(ScreenTest, MobileBloomQuality_SwitchesOffTheFilteringOfEachLoadedSceneOnPhonesOnly) {
    int index = 0;
    for (const char* name : {"desktop", "phone", "phone again"})
        world.Scenes().Register(index++, name, [](engine::Scene&) {
            // Each scene has one bloom on an active object and one on an object that is switched
            // off, since the filtering has to go off on both.
            engine::SceneObject::Create("Camera").AddComponent<engine::Bloom>();
            engine::SceneObject& off = engine::SceneObject::Create("Off");
            off.AddComponent<engine::Bloom>();
            off.SetActive(false);
        });
    const auto load = [&](int scene) {
        world.Scenes().LoadScene(scene);
        Frames(2);
        std::vector<engine::Bloom*> blooms;
        world.Scenes().ActiveScene().FindComponents(blooms, engine::Include::Inactive);
        // Without this count a search that found nothing would let the loops below pass without
        // checking anything.
        EXPECT_EQ(blooms.size(), 2u);
        return blooms;
    };
    // Registered while the device is a desktop, so the scene loaded next keeps its filtering.
    game::ui::MobileBloomQuality::Register(world); // a desktop: nothing
    for (const engine::Bloom* bloom : load(0))
        EXPECT_TRUE(bloom->HighQualityFiltering());

    Describe({2340, 1080}, {}, true);
    game::ui::MobileBloomQuality::Register(world);
    game::ui::MobileBloomQuality::Register(world); // once is enough
    // Two scenes are loaded one after the other, which shows that the registration acts on later
    // loads too and not just on the first.
    for (int scene : {1, 2})
        for (const engine::Bloom* bloom : load(scene))
            EXPECT_FALSE(bloom->HighQualityFiltering());
}

} // namespace
