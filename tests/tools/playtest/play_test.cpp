#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/printed.h>

#include <engine/input/input_system.h>
#include <engine/scene/transform.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_manager.h>
#include <tools/playtest/autoplay/gamepad_hands.h>
#include <tools/playtest/runner.h>

namespace {

using namespace playtest;

/// From the main menu of a fresh game through the intro into its first run, the screen clear and
/// its two lessons (which hold the game) closed.
constexpr const char* INTO_FIRST_RUN = R"(wait 1
press Menu/Canvas/Column/Buttons/NewGame
wait until active intro/Captions/Hint timeout 4
key press Space
wait until active intro/Captions/Hint timeout 3
key press Space
wait until active intro/Captions/Hint timeout 3
key press Space
wait until active intro/Captions/Hint timeout 3
key press Space
wait until exists Dungeon/cook timeout 10
wait until number fade.opacity == 0 timeout 3
wait until active Tutorials/Queue timeout 3
key press Escape
wait 0.3
key press Escape
wait 0.3
expect inactive Tutorials/Queue
)";

/// One launch driven script after script; what they printed is kept.
class Driven {
public:
    Driven()
        : _runner(std::make_unique<Runner>(SessionOptions{}, _out.get())) {}
    Driven(const Driven&) = delete;
    Driven& operator=(const Driven&) = delete;

    /// Runs the script on the launch; true when all of it held so far.
    bool Run(const std::string& script) {
        _runner->Run(ParseScript(script), report);
        return report.Ok();
    }
    std::string Printed() const { return _out.Printed(); }

    Report report;

private:
    testing_support::TemporaryOutput _out;
    std::unique_ptr<Runner> _runner;
};

engine::Vector3 CookPosition() {
    const game::combat::PlayerManager* cook = game::combat::PlayerManager::Instance();
    return cook ? cook->Transform().Position() : engine::Vector3(0.f);
}

bool AnyWalkKeyDown() {
    const engine::InputSystem& input = engine::InputSystem::Current();
    return input.IsKeyDown(engine::Key::W) || input.IsKeyDown(engine::Key::A) ||
           input.IsKeyDown(engine::Key::S) || input.IsKeyDown(engine::Key::D);
}

float LeftStick() {
    const engine::InputDevice* pad = engine::InputSystem::Current().FindDevice(autoplay::GamepadHands::PAD);
    if (!pad) return 0.f;
    return std::abs(pad->Axis(engine::GamepadAxis::LeftX)) + std::abs(pad->Axis(engine::GamepadAxis::LeftY));
}

// On the menu the device rests and the frames run; in the run the fight's rules walk the cook and
// aim its cone until the knives have hurt something; when a play ends the device lets go.
TEST(PlaytestPlay, EachDeviceFightsOnlyInARunAndLetsGoWhenItEnds) {
    for (const char* device : {"keyboard", "gamepad"}) {
        testing_support::TemporaryDataFolder folder;
        Driven game;
        ASSERT_TRUE(game.Run(std::string("play ") + device + " for 1\n" +
                             "expect number frames == 60\n"
                             "expect active Menu/Canvas/Column/Buttons/NewGame\n"))
            << device << "\n"
            << game.Printed();
        ASSERT_TRUE(game.Run(INTO_FIRST_RUN)) << device << "\n" << game.Printed();

        ASSERT_TRUE(game.Run(std::string("play ") + device + " until number damage.run > 0 timeout 30\n"))
            << device << "\n"
            << game.Printed();
        const engine::Vector3 start = CookPosition();
        ASSERT_TRUE(game.Run(std::string("play ") + device + " for 3\nwait 0.05\n")) << device;
        const engine::Vector3 moved = CookPosition() - start;
        EXPECT_GT(std::hypot(moved.x, moved.y), 1.f) << device;
        EXPECT_FALSE(AnyWalkKeyDown()) << device;
        EXPECT_EQ(LeftStick(), 0.f) << device;
    }
}

TEST(PlaytestPlay, APlayWhoseConditionNeverHoldsFailsAtItsTimeout) {
    testing_support::TemporaryDataFolder folder;
    Driven game;
    EXPECT_FALSE(game.Run("play keyboard until number run.killScore > 0 timeout 0.5\n"
                          "expect number frames == 30\n"));
    EXPECT_EQ(game.report.expectationsMet, 1);
    EXPECT_NE(game.Printed().find("FAILED line 1: play keyboard until number run.killScore > 0 timeout 0.5: "
                                  "timed out after 0.5 s (there is no number run.killScore)"),
              std::string::npos)
        << game.Printed();
}

TEST(PlaytestPlay, ARememberedNumberIsComparedLaterAndAnUnknownOneFails) {
    testing_support::TemporaryDataFolder folder;
    Driven game;
    EXPECT_FALSE(game.Run(R"(remember frames
wait 0.5
expect number frames > @frames
expect number frames == @frames
expect number frames >= @time.game
remember nothing
)"));
    EXPECT_EQ(game.report.expectationsMet, 1);
    EXPECT_EQ(game.report.expectationsFailed, 2);
    const std::string printed = game.Printed();
    EXPECT_NE(printed.find("frames = 0 (remembered)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("FAILED line 4: expect number frames == @frames: frames is 30, frames was 0"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("FAILED line 5: expect number frames >= @time.game: time.game was not remembered"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("FAILED line 6: remember nothing: there is no number nothing"), std::string::npos)
        << printed;
}

// A lethal hit takes the enemy out of the alive set at once; it is dying, and no kill, until its
// death completes 0.3 s later and the room's score counts it.
TEST(PlaytestPlay, TheEnemyNumbersFollowADelayedDeath) {
    testing_support::TemporaryDataFolder folder;
    Driven game;
    ASSERT_TRUE(game.Run(std::string(INTO_FIRST_RUN) + "wait until number enemies.alive > 0 timeout 5\n"
                                                       "remember enemies.alive\n"
                                                       "expect number enemies.dying == 0\n"))
        << game.Printed();
    game::combat::EnemyManager* enemies = game::combat::EnemyManager::Instance();
    ASSERT_NE(enemies, nullptr);
    game::combat::BasicEnemy* enemy = enemies->ActiveEnemies()[0].TryGet();
    ASSERT_NE(enemy, nullptr);
    enemy->TakeDamage(1e6f, nullptr, false);

    EXPECT_TRUE(game.Run(R"(expect number enemies.alive < @enemies.alive
expect number enemies.dying == 1
expect number run.killScore == 0
wait 0.25
expect number enemies.dying == 1
expect number run.killScore == 0
wait 0.1
expect number enemies.dying == 0
expect number run.killScore == 1
)")) << game.Printed();
}

} // namespace
