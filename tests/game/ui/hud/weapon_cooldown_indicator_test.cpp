/*
 * Runs the cooldown widget against a weapon and player stats built from templates, and checks its
 * lock, fill, colours and size over time. A skill level in the save decides whether the weapon is
 * unlocked; a run start then shows and binds the widget, and the run's end unbinds it. While
 * bound, the widget goes from Ready to CoolingDown when the weapon fires and back when the
 * cooldown ends, with a flash, a breathing size and later a reminder pulse. A test that needs a
 * locked weapon must change the unlock before it makes the widget.
 */
#include <algorithm>

#include "hud_fixture.h"
#include <support/data_folder.h>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/save/save_data.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/hud/weapon_cooldown_indicator.h>

namespace {

using game::combat::RollingPinThrower;
using game::ui::CooldownVisualState;
using game::ui::WeaponCooldownIndicator;

class WeaponCooldownIndicatorTest : public hud_test::HudTest {
protected:
    // Runs after the members are built, so the temporary data folder is already in place when the
    // settings asset is added. The pin starts unlocked; the staff's skill is left alone.
    WeaponCooldownIndicatorTest() {
        game::model::SettingsDataHandler::SetDisplayFacts({false, 60, 1});
        world.AddDataAsset<game::model::SettingsDataHandler>();
        game::model::SettingsData::Instance()->Set(game::model::SettingBool::AutomaticActiveAbilities, false);
        stats = Make("cooldown_stats").GetComponent<game::flow::PlayerStatsManager>();
        thrower = Make("cooldown_pin").GetComponent<RollingPinThrower>();
        Unlock(true);
        Frame();
    }

    /// Buys or forgets the pin's (skill 1) or the staff's (skill 2) unlock; the stats follow at
    /// once, and again at each run start.
    void Unlock(bool unlocked, std::size_t skill = 1) {
        // Writing the level changes the save alone; the reload below is what brings the stats in
        // line with it. at() throws if the save has no such skill.
        stats->Save().skillLevels.at(skill) = unlocked ? 1 : 0;
        stats->ReloadStats();
    }

    // Also points flash and reminder at this widget's players. They are null before the first call
    // and follow the latest widget made.
    WeaponCooldownIndicator& Widget(const char* name = "cooldown_widget") {
        engine::SceneObject& object = Make(name);
        flash = object.FindChild("Flash")->GetComponent<engine::FeedbackPlayer>();
        reminder = object.FindChild("Reminder")->GetComponent<engine::FeedbackPlayer>();
        return *object.GetComponent<WeaponCooldownIndicator>();
    }

    static engine::Image& Image(WeaponCooldownIndicator& widget, const char* name) {
        return *widget.Object().FindChild(name)->GetComponent<engine::Image>();
    }

    // Reads x alone, as the size checks need one number.
    static float Scale(const WeaponCooldownIndicator& widget) { return widget.Transform().LocalScale().x; }

    testing_support::TemporaryDataFolder folder;
    game::flow::PlayerStatsManager* stats = nullptr;
    RollingPinThrower* thrower = nullptr;
    engine::FeedbackPlayer* flash = nullptr;
    engine::FeedbackPlayer* reminder = nullptr;
};

TEST_F(WeaponCooldownIndicatorTest,
       WeaponCooldownIndicator_ALockedWeaponHidesTheWidgetUntilARunStartsUnlocked) {
    Unlock(false);
    WeaponCooldownIndicator& widget = Widget();
    EXPECT_FALSE(widget.Object().ActiveSelf());
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Locked);

    // A run that starts with the weapon still locked leaves it hidden.
    game::flow::RunManager::OnRunStarted.Raise();
    // Guards against a run start showing the widget without looking at the unlock.
    EXPECT_FALSE(widget.Object().ActiveSelf());

