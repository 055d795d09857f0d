#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/printed.h>

#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/ui/tutorials/popup_manager.h>
#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/autoplay/world_view.h>

namespace game::flow {

/// Stands in for what the run manager does not follow by itself yet: the room's kills and the
/// cook's entry into the open door.
struct RunManagerProbe {
    static void Kill(RunManager& run, std::uint32_t score) { run.CountKill(nullptr, score); }
    static void EnterDoor(RunManager& run) { run.OnPlayerEnterDoor(); }
    static void KillBoss(RunManager& run) { run._wasFinalBossKilled = true; }
};

} // namespace game::flow

namespace {

using namespace playtest;
using namespace playtest::autoplay;

/// Lets the bot play on the real game and keeps what it printed.
struct BotRun {
    explicit BotRun(AutoplayOptions options) {
        testing_support::TemporaryOutput out;
        Autoplay(SessionOptions{}, options, out.get()).Run(report);
        printed = out.Printed();
    }
    Report report;
    std::string printed;
};

AutoplayOptions ToRoom2(Device device, double maxMinutes) {
    AutoplayOptions options;
    options.device = device;
    options.goal = Goal::Room2;
    options.maxMinutes = maxMinutes;
    return options;
}

/// A save whose first runs are done: the menu offers Continue, and the kitchen follows.
void CopyPlayedSave(const std::filesystem::path& to) {
    std::filesystem::copy(testing_support::SourceFolder("tests/scenarios/mended/four_biomes"), to,
                          std::filesystem::copy_options::recursive);
}

// From a save the bot continues into the kitchen, takes the stairs into the first biome, and
// when the hunger has ended the run it goes back, does the kitchen's work and starts the next one
// as a player does. The boss is out of reach of a cook with two runs' skills, so the goal is missed.
TEST(Autoplay, EachDeviceGoesFromTheMenuThroughTheKitchenIntoRunAfterRun) {
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        testing_support::TemporaryDataFolder folder;
        CopyPlayedSave(folder.Path());
        AutoplayOptions options = ToRoom2(device, 2.0);
        options.goal = Goal::Boss1;
        BotRun run(options);
        const std::string name = device == Device::Keyboard ? "keyboard" : "gamepad";
        EXPECT_EQ(run.report.runs, 2) << name << "\n" << run.printed;
        EXPECT_NE(run.printed.find("run 1 starts in biome 1"), std::string::npos) << name << "\n"
                                                                                  << run.printed;
        EXPECT_NE(run.printed.find("run 1 ends in room"), std::string::npos) << name << "\n" << run.printed;
        EXPECT_NE(run.printed.find("run 2 starts in biome 1"), std::string::npos) << name << "\n"
                                                                                  << run.printed;
        ASSERT_TRUE(run.report.reached) << name;
        EXPECT_FALSE(*run.report.reached) << name;
        EXPECT_FALSE(run.report.Ok()) << name;
        EXPECT_NEAR(run.report.gameSeconds, 120.0, 0.05) << name;
        EXPECT_NE(run.report.Json().find(R"(,"reached":false,"runs":2,"milestones":{)"), std::string::npos)
            << run.report.Json();
        EXPECT_NE(run.report.Json().find(R"("longest_wait_seconds":)"), std::string::npos)
            << run.report.Json();
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameGame) {
    auto play = [] {
        testing_support::TemporaryDataFolder folder;
        return BotRun(ToRoom2(Device::Keyboard, 0.25)).report;
    };
    const Report first = play(), second = play();
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(first.stateHash, second.stateHash);
    EXPECT_EQ(first.frames, second.frames);
}

// A monster stands beside the cook in its first room: the bot points the cone at it with its
// device, and the knives the cone throws by itself kill it.
TEST(Autoplay, EachDeviceAimsTheConeAtAMonsterUntilItsKnivesKillIt) {
    const game::combat::EnemyData kind; // a monster of no template, worth one kill
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        testing_support::TemporaryDataFolder folder;
        testing_support::TemporaryOutput out;
        Autoplay bot(SessionOptions{}, ToRoom2(device, 2.0), out.get());
        // In the room once the first run's lessons, which hold the game, have been answered.
        auto inRoom = [&] {
            const game::ui::PopupManager* lessons = game::ui::PopupManager::Instance();
            return bot.Seen().screen == Screen::Run && !bot.Seen().covered && bot.Seen().cook && lessons &&
                   !lessons->Object().ActiveSelf();
        };
        while (bot.Step() && !inRoom()) {
        }
        ASSERT_TRUE(inRoom());

        engine::SceneObject* dungeon = bot.GameSession().Find("Dungeon");
        ASSERT_NE(dungeon, nullptr);
        engine::SceneObject::Create("Enemies", dungeon).AddComponent<game::combat::EnemyManager>();
        engine::SceneObject& monster = engine::SceneObject::Create("Monster", dungeon);
        monster.SetLayer(2); // Enemy
        // Below the cook and to its left, where the cone does not point when the room begins.
        const engine::Vector2 cook = *bot.Seen().cook;
        monster.Transform().SetPosition({cook.x - 3.f, cook.y - 1.f, 0.f});
        engine::CircleCollider& collider = monster.AddComponent<engine::CircleCollider>();
        collider.SetRadius(0.4f);
        game::combat::BasicEnemy& enemy = monster.AddComponent<game::combat::BasicEnemy>();
        enemy.SetEnabled(false);
        enemy.SetCollider(&collider);
        enemy.ResetProperties(&kind, 3.f);

        const double until = bot.Seen().time + 10.0;
        while (bot.Step() && bot.Seen().time < until && enemy.Enabled()) {
        }
        EXPECT_FALSE(enemy.Enabled()) << (device == Device::Keyboard ? "keyboard" : "gamepad");
        EXPECT_LE(enemy.CurrentHP(), 0.f);
    }
}

