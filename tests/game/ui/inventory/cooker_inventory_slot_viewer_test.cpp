// The station slot's quota look and its missing-requirement flash.
#include "bank_fixture.h"

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>

namespace {

using game::model::InventorySlotHandle;
using game::model::ItemUnion;
using game::ui::CookerInventorySlotViewer;

// Compared exactly with the label and background colours, so they must match those the slot
// templates use.
const engine::Color GOOD{0.f, 1.f, 0.f, 1.f};
const engine::Color BAD{1.f, 0.f, 0.f, 1.f};
const engine::Color WHITE{1.f, 1.f, 1.f, 1.f};

class StationSlotTest : public bank_test::KitchenTest {
protected:
    // Puts the slot under a panel of its own, so a test can hide the slot through its parent, as
    // hiding the kitchen does. panel follows the latest call.
    CookerInventorySlotViewer& Slot(const char* name) {
        panel = &engine::Instantiate(*library.FindTemplate("panel"));
        return *engine::Instantiate(*library.FindTemplate(name), engine::Placement::Under(panel->Transform()))
                    .GetComponent<CookerInventorySlotViewer>();
    }
    /// The slot over the pot's beet.
    void BindBeet(CookerInventorySlotViewer& slot) {
        // Needs MakeKitchen first, as pot is null until then. The handle names the beet in the
        // pot's input, and the cooker gives the slot the recipe to measure it against.
        slot.BindCookerSlot(engine::Ref<game::kitchen::Cooker>(*pot),
                            InventorySlotHandle(pot->Input(), ItemUnion(Resource("beet"))));
    }
    static const engine::Text& Count(const CookerInventorySlotViewer& slot) {
        return *slot.Object().FindChild("Count")->GetComponent<engine::Text>();
    }
    static bool OutlineShown(const CookerInventorySlotViewer& slot) {
        return slot.Object().FindChild("Outline")->ActiveSelf();
    }
    // Covers both the added and the taken feedback, so a count change in either direction is
    // noticed.
    static bool AnyFeedbackPlaying(const CookerInventorySlotViewer& slot) {
        return slot.Object().FindChild("Added")->GetComponent<engine::FeedbackPlayer>()->IsPlaying() ||
               slot.Object().FindChild("Taken")->GetComponent<engine::FeedbackPlayer>()->IsPlaying();
    }
    static engine::Vector2 Place(const CookerInventorySlotViewer& slot) {
        return slot.Object().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }

