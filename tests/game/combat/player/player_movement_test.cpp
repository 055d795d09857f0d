/*
 * Checks how the cook turns movement input and pointer positions into velocity, and when control
 * passes between keyboard and mouse mode. Tests raise the input hub's events, or inject a mouse
 * move into the input system, then read either the desired velocity at a nominal speed of 5 or the
 * body's velocity after whole physics steps. Pointer and stick share one aim event, and a flag on
 * the hub tells them apart, so it has to be set before the event is raised. A second fixture
 * enables the cook before its hub exists, to cover late subscription and the release on disable.
 */
#include <cmath>

#include "player_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/platform/cursor.h>
#include <engine/render/camera.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/ui/menus/pause_menu.h>

namespace player_test {
namespace {

using game::combat::PlayerMovement;
using Mode = PlayerMovement::ControlMode;
using engine::Vector2;

class PlayerMovementTest : public PlayerTest {
protected:
    PlayerMovementTest()
        : cook(SpawnCook())
        , movement(*cook.PlayerMovement())
        , body(*cook.Rigidbody()) {
        PlayerMovement::OnControlModeChanged.Add(cook, [this](Mode) { ++modeChanges; });
    }

    // Each frame lasts one physics step, so the velocity after Steps(n) can be worked out by hand.
    void Steps(int count) { Frames(count, static_cast<double>(engine::Time::PHYSICS_STEP)); }
    /// Points at a world position, as the mouse does.
    void PointAt(Vector2 world) {
        // Cleared first, because the same event carries stick directions when the flag is set.
        hub->SetHasDirectionalAimInput(false);
        hub->AimScreen.Raise(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    // Asks from rest at a speed of 5, so the result depends on the input or pointer and not on the
    // body's present motion.
    Vector2 Desired() const { return movement.GetDesiredVelocity({0.f, 0.f}, 5.f); }

    static constexpr engine::DeviceId MOUSE = 2;

    game::combat::PlayerManager& cook;
    PlayerMovement& movement;
    engine::RigidBody& body;
    int modeChanges = 0;
};

struct Stick {
    Vector2 input;
    Vector2 desired;
};

TEST_F(PlayerMovementTest, PlayerMovement_KeysAndSticksKeepPartialSpeedsAndIgnoreATinyInput) {
    // Half a stick gives half of 5. The diagonal is cut to length 1, so each axis gets 5 / √2 =
    // 3.5355 and not 5. The last input has a squared length of 0.005 and counts as no input.
    for (const Stick& s : {Stick{{0.5f, 0.f}, {2.5f, 0.f}}, Stick{{1.f, 1.f}, {3.5355339f, 3.5355339f}},
                           Stick{{0.05f, 0.05f}, {0.f, 0.f}}}) {
        hub->MoveRequested.Raise(s.input);
        EXPECT_NEAR(Desired().x, s.desired.x, 1e-5f) << s.input.x << "," << s.input.y;
        EXPECT_NEAR(Desired().y, s.desired.y, 1e-5f) << s.input.x << "," << s.input.y;
    }
}

TEST_F(PlayerMovementTest, PlayerMovement_AcceleratesTowardTheInputAndBrakesHarder) {
    hub->MoveRequested.Raise({1.f, 0.f});
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 15.f * 0.02f, 1e-5f);
    // At 0.3 a step, top speed takes 17 steps from rest, so 21 in all reach it and the velocity
    // holds at 5 without overshooting. Braking then takes 0.4 in one step, down to 4.6.
    Steps(20);
    EXPECT_NEAR(body.Velocity().x, 5.f, 1e-5f);
    hub->MoveRequested.Raise({0.f, 0.f});
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 5.f - 20.f * 0.02f, 1e-5f);
}

TEST_F(PlayerMovementTest, PlayerMovement_WalksToThePointerSlowingDownNearIt) {
    movement.SetEnableMouseMovement(true);
    // At 0.75 units the speed is half of 5; at 0.05 the pointer counts as reached and the cook
    // stands still.
    PointAt({0.75f, 0.f});
    EXPECT_EQ(movement.CurrentMode(), Mode::Mouse);
    EXPECT_NEAR(Desired().x, 2.5f, 1e-3f);

    PointAt({0.05f, 0.f});
    EXPECT_EQ(Desired(), Vector2(0.f));

    // Outside a run the kitchen floor is walked sideways only.
    PointAt({3.f, 2.f});
    EXPECT_NEAR(Desired().x, 5.f, 1e-3f);
    EXPECT_EQ(Desired().y, 0.f);
}

TEST_F(PlayerMovementTest, PlayerMovement_AStickNeverCountsAsAPointerPosition) {
    movement.SetEnableMouseMovement(true);
    // Directions, and a stick at rest, which read as places would be the screen's corner.
    AimStick({1.f, 1.f});
    AimStick({0.f, 0.f});
    EXPECT_EQ(movement.CurrentMode(), Mode::Keyboard);
    EXPECT_EQ(modeChanges, 0);
    EXPECT_EQ(Desired(), Vector2(0.f));
}

TEST_F(PlayerMovementTest, PlayerMovement_LettingGoOfTheAimStickKeepsWalkingToThePointer) {
    movement.SetEnableMouseMovement(true);
    PointAt({0.75f, 0.f});
    // Neither the push nor the release may replace the stored pointer position, or the cook would
    // set off toward a direction read as a place.
    AimStick({0.f, 1.f});
    AimStick({0.f, 0.f});
    EXPECT_EQ(movement.CurrentMode(), Mode::Mouse);
    EXPECT_NEAR(Desired().x, 2.5f, 1e-3f);
    EXPECT_EQ(Desired().y, 0.f);
}

TEST_F(PlayerMovementTest, PlayerMovement_PointerPositionsNeedMoveToCursor) {
    // Mouse movement is not enabled here, so the position is ignored and no mode change is
    // announced.
    PointAt({2.f, 0.f});
    EXPECT_EQ(movement.CurrentMode(), Mode::Keyboard);
    EXPECT_EQ(modeChanges, 0);
}

TEST_F(PlayerMovementTest, PlayerMovement_AMovementInputTakesBackTheKeyboardModeOnce) {
    movement.SetEnableMouseMovement(true);
    PointAt({2.f, 0.f});
    ASSERT_EQ(modeChanges, 1);
    // This is already enough to switch, so the second input finds the keyboard mode in place. One
    // change for the pointer and one for the keys make 2.
    hub->MoveRequested.Raise({0.1f, 0.1f}); // squared length 0.02
    hub->MoveRequested.Raise({0.f, 1.f});
    EXPECT_EQ(movement.CurrentMode(), Mode::Keyboard);
    EXPECT_EQ(modeChanges, 2);
}

TEST_F(PlayerMovementTest, PlayerMovement_WorkingAStationSlowsTheBodyNotTheController) {
    hub->MoveRequested.Raise({1.f, 0.f});
    Steps(30);
    // A static count shared by the whole program, so it has to go back to 0 before the test ends.
    game::kitchen::InteractionModule::CurrentInteractions = 1;
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 0.5f, 1e-5f);
    game::kitchen::InteractionModule::CurrentInteractions = 0;
    // Full speed returns in a single step because the controller kept its own 5. Had the slowed
    // 0.5 been fed back, one step of acceleration would give only 0.8.
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 5.f, 1e-5f);
}

