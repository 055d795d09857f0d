/*
 * Steps towers through frames and checks where their visuals end up: the gaps along the stack, how
 * a gap grows, and how far visuals tilt when the base moves. Most tests spawn a tower from a named
 * template, fill it from one pool, run frames, then read the transforms back. A visual switched
 * off with SetEnabled(false) plays the part of one in flight. The last test calls the rotation
 * update of a single entry directly, without a tower or a frame.
 */
#include <vector>

#include "items_fixture.h"

#include <game/effects/towers/item_tower_spring.h>

namespace {

using engine::Vector3;
using game::effects::Item;
using game::effects::ItemTower;
using game::effects::DishesVisualsPoolExtensions::Get;

class ItemTowerMotionTest : public items_test::ItemsTest {
protected:
    // The returned list keeps the order of adding, so index 0 is the bottom visual at first. It is
    // not updated later: once something is put underneath, visuals[0] is tower[1].
    std::vector<Item*> Fill(ItemTower& tower, int count) {
        std::vector<Item*> visuals;
        for (int i = 0; i < count; ++i) {
            visuals.push_back(&Get(pool));
            tower.Add(*visuals.back(), -1);
        }
        return visuals;
    }
    // Folds angles above 180 to the negative side, so a reading of 350 becomes -10 and a slight
    // tilt either way compares near 0.
    static float Angle(const Item& item) {
        const float z = item.Transform().LocalEulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }

    game::effects::ItemsVisualsPool& pool = Pool();
};

TEST_F(ItemTowerMotionTest, ItemTowerSpacer_ChainsVisualsAndGrowsTheGapOfOneSlippedUnder) {
    ItemTower& tower = Tower("spaced_tower");
    const std::vector<Item*> visuals = Fill(tower, 2);
    visuals[0]->Transform().SetLocalRotation(engine::Rotation::AboutZ(90.f));
    Frame(0.01);
    // The second stands 0.6 of the bottom one's units (0.3 world) along its up, which points left.
    EXPECT_NEAR(visuals[0]->Transform().Position().x, 0.f, 1e-4f);
    EXPECT_NEAR(visuals[1]->Transform().Position().x, -0.3f, 1e-4f);
    EXPECT_NEAR(visuals[1]->Transform().Position().y, 0.f, 1e-4f);
    // Upright again, so that the heights checked from here on lie along y.
    visuals[0]->Transform().SetLocalRotation(engine::Rotation::AboutZ(0.f));

    Item& under = Get(pool);
    tower.Add(under, 0);
    Frames(10, 0.01); // the former bottom's gap: 0.1 s at 3 a second
    EXPECT_NEAR(tower[1].spacing, 0.3f, 1e-3f);
    EXPECT_NEAR(visuals[0]->Transform().Position().y, 0.15f, 1e-3f);
    // At 3 a second these frames would carry the gap from 0.3 to 0.9, so the exact 0.6 shows that
    // growth stops at the full gap.
    Frames(20, 0.01);
    EXPECT_FLOAT_EQ(tower[1].spacing, 0.6f);
    // Two full gaps now lie below it: 2 * 0.6 at a scale of 0.5 is 0.6 in the world.
    EXPECT_NEAR(visuals[1]->Transform().Position().y, 0.6f, 1e-3f);
}

TEST_F(ItemTowerMotionTest, ItemTowerSpacer_LeavesAVisualInFlightAlone) {
    ItemTower& tower = Tower("spaced_tower");
    const std::vector<Item*> visuals = Fill(tower, 3);
    visuals[1]->SetEnabled(false);
    visuals[1]->Transform().SetPosition(Vector3(5.f, 5.f, 0.f));
    Frame(0.01);
    // Compared exactly, because the spacer must not write this position at all.
    EXPECT_EQ(visuals[1]->Transform().Position(), Vector3(5.f, 5.f, 0.f));
    // The next one stands on the last visual placed, the bottom one.
    EXPECT_NEAR(visuals[2]->Transform().Position().y, 0.3f, 1e-4f);
}

TEST_F(ItemTowerMotionTest, ItemTowerSpring_KicksByHeightAndSkipsVisualsInFlight) {
    ItemTower& tower = Tower("sway_tower");
    const std::vector<Item*> visuals = Fill(tower, 3);
    visuals[1]->SetEnabled(false);
    // A frame with the base at its starting place, so that the move below is a change between two
    // frames.
    Frame(0.01);
    tower.Parent().Transform().SetPosition(Vector3(1.f, 0.f, 0.f));
    Frame(0.01);
    EXPECT_NEAR(Angle(*visuals[0]), 0.f, 1e-3f);
    EXPECT_NEAR(Angle(*visuals[1]), 0.f, 1e-3f);
    EXPECT_NEAR(Angle(*visuals[2]), 10.f, 1e-3f) << "the second height, not the third";

    // A base at rest adds nothing.
    Frames(5, 0.01);
    // The tilt has not faded either, so this catches a pull back to upright as well as a further
    // kick.
    EXPECT_NEAR(Angle(*visuals[2]), 10.f, 1e-3f);
}

TEST_F(ItemTowerMotionTest, ItemTowerSpring_OfNothingNeverTurnsAVisual) {
    ItemTower& tower = Tower("still_tower");
    const std::vector<Item*> visuals = Fill(tower, 2);
    Frame(0.01);
    tower.Parent().Transform().SetPosition(Vector3(3.f, 0.f, 0.f));
    Frames(3, 0.01);
    for (const Item* visual : visuals)
        EXPECT_NEAR(Angle(*visual), 0.f, 1e-4f);
}

TEST_F(ItemTowerMotionTest, ItemTowerEntryExtensions_EachEntrySpringsTowardTheOneBelow) {
    Item& visual = Get(pool);
    visual.Transform().SetLocalRotation(engine::Rotation::AboutZ(350.f));
    ItemTower::Entry entry{engine::Ref<Item>(visual)};
    // Passed in as the angle to chase and changed by the call, which leaves it strictly between
    // the entry's old angle and the 20 asked for.
    float target = 20.f;
    game::effects::ItemTowerEntryExtensions::UpdateRotation(entry, 0.f, target, {10.f, 0.f}, 1.f / 60.f);
    // From -10 toward 20 the short way round: it turns up, not down through 180.
    EXPECT_GT(entry.springVelocity, 0.f);
    EXPECT_GT(target, -10.f);
    EXPECT_LT(target, 20.f);
}

} // namespace
