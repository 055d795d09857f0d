#include <cmath>

#include "player_fixture.h"

#include <engine/render/camera.h>
#include <game/effects/follow_cursor.h>

namespace player_test {
namespace {

using engine::Vector2;
using game::combat::PlayerMovement;
using Scheme = game::flow::InputListener::ControlScheme;

class AimingTest : public PlayerTest {
protected:
    AimingTest()
        : cook(SpawnCook())
        , aim(*cook.Object().FindChild("Aim"))
        , cursorAim(*cook.Object().FindChild("CursorAim")) {}

    static float Degrees(const engine::SceneObject& target) { return target.Transform().EulerAngles().z; }
    void PointAt(Vector2 world) {
        hub->SetHasDirectionalAimInput(false);
        hub->AimScreen.Raise(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    /// The on-screen aim stick.
    void Stick(Vector2 direction) { hub->ExternalAim(direction); }

    game::combat::PlayerManager& cook;
    engine::SceneObject& aim;
    engine::SceneObject& cursorAim;
};

TEST_F(AimingTest, Aiming_FollowsTheWalkInAimTowardMovementPlay) {
    hub->MoveRequested.Raise({0.f, 1.f});
    Frame(0.1); // the whole way in one long frame
    EXPECT_NEAR(Degrees(aim), 90.f, 1e-3f);
    hub->MoveRequested.Raise({1.f, 0.f});
    Frame(0.1);
    EXPECT_NEAR(std::fmod(Degrees(aim) + 1.f, 360.f), 1.f, 1e-3f);
    EXPECT_NEAR(Degrees(cursorAim), 0.f, 1e-3f); // the pointer aimer leaves walking alone

    hub->MoveRequested.Raise({0.f, 0.f}); // released: the aim stays
    Frame(0.1);
    EXPECT_NEAR(std::fmod(Degrees(aim) + 1.f, 360.f), 1.f, 1e-3f);
}

TEST_F(AimingTest, Aiming_ManualAimingFollowsThePointerWhileWalkingElsewhere) {
    PlayerMovement::EnableAimTowardsMovementMode = false;
    hub->MoveRequested.Raise({-1.f, 0.f});
    PointAt({0.f, 3.f});
    Frame(0.1);
    const engine::Vector3 at = cook.Transform().Position();
    ASSERT_LT(at.x, 0.f);
    const float toPointer = std::atan2(3.f - at.y, -at.x) * 57.29578f;
    EXPECT_NEAR(Degrees(cursorAim), toPointer, 1e-2f);
    EXPECT_NEAR(Degrees(aim), 0.f, 1e-3f);
}

TEST_F(AimingTest, Aiming_AStickDirectionTurnsBothAimersAndALetGoStickLeavesThem) {
    PlayerMovement::EnableAimTowardsMovementMode = false; // the pointer aimer hears every aim
    Stick({0.f, -1.f});
    Frame(0.1);
    EXPECT_NEAR(Degrees(aim), 270.f, 1e-2f);
    EXPECT_NEAR(Degrees(cursorAim), 270.f, 1e-2f);

    Stick({0.f, 0.f}); // a direction of nowhere, not the screen's corner
    Frame(0.1);
    EXPECT_NEAR(Degrees(aim), 270.f, 1e-2f);
    EXPECT_NEAR(Degrees(cursorAim), 270.f, 1e-2f);
}

TEST_F(AimingTest, Aiming_EasesTheShortWayAcrossTheHalfTurnAtSixtyFramesASecond) {
    PlayerMovement::EnableAimTowardsMovementMode = false; // the pointer aimer hears every aim
    const auto toward = [](float degrees) {
        const float radians = degrees / 57.29578f;
        return Vector2(std::cos(radians), std::sin(radians));
    };
    Stick(toward(170.f));
    Frame(0.1); // the whole way
    ASSERT_NEAR(Degrees(aim), 170.f, 1e-2f);
    ASSERT_NEAR(Degrees(cursorAim), 170.f, 1e-2f);

    // 20 degrees on, across the half turn. At 1/60 s the directional aimer (10 a second) takes a
    // sixth of the way each frame and the pointer aimer (15 a second) a quarter.
    Stick(toward(-170.f));
    Frame(1.0 / 60.0);
    EXPECT_NEAR(Degrees(aim), 170.f + 20.f / 6.f, 0.05f);
    EXPECT_NEAR(Degrees(cursorAim), 175.f, 0.05f);
    Frame(1.0 / 60.0);
    EXPECT_NEAR(Degrees(aim), 170.f + 20.f * (1.f - 25.f / 36.f), 0.05f);
    EXPECT_NEAR(Degrees(cursorAim), 170.f + 20.f * (1.f - 9.f / 16.f), 0.05f);
    Frames(60, 1.0 / 60.0);
    EXPECT_NEAR(Degrees(aim), 190.f, 0.05f);
    EXPECT_NEAR(Degrees(cursorAim), 190.f, 0.05f);
}

TEST_F(AimingTest, FollowCursor_TracksThePointerOnlyUnderKeyboardAndMouse) {
    engine::SceneObject& marker = Object("Marker");
    marker.AddComponent<game::effects::FollowCursor>();
    Frame();
    PointAt({2.f, 1.f});
    Frame();
    EXPECT_NEAR(marker.Transform().Position().x, 2.f, 1e-3f);

    hub->SetCurrentControlScheme(Scheme::XboxController);
    PointAt({-3.f, 0.f});
    Frame();
    EXPECT_NEAR(marker.Transform().Position().x, 2.f, 1e-3f);

    hub->SetCurrentControlScheme(Scheme::KeyboardAndMouse);
    Frame();
    EXPECT_NEAR(marker.Transform().Position().x, 2.f, 1e-3f); // until the pointer reports again
    PointAt({-3.f, 0.f});
    Frame();
    EXPECT_NEAR(marker.Transform().Position().x, -3.f, 1e-3f);
}

} // namespace
} // namespace player_test
