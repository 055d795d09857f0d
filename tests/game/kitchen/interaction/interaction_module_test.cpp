#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../model/support/baked_art.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/time.h>
#include <engine/engine_types.h>
#include <engine/physics/shape_colliders.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/input/input_listener.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/ui_types.h>
#include <game/ui/widgets/input_icon_switcher.h>

namespace {

using game::kitchen::InteractionModule;
using Strings = std::vector<std::string>;

/// Outlives the world, whose end still raises the zones' exits.
struct Journal {
    Strings journal;
};

// Bases are built in the order listed and destroyed in reverse, so Journal must stay ahead of
// WorldTest. Swapped, the hooks raised at the world's end would write to a destroyed vector.
class InteractionModuleTest : protected Journal, public testing_support::WorldTest {
protected:
    // The cook starts 10 units from the origin, where the zones are made, so no zone pairs before
    // WalkIn. Nothing is instantiated until the fixture content has loaded and its errors are
    // checked.
    InteractionModuleTest()
        : atlases()
        , library(engine::ContentLibrary::Install(world, Registry())) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/kitchen/interaction/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        engine::SceneObject& cook = Object("Cook");
        cook.AddComponent<game::combat::PlayerKitchenController>();
        cook.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
        cook.Transform().SetPosition({10.f, 0.f, 0.f});
        cookObject = &cook;
        Frames(90); // well past the first cooldowns of a zone made at the world's start
    }

    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddComponent<InteractionModule>("InteractionModule");
        registry.AddComponent<game::flow::InputListener>("InputListener");
        game::ui::RegisterUiTypes(registry); // the prompt icon and its control schemes
        return registry;
    }

    /// A zone of one of the fixture's templates (zones/...), at the origin.
    InteractionModule& Zone(const char* name) {
        // The argument is the short name: "hold" looks up "zones/hold". The hooks are attached
        // before the zone is returned, so the journal has its first "enter" too.
        const engine::Template* found = library.FindTemplate(std::string("zones/") + name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        InteractionModule& zone = *engine::Instantiate(*found).GetComponent<InteractionModule>();
        Listen(zone);
        return zone;
    }

    // Puts the cook on the origin and runs one frame exactly a physics step long, so that the
    // physics gets to see the new position before the test goes on.
    void WalkIn() {
        cookObject->Transform().SetPosition({0.f, 0.f, 0.f});
        Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
    }
    void WalkOut() {
        cookObject->Transform().SetPosition({10.f, 0.f, 0.f});
        Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
    }
    /// Writes the zone's hooks into the journal.
    void Listen(InteractionModule& zone) {
        // The hooks keep a pointer to the journal in the outliving base, not to a local, because
        // they can still fire while the world is torn down. Each adds one word, so comparing the
        // whole journal checks order and count together.
        Strings* log = &journal;
        zone.OnPlayerEnterRange.Add(zone, [log] { log->push_back("enter"); });
        zone.OnPlayerExitRange.Add(zone, [log] { log->push_back("exit"); });
        zone.OnInteractStarted.Add(zone, [log] { log->push_back("start"); });
        zone.OnInteractTick.Add(zone, [log] { log->push_back("tick"); });
        zone.OnInteractEnd.Add(zone, [log] { log->push_back("end"); });
        zone.OnInteractionBlocked.Add(zone, [log] { log->push_back("blocked"); });
    }
    // Counts the ticks since the journal was last cleared, from all the zones a test has made, as
    // they write to the same journal.
    int Ticks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "tick")); }

    model_test::TestAtlases atlases; // before the content, which names their sprites
    engine::ContentLibrary& library;
    engine::SceneObject* cookObject = nullptr;
};

// With the multiplier at 2 a tick is due every 0.25 s. After 14 frames (0.233 s) there is none,
// after 20 (0.333 s) one, and after 35 (0.583 s) the second, due at 0.5 s. The 60 frames after the
// cancel would bring four more if the zone kept ticking.
TEST_F(InteractionModuleTest, InteractionModule_HoldingTicksOncePerCooldownUntilReleased) {
    InteractionModule& zone = Zone("hold");
    zone.SetInteractionCooldownMultiplier(2.f);
    WalkIn();
    ASSERT_TRUE(zone.IsPaired());

    zone.InteractionStarted();
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 1);
    Frames(14); // a tick is due every 0.25 s
    EXPECT_EQ(Ticks(), 0);
    Frames(6);
    EXPECT_EQ(Ticks(), 1);
    Frames(15);
    EXPECT_EQ(Ticks(), 2);

    zone.InteractCanceled();
    Frames(60);
    EXPECT_EQ(journal, (Strings{"enter", "start", "tick", "tick", "end"}));
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
}

// One case: the zone template and the ticks expected from the first and the second long frame.
struct CatchUp {
    const char* zone;
    int firstFrame;
    int secondFrame;
};

