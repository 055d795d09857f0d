/*
 * Tests the kitchen's choice of biome in two parts. The first fixture works on a whole game: the
 * save's completed count decides which toggles open and which biome is selected, and the selection
 * decides what the preview shows. The second fixture uses only a hub and a level select screen and
 * injects raw input, to see which presses close the panel and who closes it. Its panel is opened
 * through the kitchen, which also counts how often input is disabled.
 */
#include "run_fixture.h"

#include <engine/feedback/tween_steps.h>
#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/ui/controls/toggle.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/flow/biome_selection.h>
#include <game/ui/menus/biome_selection_toggle.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace {

using run_testing::heard;

using game::flow::BiomeSelection;

class BiomeSelectionTest : public run_testing::RunTest {
protected:
    BiomeSelectionTest() { MakeGame(); }

    BiomeSelection& Selection() const { return *game->BiomeSelection(); }
    engine::Toggle& Toggle(const char* name) const {
        return *Child("Kitchen/LevelSelect/Toggles").FindChild(name)->GetComponent<engine::Toggle>();
    }
};

TEST_F(BiomeSelectionTest, BiomeSelection_OpensABiomeForEachOneCompletedAndSelectsTheNewest) {
    struct Case {
        std::int32_t completed;
        std::array<bool, 4> open;
        // The completed count, held to the last biome's index: 0 gives 0, 2 gives 2 and 4 gives 2.
        // The fourth toggle still opens at 4, although no biome stands behind it.
        std::int32_t selected;
    };
    // Three biomes behind four toggles: the selection never goes past the list.
    for (const Case& c : {Case{0, {true, false, false, false}, 0}, Case{2, {true, true, true, false}, 2},
                          Case{4, {true, true, true, true}, 2}}) {
        save->data.biomesCompleted = c.completed;
        // The save is written directly, so the buttons have to be told to read it again.
        Selection().UpdateButtons();
        const std::array<const char*, 4> names{"First", "Second", "Third", "Fourth"};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Toggle(names[i]).Interactable(), c.open[i]) << c.completed << " " << i;
        EXPECT_EQ(Selection().SelectedBiome(), c.selected) << c.completed;
        EXPECT_TRUE(Toggle(names[static_cast<std::size_t>(c.selected)]).IsOn());
    }
}

TEST_F(BiomeSelectionTest, BiomeSelection_AToggleSwitchedDuringARunChangesNothing) {
    save->data.biomesCompleted = 2;
    Selection().UpdateButtons();
    // With two completed, the update has just selected index 2. Going back to 0 gives the run a
    // selection that differs from both the newest biome and the toggle switched below.
    Selection().SelectBiomeToggle(0);
    StartRun();
    Toggle("Second").SetIsOn(true);
    // The toggles are checked as well as the index: the refused switch has to be undone on screen,
    // or the buttons would show a biome that isn't selected.
    EXPECT_EQ(Selection().SelectedBiome(), 0);
    EXPECT_TRUE(Toggle("First").IsOn());
    EXPECT_FALSE(Toggle("Second").IsOn());

    EndRun();
    run->ReturnToKitchen();
    // Gives the return to the kitchen time to finish. The same switch that was refused during the
    // run then takes effect.
    Frames(70);
    Toggle("Second").SetIsOn(true);
    EXPECT_EQ(Selection().SelectedBiome(), 1);
}

TEST_F(BiomeSelectionTest, BiomeSelection_BuildsTheMissingPreviewAndHidesEnemyRowsWithoutEnemies) {
    engine::SceneObject& panel = Child("Kitchen/LevelSelect");
    // Authored 600 wide: widened to make room for the preview, its height kept.
    EXPECT_EQ(panel.GetComponent<engine::RectTransform>()->Size(), engine::Vector2(760.f, 400.f));
    ASSERT_NE(panel.FindChild("Biome Preview/Biome Preview Image"), nullptr);
    ASSERT_NE(panel.FindChild("Biome Preview/Bestiary"), nullptr);
    for (const char* row :
         {"Biome Preview/Enemy Slot 1", "Biome Preview/Enemy Slot 2", "Biome Preview/Enemy Slot 3"}) {
        // The rows have to exist though hidden, since a later selection with enemies fills and
        // shows them.
        ASSERT_NE(panel.FindChild(row), nullptr) << row;
        EXPECT_FALSE(panel.FindChild(row)->ActiveSelf()) << row;
    }
}