TEST_F(PlayerMovementTest, PlayerMovement_AnOverrideSpeedCanCarryTheSkillsGain) {
    movement.SetOverrideMovementSpeed(
        3.f, PlayerMovement::OverrideMovementHandling::AddPersistentPlayerMovementDelta);
    // The gain of 1 is added to the override: 3 + 1 = 4. The next change brings the total to -1,
    // which counts as 0 and leaves 3.
    AddToStat("player.movementSpeed", 1.f);
    EXPECT_FLOAT_EQ(movement.GetEffectiveSpeed(), 4.f);
    AddToStat("player.movementSpeed", -2.f); // below the base: no gain, no loss
    EXPECT_FLOAT_EQ(movement.GetEffectiveSpeed(), 3.f);
    movement.SetOverrideMovementSpeed(3.f, PlayerMovement::OverrideMovementHandling::Replace);
    EXPECT_FLOAT_EQ(movement.GetEffectiveSpeed(), 3.f);
}

TEST_F(PlayerMovementTest, PlayerMovement_PredictsInPhysicsStepsTheLastCutShort) {
    const engine::Vector3 at = cook.Transform().Position();
    EXPECT_EQ(movement.PredictFuturePosition(0.f), Vector2(at.x, at.y));

    hub->MoveRequested.Raise({1.f, 0.f});
    // From rest at 15 units/s²: steps of 0.02, 0.02 and 0.01 s.
    const float expected = 0.3f * 0.02f + 0.6f * 0.02f + 0.75f * 0.01f;
    EXPECT_NEAR(movement.PredictFuturePosition(0.05f).x - at.x, expected, 1e-5f);
    // A billion seconds would be 50 billion steps, yet the call has to return, and with a finite
    // number.
    EXPECT_TRUE(std::isfinite(movement.PredictFuturePosition(1e9f).x));
}

