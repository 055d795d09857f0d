// The cook's hub and visuals through a run's moments: input at the door, on death, at the run's
// end and at a level's start, and the blinking after a hit.
#include "../../flow/run_fixture.h"
#include "player_fixture.h"

#include <engine/render/sprite_renderer.h>
#include <game/combat/player/player_health_manager.h>
#include <game/flow/run_manager.h>

namespace player_test {
namespace {

using game::flow::RunManager;

class PlayerRunTest : public PlayerTest {
protected:
    PlayerRunTest()
        : run(*Spawn("run").GetComponent<RunManager>())
        , cook(SpawnCook())
        , sprite(*cook.Object().FindChild("Sprite")->GetComponent<engine::SpriteRenderer>()) {}

    /// A run under way with time on the hunger clock, as the run manager's listeners see it.
    void StartRun() {
        game::flow::RunManagerProbe::SetRoundInProgress(run, true);
        run.remainingTime = 30.f;
    }
    bool InputOn() const { return cook.PlayerMovement()->Enabled() && hub->Enabled(); }
    bool InputOff() const { return !cook.PlayerMovement()->Enabled() && !hub->Enabled(); }

    RunManager& run;
    game::combat::PlayerManager& cook;
    engine::SpriteRenderer& sprite;
};

TEST_F(PlayerRunTest, PlayerManager_InputIsOffFromTheDoorDeathOrRunEndUntilTheNextLevelStarts) {
    struct Moment {
        const char* name;
        void (*cause)(game::combat::PlayerManager&);
    };
    const Moment moments[] = {
        {"door", [](game::combat::PlayerManager&) { RunManager::OnPlayerEnteredDoor.Raise(); }},
        {"death", [](game::combat::PlayerManager& c) { c.TakeDamage(5.f, nullptr, false); }},
        // Last: no hit lands after the run has ended.
        {"run end", [](game::combat::PlayerManager&) { RunManager::OnRunEnded.Raise(); }},
    };
    ASSERT_TRUE(InputOn());
    for (const Moment& moment : moments) {
        moment.cause(cook);
        EXPECT_TRUE(InputOff()) << moment.name;
        RunManager::OnLevelStarted.Raise();
        EXPECT_TRUE(InputOn()) << moment.name;
    }
}

TEST_F(PlayerRunTest, PlayerVisualsController_BlinksWhileInvulnerableThenShowsTheSprite) {
    StartRun();
    cook.TakeDamage(1.f, nullptr, false);
    EXPECT_FALSE(sprite.Enabled()) << "the first toggle comes with the hit";
    Frames(3, 0.025); // 75 ms
    EXPECT_FALSE(sprite.Enabled());
    Frames(1, 0.025);
    EXPECT_TRUE(sprite.Enabled());
    Frames(4, 0.025);
    EXPECT_FALSE(sprite.Enabled());

    Frames(40, 0.025); // the second of invulnerability is over
    EXPECT_FALSE(cook.PlayerHealthManager()->IsInvincible());
    EXPECT_TRUE(sprite.Enabled());
    Frames(10, 0.025);
    EXPECT_TRUE(sprite.Enabled());
}

TEST_F(PlayerRunTest, PlayerVisualsController_OutsideARunAHitDoesNotBlink) {
    cook.TakeDamage(1.f, nullptr, false);
    ASSERT_TRUE(cook.PlayerHealthManager()->IsInvincible());
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0.025);
        EXPECT_TRUE(sprite.Enabled()) << frame;
    }
}

} // namespace
} // namespace player_test