TEST_F(BiomeSelectionTest, BiomeSelection_PreviewsTheBiomesEnemiesAndHidesThoseNotYetKilled) {
    engine::SceneObject& panel = Child("Kitchen/LevelSelect");
    // Looks the row up anew on each call and doesn't check for null, so the row has to be known to
    // exist before this is used.
    const auto name = [&](const char* row) {
        return panel.FindChild(std::string("Biome Preview/") + row + "/Name")->GetComponent<engine::Text>();
    };
    const auto icon = [&](const char* row) {
        return panel.FindChild(std::string("Biome Preview/") + row + "/Icon")->GetComponent<engine::Image>();
    };
    Selection().SelectBiomeToggle(2);
    // The first spawns in no room of the biome and counts as seen; the second spawns in room 1.
    ASSERT_TRUE(panel.FindChild("Biome Preview/Enemy Slot 1")->ActiveSelf());
    EXPECT_EQ(name("Enemy Slot 1")->Localized().Entry(), "Rat");
    ASSERT_TRUE(panel.FindChild("Biome Preview/Enemy Slot 2")->ActiveSelf());
    // An enemy not yet killed keeps its row, but with a placeholder name and its icon tinted
    // opaque black, which leaves just the outline.
    EXPECT_EQ(name("Enemy Slot 2")->ShownText(), "???");
    EXPECT_EQ(icon("Enemy Slot 2")->GetColor(), engine::Color(0.f, 0.f, 0.f, 1.f));
    EXPECT_FALSE(panel.FindChild("Biome Preview/Enemy Slot 3")->ActiveSelf()) << "two previewed enemies";

    game->GameplayStatistics().RegisterEnemyKilled(
        library->FindAsset<game::combat::EnemyData>("enemies/bat"));
    // Registering the kill doesn't change the selection, so the preview is refreshed explicitly.
    // White is the neutral tint and shows the icon in its own colours.
    Selection().RefreshPreview();
    EXPECT_EQ(name("Enemy Slot 2")->Localized().Entry(), "Bat");
    EXPECT_EQ(icon("Enemy Slot 2")->GetColor(), engine::Color(1.f, 1.f, 1.f, 1.f));
}

TEST_F(BiomeSelectionTest, BiomeSelection_AnOutsidePressWaitsForMostOfTheOpenAnimation) {
    struct Case {
        float scaleSeconds; ///< 0: no open animation
        // An animation of 0.5 s locks for 0.4 s. One of 0.1 s locks for its full length, the same
        // 0.1 s that a panel without any animation gets.
        float lock;
    };
    for (const Case& c : {Case{0.f, 0.1f}, Case{0.5f, 0.4f}, Case{0.1f, 0.1f}}) {
        engine::SceneObject& panel = Object("Panel");
        if (c.scaleSeconds > 0.f) {
            // The child is found by its name, so it is attached before the component that looks
            // for it is added.
            engine::SceneObject& appear = Object(BiomeSelection::APPEAR_FEEDBACK_CHILD, &panel);
            engine::ScaleStep scale;
            scale.duration = c.scaleSeconds;
            appear.AddComponent<engine::FeedbackPlayer>().EditSteps().Add(std::move(scale));
        }
        EXPECT_FLOAT_EQ(panel.AddComponent<BiomeSelection>().GetCloseLockDuration(), c.lock)
            << c.scaleSeconds;
    }
}

// Closing by a press outside, on a 1920 x 1080 overlay canvas where the panel spans 580..1340 by
// 340..740.
class LevelSelectClosing : public run_testing::RunTest {
protected:
    // The middle of the panel: (580 + 1340) / 2 and (340 + 740) / 2. The other point misses it on
    // both axes.
    static constexpr engine::Vector2 INSIDE{960.f, 540.f};
    static constexpr engine::Vector2 OUTSIDE{100.f, 100.f};
    /// Frames after opening that let the close lock pass.
    static constexpr int UNLOCKED = 10;

    enum class Press { Touch, Mouse, Click };

    LevelSelectClosing() {
        // The size is set before the canvas is instantiated, so that the panel is laid out where
        // the two points expect it.
        engine::RenderSystem::Current().SetScreenSize({1920, 1080});
        engine::Instantiate(*library->FindTemplate("hub"));
        root = &engine::Instantiate(*library->FindTemplate("level_select"));
        kitchen = root->FindChild("Screens")->GetComponent<game::ui::KitchenUIManager>();
        Frames(5); // the kitchen's panels are reset, and its toggle lock is over
    }

    engine::SceneObject& Panel() const { return *root->FindChild("Canvas/Frame"); }
    // Tells who closed the panel. The kitchen switches off the whole frame and leaves this child
    // active, while the selection closing by itself switches off only this child.
    engine::SceneObject& Choice() const { return *root->FindChild("Canvas/Frame/Choice"); }