    // Unlocked meanwhile, the next run's start brings it back, bound and ready.
    stats->Save().skillLevels.at(1) = 1;
    // The level was written without ReloadStats, so this one event has to refresh the stats and
    // let the widget see the result.
    game::flow::RunManager::OnRunStarted.Raise();
    ASSERT_TRUE(widget.Object().ActiveSelf());
    EXPECT_TRUE(widget.IsBarBound());
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready);
    EXPECT_FALSE(widget.Object().FindChild("Lock")->ActiveSelf());
    EXPECT_TRUE(widget.Object().FindChild("Hint")->ActiveSelf());
    game::flow::RunManager::OnRunEnded.Raise();
    EXPECT_FALSE(widget.IsBarBound());
}

TEST_F(WeaponCooldownIndicatorTest, WeaponCooldownIndicator_ShownLockedItHasALockAFullFillAndABlackIcon) {
    Unlock(false);
    // Made without Widget(), so flash and reminder stay null here. Unlike cooldown_widget, this
    // template keeps the widget on screen while locked.
    engine::SceneObject& shown = Make("cooldown_widget_locked");
    auto& locked = *shown.GetComponent<WeaponCooldownIndicator>();
    ASSERT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(locked.VisualState(), CooldownVisualState::Locked);
    EXPECT_TRUE(shown.FindChild("Lock")->ActiveSelf());
    EXPECT_FALSE(shown.FindChild("Hint")->ActiveSelf());
    EXPECT_EQ(Image(locked, "Fill").FillAmount(), 1.f);
    EXPECT_EQ(Image(locked, "Icon").GetColor(), engine::Color::Black());
    EXPECT_EQ(Image(locked, "Back").GetColor(),
              (engine::Color{0x35 / 255.f, 0x30 / 255.f, 0x3f / 255.f, 1.f}));
}

TEST_F(WeaponCooldownIndicatorTest,
       WeaponCooldownIndicator_FillsWhileCoolingFlashesOnceThenBreathesAndReminds) {
    WeaponCooldownIndicator& widget = Widget();
    game::flow::RunManager::OnRunStarted.Raise();
    ASSERT_EQ(widget.VisualState(), CooldownVisualState::Ready);
    EXPECT_FALSE(flash->IsPlaying()); // found ready by the poll: no flash

    // A throw empties the fill at once and the ready look stops.
    ASSERT_TRUE(thrower->TryFire({1.f, 0.f}));
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown);
    EXPECT_EQ(Image(widget, "Fill").FillAmount(), 0.f);
    EXPECT_EQ(Scale(widget), 1.f);
    EXPECT_EQ(Image(widget, "Icon").GetColor(), engine::Color::White());
    Frames(30);
    // Compared with the thrower's own percentage, which keeps the check independent of the
    // cooldown's length.
    EXPECT_NEAR(Image(widget, "Fill").FillAmount(), thrower->CooldownPercent(), 1e-6f);
    EXPECT_GT(Image(widget, "Fill").FillAmount(), 0.3f);

    // The cooldown's end flashes the colours towards white for 0.25 s, the size left alone.
    ASSERT_TRUE(FramesUntil([&] { return widget.VisualState() == CooldownVisualState::Ready; }, 60));
    EXPECT_TRUE(flash->IsPlaying());
    // Taken on the frame that turned ready; the flash, breathing and reminder times below are
    // measured from it.
    const float readyAt = engine::Time::GameTime();
    const float flashScale = Scale(widget);
    // Keeps the brightest blue seen during the flash. The peak is expected at 0.32 + 0.68 * 0.55 =
    // 0.694, with 0.02 to spare because a frame need not land exactly on it.
    float brightestBorder = 0.f;
    // A frame runs before each time check, so the body sees frames inside the 0.25 s and skips the
    // one that crosses it, where breathing may already have changed the size.
    for (Frame(); engine::Time::GameTime() - readyAt < 0.25f; Frame()) {
        EXPECT_EQ(Scale(widget), flashScale);
        brightestBorder = std::max(brightestBorder, Image(widget, "Rim").GetColor().b);
    }
    // The border's blue goes from 0.32 halfway to white at the flash's peak.
    EXPECT_NEAR(brightestBorder, 0.32f + 0.68f * 0.55f, 0.02f);

    // Then it breathes up to 1.04 times its size, and 1.1 s after the cooldown's end it pulses.
    float largest = 1.f;
    // Starts above any size allowed here, so the final value comes from a real frame.
    float smallest = 2.f;
    // Stops short of the reminder at 1.1 s: one frame of 1/60 s past 1.05 s ends near 1.067 s, so
    // the pulse can't raise the largest size.
    while (engine::Time::GameTime() - readyAt < 1.05f) {
        Frame();
        largest = std::max(largest, Scale(widget));
        smallest = std::min(smallest, Scale(widget));
    }
    EXPECT_GE(smallest, 1.f);
    EXPECT_LE(largest, 1.04f + 1e-4f);
    EXPECT_GT(largest, 1.03f);
    EXPECT_FALSE(reminder->IsPlaying());
    ASSERT_TRUE(FramesUntil([&] { return reminder->IsPlaying(); }, 10));
    // The tolerance covers one frame, about 0.017 s, because the pulse can be seen to start on a
    // frame and not between two.
    EXPECT_NEAR(engine::Time::GameTime() - readyAt, 1.1f, 0.02f);
    Frames(6);
    // Larger than breathing reaches, so this growth belongs to the pulse.
    EXPECT_GT(Scale(widget), 1.04f);
}