    engine::SceneObject* panel = nullptr;
};

// One case: the slot template, the beet in the pot and in the bank, and the look expected from
// them. In the cases below the outline goes with the BAD colour.
struct Quota {
    const char* slot;
    std::uint64_t inPot, inBank;
    std::string text;
    engine::Color color;
    bool outline;
};

class StationSlotQuota : public StationSlotTest, public ::testing::WithParamInterface<Quota> {};

TEST_P(StationSlotQuota, StationSlot_ShowsTheCountAgainstTheRecipesNeed) {
    const Quota& c = GetParam();
    MakeKitchen(); // the salad needs 5 beet
    Give("beet", c.inBank);
    CookerInventorySlotViewer& slot = Slot(c.slot);
    BindBeet(slot);
    // Set after the binding, so the slot has to follow the change and not just read the count
    // once.
    InPot("beet", c.inPot);
    EXPECT_EQ(Count(slot).ShownText(), c.text);
    EXPECT_EQ(Count(slot).GetColor(), c.color);
    EXPECT_EQ(OutlineShown(slot), c.outline);
}

// The label and the verdict can use different counts. quota_slot with 3 in the pot shows 3/5, and
// drops the need once 5 is reached. bank_quota_slot still prints the pot's count but judges the
// bank's: 3 in the pot with 5 banked is a good 3, while 5 in the pot with 2 banked is a bad 5/5.
INSTANTIATE_TEST_SUITE_P(Counts, StationSlotQuota,
                         ::testing::Values(Quota{"quota_slot", 3, 0, "3/5", BAD, true},
                                           Quota{"quota_slot", 5, 0, "5", GOOD, false},
                                           Quota{"quota_slot", 7, 0, "7", GOOD, false},
                                           // Only the need, whatever the count.
                                           Quota{"required_slot", 3, 0, "5", BAD, true},
                                           Quota{"required_slot", 6, 0, "5", GOOD, false},
                                           // Judged against the cook's bank instead of the pot.
                                           Quota{"bank_quota_slot", 3, 5, "3", GOOD, false},
                                           Quota{"bank_quota_slot", 5, 2, "5/5", BAD, true}));

TEST_F(StationSlotTest, StationSlot_TheQuotaLookComesBackWhenTheKitchenShowsAgainWithoutAFeedback) {
    MakeKitchen();
    CookerInventorySlotViewer& slot = Slot("quota_slot");
    BindBeet(slot);
    InPot("beet", 3);
    // Without this wait, a feedback left over from the setup could make the checks for silence
    // below fail.
    Frames(30); // the feedbacks of the binding and the count have ended
    ASSERT_EQ(Count(slot).ShownText(), "3/5");

    panel->SetActive(false); // a run: the kitchen is hidden
    // Changed while the slot is hidden, so it has to read the count afresh when shown.
    InPot("beet", 4);
    panel->SetActive(true);
    EXPECT_EQ(Count(slot).ShownText(), "4/5");
    EXPECT_EQ(Count(slot).GetColor(), BAD);
    EXPECT_TRUE(OutlineShown(slot));
    EXPECT_FALSE(AnyFeedbackPlaying(slot));

    panel->SetActive(false);
    // This time the hidden change meets the need, so text, colour and outline must all switch on
    // showing.
    InPot("beet", 5);
    panel->SetActive(true);
    EXPECT_EQ(Count(slot).ShownText(), "5");
    EXPECT_EQ(Count(slot).GetColor(), GOOD);
    EXPECT_FALSE(OutlineShown(slot));
    EXPECT_FALSE(AnyFeedbackPlaying(slot));
}

TEST_F(StationSlotTest, StationSlot_EachFlashRestartsTheShakeOnRealTimeWhileTheClearWaitsOnGameTime) {
    CookerInventorySlotViewer& slot = Slot("quota_slot");
    Give("beet", 2);
    // Bound to the bank without a cooker, so no kitchen is needed here.
    slot.BindInventorySlot(Bank(), ItemUnion(Resource("beet")));
    int refreshed = 0;
    // Stops game time but not real time, which separates the shake from the flash's clear.
    engine::Time::SetScale(0.f); // paused
    Frames(1);                   // each flash then starts one frame into its shake

    slot.ShowTemporaryMissingRequirement({}, 0.5f, [&refreshed] { ++refreshed; });
    // Read before a frame passes, this is the place where a shake starts.
    const engine::Vector2 started = Place(slot);
    Frames(2);
    const engine::Vector2 swung = Place(slot);
    // The slot rests at (20, 7) and swings sideways: x has left 20 while y stays at 7.
    EXPECT_GT(std::abs(swung.x - 20.f), 1.f);
    EXPECT_FLOAT_EQ(swung.y, 7.f);

    slot.ShowTemporaryMissingRequirement({}, 0.5f, [&refreshed] { ++refreshed; });
    EXPECT_FLOAT_EQ(Place(slot).x, started.x) << "the second flash shakes from the start again";
    Frames(2);
    // Two frames after the restart the slot is where the first shake had it after two frames, so
    // nothing of the first one is added on top.
    EXPECT_FLOAT_EQ(Place(slot).x, swung.x);
    Frames(15); // the 0.2 s shake is over: back on its place
    EXPECT_EQ(Place(slot), (engine::Vector2{20.f, 7.f}));

    Frames(60); // a paused second: the flash holds
    EXPECT_TRUE(slot.IsShowingTemporaryRequirement());
    engine::Time::SetScale(1.f);
    // The flash lasts 0.5 s of game time, 30 frames at 60 a second, plus one to let the clear run.
    Frames(31);
    EXPECT_FALSE(slot.IsShowingTemporaryRequirement());
    // Two flashes but one callback: the second took over from the first, whose clear must not call
    // back.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(StationSlotTest, StationSlot_HidingEndsAFlashAtOnceWithoutCallingBack) {
    CookerInventorySlotViewer& slot = Slot("quota_slot");
    Give("beet", 2);
    slot.BindInventorySlot(Bank(), ItemUnion(Resource("beet")));
    const engine::Image& background = *slot.Object().FindChild("Background")->GetComponent<engine::Image>();
    int refreshed = 0;
    slot.ShowTemporaryMissingRequirement({}, 0.5f, [&refreshed] { ++refreshed; });
    Frames(2);

    // The checks below follow without a frame, so hiding must itself stop the shake and restore
    // colour and place.
    panel->SetActive(false);
    EXPECT_FALSE(slot.IsShowingTemporaryRequirement());
    EXPECT_EQ(background.GetColor(), WHITE);
    EXPECT_EQ(Place(slot), (engine::Vector2{20.f, 7.f}));
    panel->SetActive(true);
    // A full second, well past the 0.5 s at which the flash would have cleared itself.
    Frames(60);
    EXPECT_EQ(refreshed, 0) << "the flash's own clear found itself overtaken";
    // Shows that the ended flash no longer holds the label and the slot still follows its bank.
    Give("beet", 4); // counts show again
    EXPECT_EQ(Count(slot).ShownText(), "4");
}

} // namespace