bool s_enteredDoor = false;

// The room's kill score reached, the door breaks open: the bot walks into it, the run moves on,
// and the second room is the goal.
TEST(Autoplay, EachDeviceWalksIntoTheOpenDoorAndSoReachesTheSecondRoom) {
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        const std::string name = device == Device::Keyboard ? "keyboard" : "gamepad";
        testing_support::TemporaryDataFolder folder;
        testing_support::TemporaryOutput out;
        Autoplay bot(SessionOptions{}, ToRoom2(device, 2.0), out.get());
        while (bot.Step() && !(bot.Seen().screen == Screen::Run && !bot.Seen().covered)) {
        }
        game::flow::RunManager* run = game::flow::RunManager::Instance();
        ASSERT_NE(run, nullptr);
        s_enteredDoor = false;
        game::dungeon::ExitDoorManager::OnPlayerEnterDoor.Add(+[] { s_enteredDoor = true; });
        game::flow::RunManagerProbe::Kill(
            *run, static_cast<std::uint32_t>(run->killScoreRequirementAfterPlayerBonus()));

        const double openedAt = bot.Seen().time;
        bool passed = false;
        while (bot.Step()) {
            if (s_enteredDoor && !passed) {
                game::flow::RunManagerProbe::EnterDoor(*run);
                passed = true;
            }
        }
        EXPECT_TRUE(passed) << name;
        EXPECT_TRUE(bot.GoalReached()) << name;
        // From the room's middle to the back wall and through the fade into the next room.
        EXPECT_LT(bot.Seen().time - openedAt, 8.0) << name;
        EXPECT_EQ(bot.Seen().roomIndex, 1) << name;
    }
}

// A played save's skills were bought before the bot began: loading it is no purchase, though the
// menu's save handler shows none of them at first.
TEST(Autoplay, APlayedSavesSkillsAreNotTakenForTheFirstSkill) {
    testing_support::TemporaryDataFolder folder;
    std::filesystem::copy(testing_support::SourceFolder("tests/tools/playtest/boss_save"), folder.Path(),
                          std::filesystem::copy_options::recursive);
    AutoplayOptions options = ToRoom2(Device::Keyboard, 0.2);
    options.goal = Goal::FirstSkill;
    BotRun run(options);
    ASSERT_TRUE(run.report.reached);
    EXPECT_FALSE(*run.report.reached) << run.printed;
}