class InteractionCatchUp : public InteractionModuleTest, public ::testing::WithParamInterface<CatchUp> {};

// A frame of 0.1 s is longer than these zones' cooldown, so several ticks fall due inside it. The
// second frame shows that the limit applies per frame and does not use itself up.
TEST_P(InteractionCatchUp, InteractionModule_CatchUpDeliversOwedTicksWithinTheFrameLimit) {
    const CatchUp& c = GetParam();
    InteractionModule& zone = Zone(c.zone);
    WalkIn();
    zone.InteractionStarted();

    Frame(0.1);
    EXPECT_EQ(Ticks(), c.firstFrame);
    Frame(0.1);
    EXPECT_EQ(Ticks(), c.firstFrame + c.secondFrame);
}

// Both zones get the same two frames: the first delivers 6 + 6 = 12 ticks, the limited one stops
// at 4 a frame and ends with 8.
INSTANTIATE_TEST_SUITE_P(Limits, InteractionCatchUp,
                         ::testing::Values(CatchUp{"catch_up", 6, 6}, CatchUp{"catch_up_limited", 4, 4}));

// The second press comes straight after the cancel, with no frame between, and must not start
// anything. A second later (60 frames) the same call works.
TEST_F(InteractionModuleTest, InteractionModule_APressDuringTheCooldownAfterAnEndIsIgnored) {
    InteractionModule& zone = Zone("slow");
    WalkIn();
    zone.InteractionStarted();
    Frames(6);
    zone.InteractCanceled();
    zone.InteractionStarted();
    EXPECT_FALSE(zone.IsInteracting());
    Frames(60);
    zone.InteractionStarted();
    EXPECT_TRUE(zone.IsInteracting());
}

// Two ways to stop differ here. InteractCanceled is a request and is dropped when it follows an
// end too closely, while InteractReleased ends the interaction regardless. A dropped release would
// leave the zone ticking with no button held.
TEST_F(InteractionModuleTest, InteractionModule_ARequestRightAfterAnEndIsIgnoredButAReleaseNever) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.InteractionStarted();
    Frame();
    zone.InteractCanceled();
    zone.InteractionStarted();
    zone.InteractCanceled(); // a request within 0.05 s of the first end
    EXPECT_TRUE(zone.IsInteracting());
    // The first press may have ticked already, so later counts are taken relative to this one.
    // This zone ticks once a frame, so three more frames give three more ticks.
    const int ticks = Ticks();
    Frames(3);
    EXPECT_EQ(Ticks(), ticks + 3);

    // A double tap: the second release comes within 0.05 s of the first, and still ends it.
    zone.InteractReleased();
    zone.InteractionStarted();
    zone.InteractReleased();
    EXPECT_FALSE(zone.IsInteracting());
    Frames(3);
    EXPECT_EQ(Ticks(), ticks + 3);
}

// The journal must hold a single "start": the second press finds the zone running, and the one
// after the cancel comes too early. Six frames (0.1 s) later a press is taken again.
TEST_F(InteractionModuleTest, InteractionModule_ToggleModeNeverTicksAndIgnoresPressesWhileRunning) {
    InteractionModule& zone = Zone("toggle");
    WalkIn();
    zone.InteractionStarted();
    zone.InteractionStarted();
    Frames(10);
    zone.InteractCanceled();
    zone.InteractionStarted(); // within 0.05 s of the end
    EXPECT_EQ(journal, (Strings{"enter", "start", "end"}));
    Frames(6);
    zone.InteractionStarted();
    EXPECT_TRUE(zone.IsInteracting());
}

// The order matters to listeners: "end" must come before "exit", so that whatever runs during an
// interaction is closed while the cook still counts as present.
TEST_F(InteractionModuleTest, InteractionModule_LeavingEndsTheInteractionThenExits) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.InteractionStarted();
    WalkOut();
    EXPECT_FALSE(zone.IsPaired());
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
    EXPECT_EQ(journal.back(), "exit");
    EXPECT_EQ(journal[journal.size() - 2], "end");
}

// Disabling interaction does not stop pairing, so "enter" is still raised, and the press is
// answered with "blocked" in place of "start".
TEST_F(InteractionModuleTest, InteractionModule_APressOnADisabledZoneIsReportedAsBlocked) {
    InteractionModule& zone = Zone("plain");
    zone.SetInteractionEnabled(false);
    WalkIn();
    zone.InteractionStarted();
    EXPECT_FALSE(zone.IsInteracting());
    EXPECT_EQ(journal, (Strings{"enter", "blocked"}));
}

