// The shockwaves of the opened exit door (hurts and pushes) and of the landed
// boss chest (pushes only): who is reached, how hard, in which order and when,
// and how a closing or a disable ends them; the chest's fall.
#include <vector>

#include "../../flow/run_fixture.h"
#include "door_fixture.h"

#include <engine/render/particles/particle_system.h>
#include <engine/scene/transform.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>

namespace room_test {
namespace {

using game::combat::BasicEnemy;
using game::dungeon::BossChestDropFeedback;
using game::flow::RunManagerProbe;

void ExpectVelocity(const BasicEnemy& enemy, engine::Vector2 expected) {
    const engine::Vector2 velocity = enemy.Rigidbody()->Velocity();
    EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
}

class ShockwaveTest : public DoorTest {
protected:
    /// Notes the order in which the enemies are hurt.
    void Watch(BasicEnemy& enemy, const char* name) {
        enemy.DamageTaken().Add(
            enemy, [this, name](const game::combat::DamageTakenEvent&) { hurt.push_back(name); });
    }
    void OpenDoor() { RunManagerProbe::Kill(*run, 5); }

    std::vector<std::string> hurt;
};

// The door stands at (0, 7); the blobs have a radius of 0.5.
TEST_F(ShockwaveTest, Door_HurtsAndPushesTheEnemiesInReachNearestFirst) {
    StartRun(0);
    BasicEnemy& atDoor = Enemy({0.f, 7.f});   // on the door itself: pushed straight up
    BasicEnemy& middle = Enemy({3.f, 7.f});   // its edge 2.5 away
    BasicEnemy& rim = Enemy({0.f, 2.f});      // its edge exactly at the rim, 4.5 away
    BasicEnemy& outside = Enemy({0.f, 1.8f}); // 4.7 away
    Watch(atDoor, "door");
    Watch(middle, "middle");
    Watch(rim, "rim");
    Watch(outside, "outside");

    OpenDoor();
    EXPECT_EQ(hurt, std::vector<std::string>{"door"}); // the ring starts at the door
    ExpectVelocity(atDoor, {0.f, 20.f});
    ExpectVelocity(middle, {0.f, 0.f});

    Frames(18);
    EXPECT_EQ(hurt, (std::vector<std::string>{"door", "middle", "rim"}));
    ExpectVelocity(middle, {20.f * (1.f - 0.75f * 2.5f / 4.5f), 0.f});
    ExpectVelocity(rim, {0.f, -5.f});
    ExpectVelocity(outside, {0.f, 0.f});
    EXPECT_EQ(atDoor.CurrentHP(), 9.f);
    EXPECT_EQ(rim.CurrentHP(), 9.f);
    EXPECT_EQ(outside.CurrentHP(), 10.f);
}

TEST_F(ShockwaveTest, Door_WaveWithoutTravelTimeReachesEveryoneAtOnce) {
    StartRun(0);
    door->shockwaveTravelDuration = 0.f;
    BasicEnemy& near = Enemy({1.f, 6.f});
    BasicEnemy& far = Enemy({-4.f, 6.f});
    OpenDoor();
    EXPECT_EQ(near.CurrentHP(), 9.f);
    EXPECT_EQ(far.CurrentHP(), 9.f);
}

TEST_F(ShockwaveTest, Door_ClosingStopsTheWaveAtOnceAndTheDeadAreSkipped) {
    StartRun(0);
    BasicEnemy& near = Enemy({0.f, 6.f});
    BasicEnemy& dying = Enemy({2.f, 6.f});
    BasicEnemy& far = Enemy({0.f, 3.f});
    Watch(near, "near");
    Watch(dying, "dying");
    Watch(far, "far");
    OpenDoor();
    dying.TakeDamage(100.f, nullptr, false);
    Frames(6);
    door->CloseDoor();
    Frames(30);
    EXPECT_EQ(hurt, (std::vector<std::string>{"dying", "near"})); // the lethal hit, then the wave
    ExpectVelocity(dying, {0.f, 0.f});
    EXPECT_EQ(far.CurrentHP(), 10.f);
}

class BossChestTest : public DoorTest {
protected:
    /// A chest at (2, 0), still inactive.
    BossChestDropFeedback& Chest() {
        engine::SceneObject& made = engine::Instantiate(*library->FindTemplate("enemies/boss_chest"),
                                                        engine::Placement::InWorld({2.f, 0.f, 0.f}));
        return *made.GetComponent<BossChestDropFeedback>();
    }
    static engine::Vector3 Position(const BossChestDropFeedback& chest) {
        return chest.Transform().Position();
    }
    static engine::Vector3 Scale(const BossChestDropFeedback& chest) {
        return chest.Object().FindChild("Visual")->Transform().LocalScale();
    }
};

TEST_F(BossChestTest, BossChest_FallsOntoItsPlaceThenPushesOthersAwayButNeverItself) {
    BossChestDropFeedback& chest = Chest();
    BasicEnemy& self = *chest.GetComponent<BasicEnemy>();
    BasicEnemy& under = Enemy({2.f, 0.f});
    BasicEnemy& beside = Enemy({5.f, 0.f});
    chest.Object().SetActive(true);
    EXPECT_NEAR(Position(chest).y, 8.f, 1e-5f);

    Frames(10, 0.0225); // half the fall's time: a quarter of its height
    EXPECT_NEAR(Position(chest).y, 6.f, 1e-4f);
    EXPECT_NEAR(Position(chest).x, 2.f, 1e-5f);
    ExpectVelocity(under, {0.f, 0.f});

    Frames(30);
    EXPECT_EQ(Position(chest), engine::Vector3(2.f, 0.f, 0.f));
    ExpectVelocity(under, {0.f, 20.f}); // exactly on the chest: straight up
    ExpectVelocity(beside, {20.f * (1.f - 0.75f * 2.5f / 4.5f), 0.f});
    ExpectVelocity(self, {0.f, 0.f});
    EXPECT_EQ(under.CurrentHP(), 10.f); // the chest's wave does no harm
    EXPECT_TRUE(chest.Object().FindChild("Visual/Dust")->GetComponent<engine::ParticleSystem>()->IsAlive());
}

TEST_F(BossChestTest, BossChest_WithoutFallTimeLandsAtOnceBumped) {
    BossChestDropFeedback& chest = Chest();
    chest.dropDuration = 0.f;
    chest.Object().SetActive(true);
    EXPECT_EQ(Position(chest), engine::Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(Scale(chest), engine::Vector3(2.5f, 2.5f, 1.f));
}

TEST_F(BossChestTest, BossChest_DisabledMidFallStopsThereUnbumpedAndNeverLands) {
    BossChestDropFeedback& chest = Chest();
    BasicEnemy& under = Enemy({2.f, 0.f});
    chest.Object().SetActive(true);
    Frames(10, 0.0225);
    chest.SetEnabled(false);
    Frames(40);
    EXPECT_NEAR(Position(chest).y, 6.f, 1e-4f);
    EXPECT_EQ(Scale(chest), engine::Vector3(2.f, 2.f, 1.f));
    ExpectVelocity(under, {0.f, 0.f});
    EXPECT_FALSE(chest.Object().FindChild("Visual/Dust")->GetComponent<engine::ParticleSystem>()->IsAlive());
}

TEST_F(BossChestTest, BossChest_MarksItsObjectAndEverythingBelow) {
    BossChestDropFeedback& chest = Chest();
    EXPECT_TRUE(BossChestDropFeedback::IsOnOrAbove(chest));
    EXPECT_TRUE(BossChestDropFeedback::IsOnOrAbove(
        *chest.Object().FindChild("Visual/Dust")->GetComponent<engine::ParticleSystem>()));
    EXPECT_FALSE(BossChestDropFeedback::IsOnOrAbove(Enemy({0.f, 0.f})));
}

} // namespace
} // namespace room_test