    /// A touch, a mouse press (the per-frame check and the Click both hear it), or the Click
    /// action alone with the mouse resting there.
    void PressAt(Press press, engine::Vector2 at) {
        engine::InputSystem& input = engine::InputSystem::Current();
        switch (press) {
        case Press::Touch:
            input.Inject(engine::FingerDown{TOUCH, 0, at});
            // The press and its release are kept a frame apart, so that a frame runs with the
            // finger down.
            Frame();
            input.Inject(engine::FingerUp{TOUCH, 0, at});
            break;
        case Press::Mouse:
            input.Inject(engine::MouseMoved{.device = MOUSE, .position = at});
            input.Inject(engine::MouseButtonChanged{.device = MOUSE, .down = true, .position = at});
            Frame();
            input.Inject(engine::MouseButtonChanged{.device = MOUSE, .down = false, .position = at});
            break;
        case Press::Click:
            input.Inject(engine::MouseMoved{.device = MOUSE, .position = at});
            // The mouse gets a frame to arrive before the key goes down, so the click is judged at
            // the new position. Key C triggers the Click action without any mouse button, which
            // leaves out the per-frame check.
            Frame();
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::C, true});
            Frame();
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::C, false});
            break;
        }
        // Lets the release be handled, so that the next press starts from nothing held.
        Frame();
    }

    static constexpr engine::DeviceId MOUSE = 1;
    static constexpr engine::DeviceId KEYBOARD = 2;
    static constexpr engine::DeviceId TOUCH = 3;

    engine::SceneObject* root = nullptr;
    game::ui::KitchenUIManager* kitchen = nullptr;
};

TEST_F(LevelSelectClosing, BiomeSelection_APressOutsideClosesThePanelThroughTheKitchen) {
    struct Case {
        const char* what;
        Press press;
        engine::Vector2 at;
        // The least time the panel has been open when the press comes. It is exact only if the
        // case before closed the panel, so the locked case has to follow one that closes.
        int framesOpen;
        bool closes;
    };
    for (const Case& c : {Case{"touch inside", Press::Touch, INSIDE, UNLOCKED, false},
                          Case{"touch outside", Press::Touch, OUTSIDE, UNLOCKED, true},
                          Case{"touch outside while locked", Press::Touch, OUTSIDE, 3, false},
                          Case{"mouse outside", Press::Mouse, OUTSIDE, UNLOCKED, true},
                          Case{"click inside", Press::Click, INSIDE, UNLOCKED, false},
                          Case{"click outside", Press::Click, OUTSIDE, UNLOCKED, true}}) {
        // Opens the panel only if the last case closed it, since toggling an open one would close
        // it.
        if (!Panel().ActiveSelf()) kitchen->ToggleLevelSelectPanel();
        ASSERT_EQ(kitchen->InputDisablingCounter(), 1u) << c.what;
        Frames(c.framesOpen);
        PressAt(c.press, c.at);
        EXPECT_EQ(Panel().ActiveSelf(), !c.closes) << c.what;
        EXPECT_TRUE(Choice().ActiveSelf()) << c.what; // the kitchen closed its own panel
        // A mouse press is heard in two ways but may toggle the panel just once: a second toggle
        // would open it again and leave the counter at 1.
        EXPECT_EQ(kitchen->InputDisablingCounter(), c.closes ? 0u : 1u) << c.what;
        Frames(5); // past the kitchen's toggle lock
    }
}

TEST_F(LevelSelectClosing, BiomeSelection_StaysOpenUnderThePauseMenu) {
    engine::SceneObject& pause = *root->FindChild("Pause/Panel");
    kitchen->ToggleLevelSelectPanel();
    // The close lock is over before the pause menu appears, so the menu alone can be what holds
    // the panel open.
    Frames(UNLOCKED);
    pause.SetActive(true);
    PressAt(Press::Touch, OUTSIDE);
    PressAt(Press::Click, OUTSIDE);
    EXPECT_TRUE(Panel().ActiveSelf());

    pause.SetActive(false);
    // The touch that was ignored a moment ago now closes the panel, so the pause menu only blocked
    // it while it was open.
    PressAt(Press::Touch, OUTSIDE);
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(LevelSelectClosing, BiomeSelection_WithoutTheKitchensPanelClosesItself) {
    // Only the component goes; the panel's objects stay. `kitchen` must not be used after this,
    // which is why the panel is activated directly below.
    engine::Destroy(*kitchen);
    Frame();
    Panel().SetActive(true);
    Frames(UNLOCKED);
    PressAt(Press::Touch, OUTSIDE);
    EXPECT_TRUE(Panel().ActiveSelf());
    // With no kitchen to ask, the selection switches off its own object and leaves the frame
    // around it active, the reverse of the closing through the kitchen.
    EXPECT_FALSE(Choice().ActiveSelf());
}

} // namespace
