/*
 * Checks how the player's hub reacts to the run's static events and to hits: where it puts the
 * cook, when it turns the collider off and on, and when hits stop counting. The fixture builds the
 * character by hand from a collider, a health component and the hub, wires them together, and
 * steps one frame so that the subscriptions exist before a test raises an event. No stats are set
 * up, so the health component holds no hearts.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/feedback/tween_steps.h>
#include <engine/physics/shape_colliders.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/run_manager.h>

namespace {

using game::combat::PlayerHealthManager;
using game::combat::PlayerManager;
using game::flow::RunManager;

/// The run's character as its template builds it: the hub, the hearts and the body's collider.
class PlayerManagerTest : public testing_support::WorldTest {
protected:
    PlayerManagerTest() {
        engine::SceneObject& object = Object("Player");
        // The object stays inactive while its components are added and wired, so the hub already
        // has its hearts and collider when it becomes active.
        object.SetActive(false);
        collider = &object.AddComponent<engine::CircleCollider>();
        hearts = &object.AddComponent<PlayerHealthManager>();
        hub = &object.AddComponent<PlayerManager>();
        hub->SetPlayerHealthManager(hearts);
        hub->SetCollider(collider);
        object.SetActive(true);
        Frame(); // the hub subscribes when it starts
    }

    engine::CircleCollider* collider = nullptr;
    PlayerHealthManager* hearts = nullptr;
    PlayerManager* hub = nullptr;
};

TEST_F(PlayerManagerTest, PlayerManager_TheDoorTakesTheColliderAwayUntilTheNextRoomPlacesTheCook) {
    // A place away from the entrance, so that the move to (0, -6) can be seen.
    hub->Transform().SetPosition({4.f, 2.f, 0.f});
    RunManager::OnPlayerEnteredDoor.Raise();
    EXPECT_FALSE(collider->Enabled());

    RunManager::DuringLevelTransition.Raise();
    EXPECT_EQ(hub->Transform().Position(), engine::Vector3(0.f, -6.f, 0.f));
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(PlayerManagerTest, PlayerManager_WithoutAnAuthoredColliderTheNextRoomFindsItsOwn) {
    // With no collider assigned and the object's own one disabled, the transition has to look it
    // up and enable it in one go.
    hub->SetCollider(nullptr);
    collider->SetEnabled(false);
    RunManager::DuringLevelTransition.Raise();
    EXPECT_EQ(hub->Collider(), collider);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(PlayerManagerTest, PlayerManager_AfterTheRunEndsNoHitIsTaken) {
    RunManager::OnRunEnded.Raise();
    // With no hearts an accepted hit would kill, so a cook who is not dead shows that the hit was
    // refused.
    hub->TakeDamage(5.f, nullptr, false);
    EXPECT_TRUE(hearts->IsInvincible());
    EXPECT_FALSE(hearts->IsDead());
    // Far longer than the invulnerability after a hit, so the one given at the run's end does not
    // expire in this time.
    Frames(600);
    EXPECT_TRUE(hearts->IsInvincible());
}

TEST_F(PlayerManagerTest, PlayerManager_TheLastHeartTakesTheColliderAway) {
    // Without stats the cook has no hearts, so any accepted hit is its last.
    hub->TakeDamage(1.f, nullptr, false);
    EXPECT_TRUE(hearts->IsDead());
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(PlayerManagerTest, PlayerManager_RecognisesOnlyItsOwnCollider) {
    engine::CircleCollider& other = Object("Other").AddComponent<engine::CircleCollider>();
    EXPECT_TRUE(game::combat::PlayerManagerExtensions::IsPlayerCollider(*hub, collider));
    EXPECT_FALSE(game::combat::PlayerManagerExtensions::IsPlayerCollider(*hub, &other));
    EXPECT_FALSE(game::combat::PlayerManagerExtensions::IsPlayerCollider(*hub, nullptr));
    hub->SetCollider(nullptr);
    // The check compares pointers, so a missing collider matches a hub that has none. Callers that
    // may pass null must keep this in mind.
    EXPECT_TRUE(game::combat::PlayerManagerExtensions::IsPlayerCollider(*hub, nullptr));
}

TEST_F(PlayerManagerTest, PlayerManager_AnyBagPickedUpPlaysThePickupFeedbackUntilTheHubIsGone) {
    engine::ScaleStep scale;
    // A step with a length keeps the player busy after the event, so IsPlaying can be read.
    scale.duration = 0.5f;
    auto& feedback = Object("BagFeedback").AddComponent<engine::FeedbackPlayer>();
    feedback.EditSteps().Add(std::move(scale));
    hub->SetResourceBagPickupFeedback(&feedback);

    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise(); // no cone weapon: the feedback alone
    EXPECT_TRUE(feedback.IsPlaying());
    // Stopped first, so that a playing state at the end could only come from the second event.
    feedback.Stop();

    engine::Destroy(hub->Object());
    Frame();
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    EXPECT_FALSE(feedback.IsPlaying());
}

TEST_F(PlayerManagerTest, PlayerManager_WithoutARunThereIsNoHungerTimeLeft) {
    // The hub's HP is the run's remaining hunger time, not its hearts, so without a run it is 0
    // and the cook does not count as alive.
    EXPECT_EQ(hub->CurrentHP(), 0.f);
    EXPECT_FALSE(hub->IsAlive());
    EXPECT_EQ(PlayerManager::Instance(), hub);
}

} // namespace
