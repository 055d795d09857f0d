// A biome entry of the level-select panel: locked or open, and what it reports.
#include "screens_fixture.h"

#include <engine/ui/controls/toggle.h>
#include <game/flow/biome_selection.h>
#include <game/ui/menus/biome_selection_toggle.h>

namespace {

using game::ui::BiomeSelectionToggle;

// Pairs one entry with a selection on a separate object, so a test can tell the toggle's own state
// from what was reported. The pointers do not own anything; the scene's objects do.
class BiomeToggle : public screens_testing::ScreensTest {
protected:
    BiomeToggle() {
        Load("tests/game/ui/menus/fixtures");
        entry = &Make("biome_toggle");
        item = entry->GetComponent<BiomeSelectionToggle>();
        toggle = entry->GetComponent<engine::Toggle>();
        selection = &Object("Level Select").AddComponent<game::flow::BiomeSelection>();
    }

    engine::SceneObject* entry = nullptr;
    BiomeSelectionToggle* item = nullptr;
    engine::Toggle* toggle = nullptr;
    game::flow::BiomeSelection* selection = nullptr;
};

TEST_F(BiomeToggle, UpdateButton_LocksTheToggleExactlyWhileTheBiomeIsLocked) {
    EXPECT_EQ(item->Toggle(), toggle);
    // The second false checks that an opened entry can be locked again.
    for (const bool unlocked : {false, true, false}) {
        item->UpdateButton(2, unlocked, selection);
        EXPECT_EQ(toggle->IsInteractable(), unlocked);
        EXPECT_EQ(Child(*entry, "Lock").ActiveSelf(), !unlocked);
    }
    EXPECT_EQ(item->BiomeIndex(), 2);
}

TEST_F(BiomeToggle, OnlySwitchingItOnReportsTheBiome) {
    // Index 2 differs from the selection's initial 0, so a report cannot be mistaken for the
    // default.
    item->UpdateButton(2, true, selection);
    item->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(selection->SelectedBiome(), 0);

    // The silent call left the toggle on, so it goes off first; otherwise switching it on would be
    // no change.
    toggle->SetIsOn(false);
    EXPECT_EQ(selection->SelectedBiome(), 0);
    toggle->SetIsOn(true);
    EXPECT_EQ(selection->SelectedBiome(), 2);
}

TEST_F(BiomeToggle, SwitchingItSilentlyStillUpdatesItsHighlight) {
    // This entry never gets UpdateButton, so its highlight must work without a selection.
    engine::SceneObject& marked = Make("biome_toggle_marked");
    auto& entryOfMark = *marked.GetComponent<BiomeSelectionToggle>();
    entryOfMark.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(Child(marked, "Mark").ActiveSelf());
    entryOfMark.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(Child(marked, "Mark").ActiveSelf());
}

TEST_F(BiomeToggle, DestroyingTheEntryAloneLeavesTheToggleReportingNothing) {
    item->UpdateButton(2, true, selection);
    engine::Destroy(*item);
    // The frame lets the destruction take effect. The toggle lives on, and a listener left on it
    // would call into the destroyed entry.
    Frame();
    EXPECT_EQ(toggle->OnValueChanged.Count(), 0u);
    toggle->SetIsOn(true);
    EXPECT_EQ(selection->SelectedBiome(), 0);
}

} // namespace