// On a phone with a notch the bot's fingers take it through the menus (taps) and the kitchen's
// stairs (the interact button) into a run, where the movement stick walks the cook.
TEST(Autoplay, ByTouchOnAPhoneTheFingersReachARunAndWalkTheCook) {
    testing_support::TemporaryDataFolder folder;
    testing_support::TemporaryOutput out;
    const SessionOptions phone{.seed = 1,
                               .size = {2340, 1080},
                               .mobile = true,
                               .safeAreaInsets = {.left = 132, .bottom = 63, .right = 132, .top = 0}};
    Autoplay bot(phone, ToRoom2(Device::Touch, 2.0), out.get());
    while (bot.Step() && !(bot.Seen().screen == Screen::Run && !bot.Seen().covered && bot.Seen().cook)) {
    }
    ASSERT_EQ(bot.Seen().screen, Screen::Run);
    const engine::Vector2 start = *bot.Seen().cook;
    const double from = bot.Seen().time;
    while (bot.Step() && bot.Seen().time - from < 3.0) {
    }
    ASSERT_TRUE(bot.Seen().cook);
    EXPECT_GT(std::hypot(bot.Seen().cook->x - start.x, bot.Seen().cook->y - start.y), 0.5f);
}

// In a run by touch the right thumb leaves the aim stick for the weapons' on-screen buttons, in
// turn, as the keyboard's hand clicks both mouse buttons: each raises its fire input in the game.
TEST(Autoplay, ByTouchTheThumbPressesBothFireButtonsWhileMonstersAreAbout) {
    testing_support::TemporaryDataFolder folder;
    testing_support::TemporaryOutput out;
    const SessionOptions phone{.seed = 1, .size = {2340, 1080}, .mobile = true};
    // The presses counted, kept past the game that raises them.
    int fired = 0;
    int altFired = 0;
    Autoplay bot(phone, ToRoom2(Device::Touch, 2.0), out.get());
    while (bot.Step() && !(bot.Seen().screen == Screen::Run && !bot.Seen().covered)) {
    }
    game::flow::InputListener* hub = game::flow::InputListener::Instance();
    ASSERT_NE(hub, nullptr);
    hub->FireStarted.Add(*hub, [counter = &fired] { ++*counter; });
    hub->AltFireStarted.Add(*hub, [counter = &altFired] { ++*counter; });
    const double from = bot.Seen().time;
    while (bot.Step() && (fired == 0 || altFired == 0) && bot.Seen().time - from < 30.0) {
    }
    EXPECT_GT(fired, 0);
    EXPECT_GT(altFired, 0);
}

// Playing for the ending from a save with every biome open, the bot takes the last biome; once its
// boss has fallen and the run is over, the way home shows the ending, which is the goal, and the
// boss's fall is a milestone.
TEST(Autoplay, TheLastBiomesBossLeadsTheBotToTheEnding) {
    testing_support::TemporaryDataFolder folder;
    CopyPlayedSave(folder.Path());
    AutoplayOptions options = ToRoom2(Device::Keyboard, 3.0);
    options.goal = Goal::Ending;
    testing_support::TemporaryOutput out;
    Autoplay bot(SessionOptions{}, options, out.get());
    while (bot.Step() && !(bot.Seen().screen == Screen::Run && !bot.Seen().covered)) {
    }
    ASSERT_EQ(bot.Seen().screen, Screen::Run);
    EXPECT_EQ(bot.Seen().biomeIndex, 3);
    game::flow::RunManager* run = game::flow::RunManager::Instance();
    ASSERT_NE(run, nullptr);
    game::flow::RunManagerProbe::KillBoss(*run);
    bot.Step();
    run->EndRunExternal();
    while (bot.Step()) {
    }
    EXPECT_TRUE(bot.GoalReached());
    ASSERT_EQ(bot.Marks().Bosses().size(), 1u);
    EXPECT_EQ(bot.Marks().Bosses()[0].first, 4);
    EXPECT_TRUE(bot.Seen().endingSeen);
}

TEST(Autoplay, AGoalIsReachedOnlyInItsPlace) {
    View secondRoom;
    secondRoom.runInProgress = true;
    secondRoom.roomIndex = 1;
    EXPECT_TRUE(Reached(Goal::Room2, secondRoom));
    View moving = secondRoom;
    moving.changingRoom = true;
    EXPECT_FALSE(Reached(Goal::Room2, moving));
    EXPECT_FALSE(Reached(Goal::Boss1, secondRoom));

    View boss;
    boss.bossKilled = true;
    EXPECT_TRUE(Reached(Goal::Boss1, boss));
    boss.biomeIndex = 1;
    EXPECT_FALSE(Reached(Goal::Boss1, boss));

    View ending;
    EXPECT_FALSE(Reached(Goal::Ending, ending));
    ending.endingSeen = true;
    EXPECT_TRUE(Reached(Goal::Ending, ending));
    EXPECT_FALSE(Reached(Goal::Ending, ending, {.endingSeen = true})) << "shown before the bot played";
}

} // namespace
