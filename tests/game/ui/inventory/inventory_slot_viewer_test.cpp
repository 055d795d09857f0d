/*
 * Drives single inventory slots, built from fixture templates, by changing the bank under them,
 * and reads back what they show: the count text, the active state and the spend labels. A slot is
 * bound to a bank and one item first, and the later bank changes and spend calls are judged
 * against that item. Most checks depend on time, so frames are stepped at 60 a second and labels
 * are sampled at chosen moments. The last two tests use the station slot, which also plays
 * feedback for a rising or falling count and can flash a missing requirement.
 */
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
using game::ui::InventorySlotViewer;

class InventorySlotViewerTest : public bank_test::BankTest {
protected:
    // Each call makes its own panel as the parent. The template must carry a T, since the
    // component is dereferenced unchecked.
    template <class T = InventorySlotViewer>
    T& Slot(const char* name) {
        engine::SceneObject& panel = engine::Instantiate(*library.FindTemplate("panel"));
        return *engine::Instantiate(*library.FindTemplate(name), engine::Placement::Under(panel.Transform()))
                    .GetComponent<T>();
    }
    static std::string Count(const InventorySlotViewer& slot) {
        return slot.Object().FindChild("Count")->GetComponent<engine::Text>()->ShownText();
    }
    // Labels are indexed oldest first. The index is not checked, so assert SpendFeedbackCount()
    // before calling this.
    static float LabelY(const InventorySlotViewer& slot, std::size_t index) {
        return slot.SpendFeedbackLabels()[index]
            ->Object()
            .GetComponent<engine::RectTransform>()
            ->AnchoredPosition()
            .y;
    }
};

TEST_F(InventorySlotViewerTest, InventorySlotViewer_AHiddenEmptySlotShowsItselfWhenItsItemArrives) {
    InventorySlotViewer& slot = Slot("hiding_slot");
    slot.SetView(InventorySlotHandle(Bank(), ItemUnion(Resource("beet"))));
    EXPECT_FALSE(slot.Object().ActiveSelf());
    EXPECT_EQ(Count(slot), "0");

    Give("kale", 5); // another item changes nothing
    EXPECT_FALSE(slot.Object().ActiveSelf());
    // The slot is inactive when this change arrives, so it must keep listening to the bank while
    // hidden or it could never come back.
    Give("beet", 1);
    EXPECT_TRUE(slot.Object().ActiveSelf());
    EXPECT_EQ(Count(slot), "1");
}

TEST_F(InventorySlotViewerTest, InventorySlotViewer_SpendLabelsSurviveOnlyARebindToTheSameItem) {
    InventorySlotViewer& slot = Slot("slot");
    Give("gold", 10);
    const ItemUnion gold(Resource("gold"));
    slot.SetView(InventorySlotHandle(Bank(), gold));
    slot.ShowSpendFeedback(gold, 3);
    slot.ShowSpendFeedback(ItemUnion(Resource("beet")), 3); // not its item
    ASSERT_EQ(slot.SpendFeedbackCount(), 1);

    slot.SetView(InventorySlotHandle(Bank(), gold));
    EXPECT_EQ(slot.SpendFeedbackCount(), 1);
    // A label for spent gold would be misleading beside a beet count, so the new item drops it at
    // once, with no frame in between.
    slot.SetView(InventorySlotHandle(Bank(), ItemUnion(Resource("beet"))));
    EXPECT_EQ(slot.SpendFeedbackCount(), 0);
}

TEST_F(InventorySlotViewerTest, InventorySlotViewer_SpendLabelsPileUpFadeOnRealTimeAndCloseUp) {
    InventorySlotViewer& slot = Slot("slot");
    const ItemUnion gold(Resource("gold"));
    slot.SetView(InventorySlotHandle(Bank(), gold));
    engine::Time::SetScale(0.f); // paused: the labels run on real time
    slot.ShowSpendFeedback(gold, 3);
    Frames(12); // 0.2 s
    slot.ShowSpendFeedback(gold, 4);
    ASSERT_EQ(slot.SpendFeedbackCount(), 2);
    // The newer label sits 32 above the older one, at 72 over 40, and the older one does not move.
    EXPECT_FLOAT_EQ(LabelY(slot, 1) - LabelY(slot, 0), 32.f);
    EXPECT_FLOAT_EQ(LabelY(slot, 0), 40.f);

    Frames(24); // 0.6 s: the first is still opaque
    EXPECT_FLOAT_EQ(slot.SpendFeedbackLabels()[0]->GetColor().a, 1.f);
    Frames(12); // 0.8 s: fading
    EXPECT_LT(slot.SpendFeedbackLabels()[0]->GetColor().a, 1.f);
    // The first label is now 61 frames old, about 1.02 s, and the second only 49, about 0.82 s, so
    // just one has expired.
    Frames(13); // past 1 s: gone, and the second moved down into its place
    ASSERT_EQ(slot.SpendFeedbackCount(), 1);
    EXPECT_EQ(slot.SpendFeedbackLabels()[0]->ShownText(), "-4");
    EXPECT_FLOAT_EQ(LabelY(slot, 0), 40.f);
    // The time scale is static state, so it goes back to normal for whatever runs next.
    engine::Time::SetScale(1.f);
}