TEST_F(WeaponCooldownIndicatorTest, WeaponCooldownIndicator_SitsStillWhileThePauseMenuIsOpen) {
    engine::SceneObject& pause = Make("cooldown_pause");
    WeaponCooldownIndicator& widget = Widget();
    game::flow::RunManager::OnRunStarted.Raise();
    ASSERT_EQ(widget.VisualState(), CooldownVisualState::Ready);

    pause.FindChild("Panel")->SetActive(true);
    // 90 frames are 1.5 s at 60 a second, past the 1.1 s after which the reminder came in the test
    // above.
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        // ASSERT stops at the first frame that moves and prints its number, instead of failing
        // again on each later one.
        ASSERT_EQ(Scale(widget), 1.f) << frame;
        ASSERT_EQ(Image(widget, "Rim").GetColor(), (engine::Color{0.95f, 0.75f, 0.32f, 1.f})) << frame;
    }
    EXPECT_FALSE(reminder->IsPlaying());
}

TEST_F(WeaponCooldownIndicatorTest, WeaponCooldownIndicator_TheStaffsWidgetFollowsTheStaff) {
    auto& staff = *Make("cooldown_staff").GetComponent<game::combat::SpinningStaffCooldownManager>();
    WeaponCooldownIndicator& widget = Widget("cooldown_staff_widget");
    // The fixture unlocked skill 1, the pin's, which must not open the staff's widget.
    EXPECT_FALSE(widget.Object().ActiveSelf());

    Unlock(true, 2);
    // The unlock has already reloaded the stats, but the widget is bound by the run start.
    game::flow::RunManager::OnRunStarted.Raise();
    ASSERT_TRUE(widget.IsBarBound());
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready);

    // The staff's own events, as its firing and its cooldown raise them.
    staff.OnStaffFired().Raise();
    staff.OnCooldownPercentChanged().Raise(0.3f);
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown);
    // The fill takes the percentage carried by the event: 0.3 raised, 0.3 shown.
    EXPECT_FLOAT_EQ(Image(widget, "Fill").FillAmount(), 0.3f);
    staff.ResetCooldown();
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready);
    // A reset counts as the cooldown's end and flashes, unlike a weapon found ready when the run
    // starts.
    EXPECT_TRUE(flash->IsPlaying());

    game::flow::RunManager::OnRunEnded.Raise();
    EXPECT_FALSE(widget.IsBarBound());
    // Without a binding the shot goes unheard. Had the widget still listened, it would be
    // CoolingDown now.
    staff.OnStaffFired().Raise();
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready);
}

} // namespace
