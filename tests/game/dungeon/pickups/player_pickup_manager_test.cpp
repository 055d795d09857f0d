/*
 * Checks how the cook's collector finds pickups, chains to neighbours, flies them to the pot and
 * credits them. A physics step scans around the cook at (0, -3); a grabbed pickup then flies and
 * returns to the pool on landing. During a run the credit comes at the grab, outside one at the
 * landing, so several tests end the run first to tell the two apart. Pickups that must escape the
 * scan are placed well beyond its range of 2.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "../loot_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/task.h>
#include <game/dungeon/pickups/pickup_collider.h>

namespace {

using game::dungeon::PlayerPickupManager;
using game::dungeon::PullMask;
using loot_testing::LootTest;
using loot_testing::ResourceDrop;

/// Awaits a collection for a test and tells when it ended.
class Waiter final : public engine::Component {
public:
    // The code before and after the await runs in step with the task, so if the task is already
    // complete, done is true again as soon as the call returns, without a frame. Resetting done
    // first lets one waiter serve several waits.
    engine::Task<> Wait(engine::Task<> task) {
        done = false;
        co_await task;
        done = true;
    }
    bool done = false;
};

class CollectorTest : public LootTest {
protected:
    /// Two frames: the physics step that scans, and the one after.
    void Scan() { Frames(2); }
    /// Long enough for the pan's delay and the longest flight.
    void Land() { Frames(60); }
};

TEST_F(CollectorTest, Collector_DuringARunCreditsAtTheGrabAndOnceOnly) {
    StartRun();
    // At 1.7 from the cook this one is inside the range of 2. The next, at 2.5, is reached only
    // through it, being 0.8 away from it.
    ResourceDrop& near = Place(tomato, 1, {1.7f, -3.f});
    ResourceDrop& chained = Place(tomato, 2, {2.5f, -3.f}); // within the chain's reach, not the cook's
    ResourceDrop& far = Place(tomato, 1, {6.f, -3.f});
    Scan();
    EXPECT_TRUE(near.Grabbed());
    EXPECT_TRUE(chained.Grabbed());
    EXPECT_FALSE(far.Grabbed());
    // Both amounts, 1 + 2, are banked while the two flights are still in the air; the same check
    // after the landing shows that nothing is added twice.
    EXPECT_EQ(Banked(tomato), 3u);
    EXPECT_EQ(run->ResourcesCollectedInRound()[game::model::ItemUnion(*tomato)], 3u);
    EXPECT_EQ(Collector().ActivePickupAnimations(), 2);

    Land();
    EXPECT_FALSE(near.Object().ActiveSelf());
    EXPECT_FALSE(chained.Object().ActiveSelf());
    EXPECT_EQ(Banked(tomato), 3u);
    EXPECT_EQ(Collector().ActivePickupAnimations(), 0);
}

TEST_F(CollectorTest, Collector_OutsideARunCreditsOnlyAtTheLanding) {
    StartRun();
    // Ending the run switches the collector to crediting on landing, which is why the bank is
    // still at 0 after the grab.
    run->EndRunExternal();
    ResourceDrop& drop = Place(gem, 2, {0.5f, -3.f});
    Scan();
    EXPECT_TRUE(drop.Grabbed());
    EXPECT_EQ(Banked(gem), 0u);
    Land();
    EXPECT_EQ(Banked(gem), 2u);
    EXPECT_FALSE(drop.Object().ActiveSelf());
}

TEST_F(CollectorTest, Collector_FliesToThePotPointAndLandsThere) {
    StartRun();
    ResourceDrop& drop = Place(gem, 1, {1.f, -3.f});
    std::vector<engine::Vector3> seen;
    Scan();
    // Starts below any height in the room, so the first frame replaces it.
    float highest = -100.f;
    // The position is recorded after each frame, including the one in which the pickup lands and
    // turns inactive, so the last entry is the landing point.
    for (int i = 0; i < 60 && drop.Object().ActiveSelf(); ++i) {
        Frame();
        highest = std::max(highest, drop.Transform().Position().y);
        seen.push_back(drop.Transform().Position());
    }
    ASSERT_FALSE(seen.empty());
    // The pot point is at (0, 8); an offset of 1 narrows to 0.1, and the arc rises 2 above it.
    EXPECT_NEAR(seen.back().x, 0.1f, 1e-3f);
    EXPECT_NEAR(seen.back().y, 8.f, 1e-3f);
    // The arc is sampled once per frame and may miss its very top, hence the wider tolerance.
    EXPECT_NEAR(highest, 10.f, 0.05f);
    EXPECT_EQ(drop.Object().Layer(), PlayerPickupManager::PICKUPABLE_LAYER_INT);
}

// With only a few flights, chained pickups each fly on their own. With 29 in the air, a chain of
// two merges into one flight, which makes 30 instead of 31.
TEST_F(CollectorTest, Collector_MergesAChainOnceManyFlightsAreInTheAir) {
    StartRun();
    PlayerPickupManager& collector = Collector();
    // PickupInstant needs no scan, so the coins can start far from the cook, where they do not
    // join the tomatoes' chain.
    for (int i = 0; i < 29; ++i)
        collector.PickupInstant(Place(coin, 1, {-8.f, 4.f}));
    // Makes sure that none has landed yet, as the merge depends on how many are flying.
    ASSERT_EQ(collector.ActivePickupAnimations(), 29);

    ResourceDrop& first = Place(tomato, 1, {1.f, -3.f});
    ResourceDrop& second = Place(tomato, 2, {1.5f, -3.f});
    Scan();
    EXPECT_EQ(collector.LastChainPickupCandidateCount, 2);
    EXPECT_EQ(collector.LastChainPickupBatchedCount, 1);
    EXPECT_EQ(collector.ActivePickupAnimations(), 30);
    // The later pickup survives with both amounts; the other goes back unflown and uncredited.
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_EQ(second.Amount(), 3u);
    EXPECT_EQ(Banked(tomato), 3u);
}

// The chain's circle fits when distance plus chain reach is at most the scan radius. The cases fit
// a reach of 1: 1 + 1 = 2 still fits into 2, while 1.01 + 1 does not, and a scan radius of 0 holds
// no chain at all.
TEST_F(CollectorTest, Collector_ReusesTheScanOnlyWhenTheChainCircleLiesInsideIt) {
    StartRun();
    const PlayerPickupManager& collector = Collector();
    struct Case {
        float distance, scanRadius;
        bool reuses;
    };
    for (const Case& c : {Case{0.5f, 2.f, true}, Case{1.f, 2.f, true}, Case{1.01f, 2.f, false},
                          Case{2.f, 2.f, false}, Case{0.f, 0.f, false}})
        EXPECT_EQ(collector.CanReuseScanForChain({c.distance, 0.f}, {0.f, 0.f}, c.scanRadius), c.reuses)
            << c.distance << " in " << c.scanRadius;
}

TEST_F(CollectorTest, Collector_TakesOnlyWhatItsMaskNames) {
    StartRun();
    PlayerPickupManager& collector = Collector();
    ResourceDrop& drop = Place(gem, 1, {6.f, 0.f});
    // A refusal must leave the pickup untouched, so the same drop can serve the next two masks.
    EXPECT_FALSE(collector.TryCollectCollider(drop.Collider(), PullMask::Gatherable));
    EXPECT_FALSE(drop.Grabbed());
    // Once unregistered, a pickup is no world pickup any more, though it is still a pickup.
    pickups->UnregisterCollider(*drop.Collider());
    EXPECT_FALSE(collector.TryCollectCollider(drop.Collider(), PullMask::PickupsWorlds));
    EXPECT_TRUE(collector.TryCollectCollider(drop.Collider(), PullMask::Pickups));
    EXPECT_TRUE(drop.Grabbed());
}

// Waiting on a pickup that is already in flight must neither hang nor start a second flight, so
// the task ends at once and the count stays at 1. A free pickup keeps its waiter until it has
// landed.
TEST_F(CollectorTest, Collector_WithThePanCompletesAtOnceForAPickupAlreadyFlying) {
    StartRun();
    PlayerPickupManager& collector = Collector();
    Waiter& waiter = Object("Waiter").AddComponent<Waiter>();
    ResourceDrop& drop = Place(gem, 1, {6.f, 0.f});
    collector.PickupInstant(drop);
    waiter.Wait(collector.PickupWorldWithPanAsync(engine::Ref<game::dungeon::IPickupAbleWorld>(drop), {}))
        .Forget();
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(collector.ActivePickupAnimations(), 1);

    ResourceDrop& free = Place(gem, 1, {-6.f, 0.f});
    waiter.Wait(collector.PickupWorldWithPanAsync(engine::Ref<game::dungeon::IPickupAbleWorld>(free), {}))
        .Forget();
    EXPECT_FALSE(waiter.done);
    Land();
    EXPECT_TRUE(waiter.done);
    EXPECT_FALSE(free.Object().ActiveSelf());
    EXPECT_EQ(Banked(gem), 2u);
}

// The run is ended first because during a run the gem would be banked at the grab, and a lost
// credit could not be seen.
TEST_F(CollectorTest, Collector_AFlightCutShortLeavesThePickupGrabbedAndUncredited) {
    StartRun();
    run->EndRunExternal();
    ResourceDrop& drop = Place(gem, 1, {0.5f, -3.f});
    Scan();
    ASSERT_TRUE(drop.Grabbed());
    // The cook goes, and its flights with it.
    engine::Destroy(game::combat::PlayerManager::Instance()->Object());
    Frame();
    EXPECT_TRUE(drop.Grabbed());
    EXPECT_TRUE(drop.Collider()->Enabled());
    EXPECT_TRUE(drop.Object().ActiveSelf());
    // Waits past the time at which the flight would have landed, to show that no late credit
    // comes.
    Land();
    EXPECT_EQ(Banked(gem), 0u);
}

} // namespace