// Turning pairing off drops the cook silently, and turning it on again pairs the cook who is still
// standing there, at once and without a frame. Hence two "enter" and no "exit" between them.
TEST_F(InteractionModuleTest, InteractionModule_PairingFollowsItsSwitchWithoutTheExitHook) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.SetPairingEnabled(false);
    EXPECT_FALSE(zone.IsPaired());
    zone.SetPairingEnabled(true);
    EXPECT_TRUE(zone.IsPaired());
    EXPECT_EQ(journal, (Strings{"enter", "enter"}));
}

// The count is static and outlives the zone, so a zone that went away without giving back its
// share would leave it at 1 with nobody left to lower it.
TEST_F(InteractionModuleTest, InteractionModule_AZoneDestroyedWhileInteractingNoLongerSlowsTheCook) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.InteractionStarted();
    engine::Destroy(zone.Object());
    Frame();
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
}

// A toggle zone is used because it never ticks, which keeps the expected journal exact. The count
// is checked at 1 first, so that the later 0 proves a change.
TEST_F(InteractionModuleTest, InteractionModule_HidingTheZoneEndsItsInteractionForGood) {
    InteractionModule& zone = Zone("toggle");
    WalkIn();
    zone.InteractionStarted();
    ASSERT_EQ(InteractionModule::CurrentInteractions.Get(), 1);

    // As the kitchen is hidden when a run starts: the exit comes once the zone is inactive.
    zone.Object().SetActive(false);
    Frame();
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
    EXPECT_EQ(journal, (Strings{"enter", "start", "end", "exit"}));

    // Back in the kitchen the cook pairs again, with nothing running.
    Frames(6);
    // The cook has not moved from the origin, so one physics step is enough to pair again. The
    // interaction from before the hiding must not come back with the pairing.
    zone.Object().SetActive(true);
    Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
    EXPECT_TRUE(zone.IsPaired());
    EXPECT_FALSE(zone.IsInteracting());
    zone.InteractionStarted();
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 1);
}

TEST_F(InteractionModuleTest, InteractionModule_DisablingTheZoneEndsItsInteractionEvenRightAfterAnEnd) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.InteractionStarted();
    Frame();
    zone.InteractCanceled();
    zone.InteractionStarted();
    zone.SetEnabled(false); // within 0.05 s of the release, which a release would not end
    EXPECT_FALSE(zone.IsInteracting());
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
    EXPECT_EQ(journal.back(), "end");
}

// Two zones lie under the cook, one that would start and one that would report a blocked press, so
// both answers are covered.
TEST_F(InteractionModuleTest, InteractionModule_APressWhileThePauseMenuIsOpenDoesNothing) {
    InteractionModule& zone = Zone("plain");
    InteractionModule& locked = Zone("toggle");
    locked.SetInteractionEnabled(false);
    WalkIn();
    game::ui::PauseMenu& menu =
        *engine::Instantiate(*library.FindTemplate("pause")).GetComponent<game::ui::PauseMenu>();
    menu.TogglePause();
    ASSERT_TRUE(menu.IsOpen());
    // Drops the two "enter" entries of the walk, leaving just what the presses cause.
    journal.clear();

    zone.InteractionStarted();
    locked.InteractionStarted();
    EXPECT_FALSE(zone.IsInteracting());
    EXPECT_EQ(journal, Strings{}) << "neither a start nor a blocked press";

    // The same presses after closing the menu do get answers, which shows that the menu alone held
    // them back. No frame runs in between, so no tick slips into the journal.
    menu.TogglePause();
    zone.InteractionStarted();
    locked.InteractionStarted();
    EXPECT_EQ(journal, (Strings{"start", "blocked"}));
}

// A cancel at this moment would be ignored as too close to the last end, so leaving must not go
// through that check, or the cook would walk off with the interaction still running.
TEST_F(InteractionModuleTest, InteractionModule_LeavingRightAfterAnEndStillEndsTheInteraction) {
    InteractionModule& zone = Zone("plain");
    WalkIn();
    zone.InteractionStarted();
    Frame();
    zone.InteractCanceled();
    zone.InteractionStarted(); // a press within 0.05 s of the release
    ASSERT_TRUE(zone.IsInteracting());
    WalkOut();
    EXPECT_FALSE(zone.IsInteracting());
    EXPECT_EQ(InteractionModule::CurrentInteractions.Get(), 0);
    EXPECT_EQ(journal.back(), "exit");
}

