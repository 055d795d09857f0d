#include "run_fixture.h"

#include <engine/feedback/tween_steps.h>
#include <engine/ui/controls/toggle.h>
#include <game/flow/biome_selection.h>
#include <game/ui/menus/biome_selection_toggle.h>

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
        std::int32_t selected;
    };
    // Three biomes behind four toggles: the selection never goes past the list.
    for (const Case& c : {Case{0, {true, false, false, false}, 0}, Case{2, {true, true, true, false}, 2},
                          Case{4, {true, true, true, true}, 2}}) {
        save->data.biomesCompleted = c.completed;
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
    Selection().SelectBiomeToggle(0);
    StartRun();
    Toggle("Second").SetIsOn(true);
    EXPECT_EQ(Selection().SelectedBiome(), 0);
    EXPECT_TRUE(Toggle("First").IsOn());
    EXPECT_FALSE(Toggle("Second").IsOn());

    EndRun();
    run->ReturnToKitchen();
    Frames(70);
    Toggle("Second").SetIsOn(true);
    EXPECT_EQ(Selection().SelectedBiome(), 1);
}

TEST_F(BiomeSelectionTest, BiomeSelection_BuildsTheMissingPreviewAndHidesEnemyRowsWithoutEnemies) {
    engine::SceneObject& panel = Child("Kitchen/LevelSelect");
    EXPECT_GE(panel.GetComponent<engine::RectTransform>()->Size().x, 760.f);
    ASSERT_NE(panel.FindChild("Biome Preview/Biome Preview Image"), nullptr);
    ASSERT_NE(panel.FindChild("Biome Preview/Bestiary"), nullptr);
    for (const char* row :
         {"Biome Preview/Enemy Slot 1", "Biome Preview/Enemy Slot 2", "Biome Preview/Enemy Slot 3"}) {
        ASSERT_NE(panel.FindChild(row), nullptr) << row;
        EXPECT_FALSE(panel.FindChild(row)->ActiveSelf()) << row;
    }
}

TEST_F(BiomeSelectionTest, BiomeSelection_AnOutsidePressWaitsForMostOfTheOpenAnimation) {
    struct Case {
        float scaleSeconds; ///< 0: no open animation
        float lock;
    };
    for (const Case& c : {Case{0.f, 0.1f}, Case{0.5f, 0.4f}, Case{0.1f, 0.1f}}) {
        engine::SceneObject& panel = Object("Panel");
        if (c.scaleSeconds > 0.f) {
            engine::SceneObject& appear = Object(BiomeSelection::APPEAR_FEEDBACK_CHILD, &panel);
            engine::ScaleStep scale;
            scale.duration = c.scaleSeconds;
            appear.AddComponent<engine::FeedbackPlayer>().EditSteps().Add(std::move(scale));
        }
        EXPECT_FLOAT_EQ(panel.AddComponent<BiomeSelection>().GetCloseLockDuration(), c.lock)
            << c.scaleSeconds;
    }
}

} // namespace
