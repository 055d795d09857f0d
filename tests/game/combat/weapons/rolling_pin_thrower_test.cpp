/*
 * Checks when a rolling pin thrower may throw, what it launches and what it tells its listeners.
 * The fixture sets the weapon's stats, spawns a thrower and records its events as words in one
 * list and its cooldown progress as numbers in another. The tests then step frames or call the
 * thrower directly and compare both lists, so the order and the count of the events matter as much
 * as the final state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "weapons_fixture.h"
#include <support/data_folder.h>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_data_handler.h>

namespace {

using game::combat::RollingPinThrower;

class RollingPinThrowerTest : public weapons_test::WeaponsTest {
protected:
    // Unlocked, with a cooldown of one second and a pin speed of 5. Tests that need other values
    // set them afterwards.
    RollingPinThrowerTest() {
        SetStat("weapon.rollingPinUnlocked", 1.f);
        SetStat("weapon.rollingPinCooldown", 1.f);
        SetStat("weapon.rollingPinProjectileSpeed", 5.f);
    }

    /// A thrower that records what it tells, with automatic throws on or off.
    RollingPinThrower& MakeThrower(bool automatic) {
        // One test may call this several times, and each thrower it makes writes to the same two
        // lists.
        heard.clear();
        percents.clear();
        // The settings are added at most once, so a later call with false finds them already off.
        // A call with true changes nothing, so it does not turn automatic throws back on after a
        // call with false.
        if (!automatic && !game::model::SettingsDataHandler::Instance()) {
            game::model::SettingsDataHandler::SetDisplayFacts({false, 60, 1});
            world.AddDataAsset<game::model::SettingsDataHandler>();
            game::model::SettingsData::Instance()->Set(game::model::SettingBool::AutomaticActiveAbilities,
                                                       false);
        }
        auto& thrower = *Spawn("pin_thrower").GetComponent<RollingPinThrower>();
        thrower.OnRollingPinFired().Add(thrower, [this] { heard.push_back("fired"); });
        thrower.OnRollingPinOffCooldown().Add(thrower, [this] { heard.push_back("ready"); });
        thrower.OnCooldownPercentChanged().Add(thrower,
                                               [this](float percent) { percents.push_back(percent); });
        return thrower;
    }

    testing_support::TemporaryDataFolder folder;
    std::vector<std::string> heard;
    std::vector<float> percents;
};

TEST_F(RollingPinThrowerTest, RollingPinThrower_ThrowsByItselfWhenReadyAndReportsTheCooldownEveryFrame) {
    RollingPinThrower& thrower = MakeThrower(true);
    Frame();
    // Ready at the start, the pin is thrown on the first frame, along the muzzle.
    ASSERT_EQ(heard, (std::vector<std::string>{"fired"}));
    ASSERT_EQ(percents, (std::vector<float>{0.f}));
    EXPECT_FALSE(thrower.IsReady());
    const float firedAt = engine::Time::GameTime();

    ASSERT_TRUE(FramesUntil([&] { return heard.size() > 1; }, 120));
    EXPECT_NEAR(engine::Time::GameTime() - firedAt, 1.f, 0.02f);
    // The progress rose every frame up to 1, then the pin was ready and thrown again at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"fired", "ready", "fired"}));
    // One second is about 60 frames. The assertion also guards the iterator arithmetic below,
    // which needs several entries.
    ASSERT_GE(percents.size(), 50u);
    // The range leaves out the 0 of the first throw and the 0 of the second, which would break the
    // rising order.
    EXPECT_TRUE(std::is_sorted(percents.begin() + 1, percents.end() - 1));
    EXPECT_EQ(percents[percents.size() - 2], 1.f);
    EXPECT_EQ(percents.back(), 0.f);
    EXPECT_EQ(thrower.CooldownPercent(), 0.f);
}

TEST_F(RollingPinThrowerTest, RollingPinThrower_ThrowsAPinFromThePoolAlongTheDirection) {
    RollingPinThrower& thrower = MakeThrower(false);
    auto& feedback = *thrower.Object().FindChild("Feedback")->GetComponent<engine::FeedbackPlayer>();
    engine::Ref<game::combat::Projectile> shot;
    thrower.Object().GetComponent<game::combat::SpawnProjectileOnFire>()->OnProjectileFired().Add(
        thrower, [&](game::combat::Projectile& fired) { shot = fired; });
    Frame();
    EXPECT_TRUE(heard.empty());
    // The direction has length 3 but the pin flies at 5, not 15: only the heading counts, and the
    // stat gives the speed.
    ASSERT_TRUE(thrower.TryFire({0.f, 3.f}));
    EXPECT_TRUE(feedback.IsPlaying());

    ASSERT_TRUE(shot.IsAlive());
    EXPECT_NEAR(shot->Body()->Velocity().y, 5.f, 1e-4f);
    EXPECT_NEAR(shot->Body()->Velocity().x, 0.f, 1e-4f);
    EXPECT_NEAR(shot->Transform().Position().x, 0.5f, 1e-5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"fired"}));
}

TEST_F(RollingPinThrowerTest, RollingPinThrower_RefusesToThrowAndTellsNothing) {
    struct Case {
        const char* what;
        float unlocked;
        float cooldown;
        float timeScale;
        engine::Vector2 direction;
    };
    // Each case spoils one condition and leaves the others good, so a refusal can have only that
    // cause. The last direction is not quite zero: a length of 0.009 still counts as none.
    for (const Case& c :
         {Case{"locked", 0.f, 1.f, 1.f, {1.f, 0.f}}, Case{"negative cooldown", 1.f, -1.f, 1.f, {1.f, 0.f}},
          Case{"paused time", 1.f, 1.f, 0.f, {1.f, 0.f}},
          Case{"no direction", 1.f, 1.f, 1.f, {0.009f, 0.f}}}) {
        SetStat("weapon.rollingPinUnlocked", c.unlocked);
        SetStat("weapon.rollingPinCooldown", c.cooldown);
        engine::Time::SetScale(c.timeScale);
        RollingPinThrower& thrower = MakeThrower(false);
        EXPECT_FALSE(thrower.TryFire(c.direction)) << c.what;
        EXPECT_TRUE(heard.empty()) << c.what;
        EXPECT_TRUE(percents.empty()) << c.what;
        // The time scale is global. The checks above do not stop the test when they fail, so it is
        // restored in every case.
        engine::Time::SetScale(1.f);
    }

    // Cooling down: the second throw waits for the cooldown.
    SetStat("weapon.rollingPinUnlocked", 1.f);
    SetStat("weapon.rollingPinCooldown", 1.f);
    RollingPinThrower& thrower = MakeThrower(false);
    ASSERT_TRUE(thrower.TryFire({1.f, 0.f}));
    // No frame passes between the two throws, so none of the cooldown has elapsed.
    EXPECT_FALSE(thrower.TryFire({1.f, 0.f}));
    EXPECT_EQ(heard, (std::vector<std::string>{"fired"}));
}

TEST_F(RollingPinThrowerTest, RollingPinThrower_ACooldownReductionThatEndsTheCooldownMakesItReadyAtOnce) {
    RollingPinThrower& thrower = MakeThrower(false);
    Frame();
    ASSERT_TRUE(thrower.TryFire({1.f, 0.f}));
    Frames(10);
    // Ten frames are about 0.17 s, so with 0.3 s taken off some 0.47 of the second is over. The
    // next 0.6 s brings it to about 1.07, past the end.
    thrower.ReduceCooldown(0.3f);
    EXPECT_FALSE(thrower.IsReady());
    EXPECT_EQ(heard, (std::vector<std::string>{"fired"}));
    // The reduction reports the new progress itself, without waiting for a frame.
    EXPECT_NEAR(percents.back(), thrower.CooldownPercent(), 1e-6f);

    thrower.ReduceCooldown(0.6f);
    EXPECT_TRUE(thrower.IsReady());
    EXPECT_EQ(heard, (std::vector<std::string>{"fired", "ready"}));
    EXPECT_EQ(percents.back(), 1.f);
    // Once a cooldown: neither the frames after it nor a further reduction tell it again.
    const std::size_t told = percents.size();
    Frames(3);
    thrower.ReduceCooldown(1.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"fired", "ready"}));
    // Three frames and one more reduction add a single entry between them.
    EXPECT_EQ(percents.size(), told + 1);

    ASSERT_TRUE(thrower.TryFire({1.f, 0.f}));
    thrower.ResetCooldown();
    EXPECT_TRUE(thrower.IsReady());
    EXPECT_EQ(heard, (std::vector<std::string>{"fired", "ready", "fired", "ready"}));
}

TEST_F(RollingPinThrowerTest, RollingPinThrower_ACooldownOfZeroOrLessReadsAsFull) {
    RollingPinThrower& thrower = MakeThrower(false);
    // Changed after the thrower was spawned: the cooldown is read from the stats at each question.
    SetStat("weapon.rollingPinCooldown", 0.f);
    EXPECT_EQ(thrower.CooldownPercent(), 1.f);
    EXPECT_TRUE(thrower.IsReady());
    SetStat("weapon.rollingPinCooldown", -1.f);
    EXPECT_EQ(thrower.CooldownPercent(), 1.f);
    // A full percent does not mean ready: at zero the thrower is ready, below zero it is not,
    // which is why a negative cooldown refuses the throw.
    EXPECT_FALSE(thrower.IsReady());
}

} // namespace