// Each entry of the mirror list is (enabled, interacting): (true, true) while the cook holds, and
// (false, false) once the cook has left the disabled zone. The icon shows red when ready and blue
// while interacting.
TEST_F(InteractionModuleTest, InteractionModule_DrivesItsPromptIconAndMirrorsItStatically) {
    InteractionModule& zone = Zone("prompted");
    const engine::SceneObject& prompt = *zone.Object().FindChild("Prompt");
    const engine::Image& icon = *prompt.GetComponent<engine::Image>();
    std::vector<std::pair<bool, bool>> mirrored;
    InteractionModule::SetSpriteStatic.Add(
        zone, [&mirrored](bool enabled, bool interacting) { mirrored.emplace_back(enabled, interacting); });
    Frame();
    EXPECT_FALSE(prompt.ActiveSelf()) << "hidden until the cook pairs";

    WalkIn();
    Frame();
    EXPECT_TRUE(prompt.ActiveSelf());
    EXPECT_EQ(icon.GetSprite().Name(), "props/red_block");
    zone.InteractionStarted();
    Frame();
    EXPECT_EQ(icon.GetSprite().Name(), "props/blue_block");
    EXPECT_EQ(mirrored.back(), std::make_pair(true, true));

    zone.InteractCanceled();
    zone.SetInteractionEnabled(false);
    Frame();
    EXPECT_FALSE(prompt.ActiveSelf()) << "no blocked picture, so the icon hides";
    WalkOut();
    EXPECT_EQ(mirrored.back(), std::make_pair(false, false));
}

// The second press lands while the icon is displaced. If the wobble took that position as its
// rest, the icon would settle beside its place, so the end position is compared exactly with the
// one read before the first press.
TEST_F(InteractionModuleTest, PromptIcon_ABlockedPressWobblesTheIconAndSettlesBack) {
    InteractionModule& zone = Zone("prompted_blocked");
    zone.SetInteractionEnabled(false);
    int mirrored = 0;
    InteractionModule::PlayBlockedFeedbackStatic.Add(zone, [&mirrored] { ++mirrored; });
    WalkIn();
    engine::Transform& icon = zone.Object().FindChild("Prompt")->Transform();
    const engine::Vector3 base = icon.LocalPosition();

    zone.InteractionStarted();
    Frames(3);
    EXPECT_NE(icon.LocalPosition().x, base.x);
    zone.InteractionStarted(); // restarts from the base
    Frames(20);
    EXPECT_EQ(icon.LocalPosition(), base);
    EXPECT_EQ(mirrored, 2);
    EXPECT_EQ(journal, (Strings{"enter", "blocked", "blocked"}));
}

// The hub and its scheme are set before the icon exists, so the first check covers what an icon
// picks when it is made, without any change event.
TEST_F(InteractionModuleTest, PromptIcon_FollowsTheSchemeAndOnKeyboardAndMouseTheControlMode) {
    using Scheme = game::flow::InputListener::ControlScheme;
    using Mode = game::combat::PlayerMovement::ControlMode;
    auto& hub = *engine::Instantiate(*library.FindTemplate("hub")).GetComponent<game::flow::InputListener>();
    hub.SetControlScheme(Scheme::XboxController);
    const auto& icon = *engine::Instantiate(*library.FindTemplate("icons/schemes"))
                            .GetComponent<game::ui::InputIconSwitcher>();
    /// Which picture the scheme has: "enabled", "interacting" or "blocked".
    const auto shown = [&icon] {
        // Returns the first filled slot with its picture's name. The slot is needed because the
        // fixture reuses two pictures: "enabled props/blue_block" and "interacting
        // props/blue_block" are different entries.
        const auto& info = icon.CurrentSpriteInfo();
        if (info.InteractionEnabled) return "enabled " + info.InteractionEnabled.Name();
        if (info.IsInteracting) return "interacting " + info.IsInteracting.Name();
        if (info.InteractionBlocked) return "blocked " + info.InteractionBlocked.Name();
        return std::string("nothing");
    };
    EXPECT_EQ(shown(), "enabled props/red_block");
    hub.SetControlScheme(Scheme::PlaystationController);
    EXPECT_EQ(shown(), "enabled props/red_block") << "no pictures of its own: the fallback";
    game::combat::PlayerMovement::OnControlModeChanged.Raise(Mode::Mouse);
    EXPECT_EQ(shown(), "enabled props/red_block") << "the control mode counts only on keyboard and mouse";

    // The mouse mode raised while a controller was in use has left no trace: the general keyboard
    // and mouse picture shows until the mode is raised again.
    hub.SetControlScheme(Scheme::KeyboardAndMouse);
    EXPECT_EQ(shown(), "enabled props/blue_block");
    game::combat::PlayerMovement::OnControlModeChanged.Raise(Mode::Mouse);
    EXPECT_EQ(shown(), "blocked props/red_block");
    game::combat::PlayerMovement::OnControlModeChanged.Raise(Mode::Keyboard);
    EXPECT_EQ(shown(), "interacting props/blue_block") << "aiming along the walk: the keyboard alone";
    // With this switch off, the same keyboard mode falls back to the general picture. The mode is
    // raised again so that the icon chooses anew.
    game::combat::PlayerMovement::EnableAimTowardsMovementMode.Set(false);
    game::combat::PlayerMovement::OnControlModeChanged.Raise(Mode::Keyboard);
    EXPECT_EQ(shown(), "enabled props/blue_block");
}

} // namespace