struct Fade {
    const char* slot;
    int frames;  ///< Since the spend, at 60 frames a second.
    float alpha; ///< Below 0: the label is gone.
};

class InventorySlotViewerFades : public InventorySlotViewerTest,
                                 public ::testing::WithParamInterface<Fade> {};

TEST_P(InventorySlotViewerFades, InventorySlotViewer_ASpendLabelFadesOverWhatItsDurationLeaves) {
    const Fade& c = GetParam();
    InventorySlotViewer& slot = Slot(c.slot);
    const ItemUnion gold(Resource("gold"));
    slot.SetView(InventorySlotHandle(Bank(), gold));
    slot.ShowSpendFeedback(gold, 3);
    Frames(c.frames);
    // Returns before the label list is indexed, as it is empty in these cases.
    if (c.alpha < 0.f) {
        EXPECT_EQ(slot.SpendFeedbackCount(), 0);
        return;
    }
    ASSERT_EQ(slot.SpendFeedbackCount(), 1);
    // A 0.5 s fade loses 1/30 of its alpha a frame, about 0.033, so the tolerance absorbs a
    // difference of one frame. At 15 frames an even fade is near 0.5, at 27 near 0.1.
    EXPECT_NEAR(slot.SpendFeedbackLabels()[0]->GetColor().a, c.alpha, 0.04f);
}

// Frames 58 and 61 lie on either side of the 1 s removal, 27 and 32 on either side of the 0.5 s
// one.
INSTANTIATE_TEST_SUITE_P(
    Durations, InventorySlotViewerFades,
    // No fade: opaque for its second, then gone. A fade longer than the 0.5 s: it fades from the start.
    ::testing::Values(Fade{"unfaded_slot", 30, 1.f}, Fade{"unfaded_slot", 58, 1.f},
                      Fade{"unfaded_slot", 61, -1.f}, Fade{"long_fade_slot", 15, 0.48f},
                      Fade{"long_fade_slot", 27, 0.08f}, Fade{"long_fade_slot", 32, -1.f}));

TEST_F(InventorySlotViewerTest, StationSlot_PlaysTheFeedbackOfTheWayTheCountWent) {
    CookerInventorySlotViewer& slot = Slot<CookerInventorySlotViewer>("station_slot");
    // Give sets the amount held and does not add to it: the calls below take the count through 2,
    // 3, 2 and 1.
    Give("beet", 2);
    slot.BindInventorySlot(Bank(), ItemUnion(Resource("beet")));
    engine::FeedbackPlayer& added = *slot.Object().FindChild("Added")->GetComponent<engine::FeedbackPlayer>();
    engine::FeedbackPlayer& taken = *slot.Object().FindChild("Taken")->GetComponent<engine::FeedbackPlayer>();
    Frames(30);
    ASSERT_FALSE(added.IsPlaying());

    Give("beet", 3);
    EXPECT_TRUE(added.IsPlaying());
    Give("beet", 2); // the added feedback still plays
    EXPECT_FALSE(taken.IsPlaying());
    // Half a second lets the added feedback finish, so the next drop is free to play its own.
    Frames(30);
    Give("beet", 1);
    EXPECT_TRUE(taken.IsPlaying());
    EXPECT_EQ(Count(slot), "1");
}

TEST_F(InventorySlotViewerTest, StationSlot_ALaterFlashPostponesTheClearToItsOwnDuration) {
    CookerInventorySlotViewer& slot = Slot<CookerInventorySlotViewer>("station_slot");
    Give("beet", 2);
    slot.BindInventorySlot(Bank(), ItemUnion(Resource("beet")));
    // The callbacks add different amounts so that the total tells which ran: 1 for the first, 10
    // for the second, 11 for both.
    int refreshed = 0;
    const engine::Image& background = *slot.Object().FindChild("Background")->GetComponent<engine::Image>();

    slot.ShowTemporaryMissingRequirement({}, 0.5f, [&refreshed] { ++refreshed; });
    Frames(18); // 0.3 s
    slot.ShowTemporaryMissingRequirement({}, 0.5f, [&refreshed] { refreshed += 10; });
    Give("beet", 7); // ignored while the flash shows
    EXPECT_EQ(Count(slot), "2");
    EXPECT_EQ(background.GetColor(), (engine::Color{1.f, 0.f, 0.f, 1.f}));

    // The second flash began at 0.3 s and lasts 0.5 s, so the clear is due at 0.8 s, between this
    // check and the next.
    Frames(18); // 0.6 s: the first flash's time has passed
    EXPECT_TRUE(slot.IsShowingTemporaryRequirement());
    Frames(14); // 0.83 s
    EXPECT_FALSE(slot.IsShowingTemporaryRequirement());
    EXPECT_EQ(refreshed, 10) << "only the latest flash clears, and calls its own refresh";
    EXPECT_EQ(background.GetColor(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
}

} // namespace