TEST_F(PlayerMovementTest, PlayerMovement_ThePausesLetGoOfTheMouseIsNoPlaceToWalkTo) {
    movement.SetEnableMouseMovement(true);
    const Vector2 screen = engine::Camera::Main()->WorldToScreenPoint({3.f, 0.f});
    // Goes through the input system and not the hub's event, so that disabling the action map
    // really cancels a live pointer action.
    engine::InputSystem::Current().Inject(engine::MouseMoved{MOUSE, screen, {1.f, 0.f}});
    Frame();
    ASSERT_EQ(movement.CurrentMode(), Mode::Mouse);
    ASSERT_NEAR(Desired().x, 5.f, 1e-3f);

    hub->Player().ActionMap().Disable(); // as the pause menu does: the pointer is canceled with zero
    Frame();
    hub->Player().ActionMap().Enable();
    Frame();
    EXPECT_NEAR(Desired().x, 5.f, 1e-3f) << "still toward the pointer, not the screen's corner";
}

/// A cook enabled before the hub exists, beside a pause menu.
class LateHubTest : public PlayerTest {
protected:
    LateHubTest() {
        // The base fixture's hub has to be gone first, so that the instance looked up later is the
        // one from the new template.
        engine::Destroy(hub->Object());
        Frame();
        menu = Spawn("pause").GetComponent<game::ui::PauseMenu>();
        movement = Spawn("late_hub").FindChild("Cook")->GetComponent<PlayerMovement>();
        Frame();
    }

    game::ui::PauseMenu* menu = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(LateHubTest, PlayerMovement_ListensToEachSourceOnceAndLeavesThemAllWhenDisabled) {
    game::flow::InputListener& lateHub = *game::flow::InputListener::Instance();
    lateHub.MoveRequested.Raise({1.f, 0.f});
    EXPECT_NEAR(movement->GetDesiredVelocity({0.f, 0.f}, 5.f).x, 5.f, 1e-5f);

    movement->SetEnabled(false);
    engine::Cursor::SetVisible(false);
    // Closing the menu would show the cursor if the cook still listened, which is why the cursor
    // is hidden beforehand.
    menu->SetEnabled(true); // the menu opens and closes
    menu->SetEnabled(false);
    EXPECT_FALSE(engine::Cursor::Visible()) << "a disabled cook no longer hears the menu close";
    lateHub.MoveRequested.Raise({0.f, 1.f});
    // Zero on both axes: the new input is not heard, and the earlier push to the right was dropped
    // on disable as well.
    EXPECT_EQ(movement->GetDesiredVelocity({0.f, 0.f}, 5.f), Vector2(0.f));
}

} // namespace
} // namespace player_test
