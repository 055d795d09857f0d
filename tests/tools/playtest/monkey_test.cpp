#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/printed.h>

#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/monkey/monkey.h>
#include <tools/playtest/monkey/stuck_watch.h>
#include <tools/playtest/report.h>
#include <tools/playtest/session.h>
#include <tools/playtest/trips/trips.h>

namespace {

using namespace playtest;

/// The closing line less the wall time, which no two runs share.
std::string WithoutWallTime(const std::string& json) {
    return std::regex_replace(json, std::regex(R"("wall_seconds":[0-9.]+,)"), "");
}

struct MonkeyRun {
    /// From a new game, or from a copy of a saved data folder of tests/tools/playtest.
    MonkeyRun(std::uint64_t seed, double minutes, const char* save = nullptr) {
        testing_support::TemporaryDataFolder folder;
        if (save)
            std::filesystem::copy(testing_support::SourceFolder(std::string("tests/tools/playtest/") + save),
                                  folder.Path(), std::filesystem::copy_options::recursive);
        testing_support::TemporaryOutput out;
        monkey::Monkey(SessionOptions{.seed = seed}, minutes, out.get()).Run(report);
        printed = out.Printed();
    }
    Report report;
    std::string printed;
};

// A seed plays the same session again, another seed another one; the closing line tells the
// screens the monkey saw and the input it sent.
TEST(Monkey, ASeedPlaysTheSameSessionAgain) {
    const MonkeyRun first(7, 0.5), again(7, 0.5), other(8, 0.5);
    EXPECT_EQ(first.report.stateHash, again.report.stateHash) << first.printed;
    EXPECT_EQ(WithoutWallTime(first.report.Json()), WithoutWallTime(again.report.Json()));
    EXPECT_NE(first.report.stateHash, other.report.stateHash);
    EXPECT_FALSE(first.report.failure) << *first.report.failure;
    EXPECT_NE(first.report.Json().find(R"("screens":{)"), std::string::npos) << first.report.Json();
    EXPECT_NE(first.report.Json().find(R"("main menu":)"), std::string::npos) << first.report.Json();
    EXPECT_GE(first.report.gameSeconds, 30.0);
}

// Each late save opens a later biome, which the biome choice selects: within a few minutes the
// monkey has gone from the main menu through the kitchen's stairs into a run there.
TEST(Monkey, FromEachLateSaveItsRunsGoIntoThatSavesNewestBiome) {
    const struct {
        const char* save;
        const char* biome;
    } cases[] = {{"grotto_save", R"("run, biome 2":)"},
                 {"forge_save", R"("run, biome 3":)"},
                 {"late_save", R"("run, biome 4":)"}};
    for (const auto& c : cases) {
        const MonkeyRun run(3, 2.0, c.save);
        EXPECT_FALSE(run.report.failure) << c.save << ": " << *run.report.failure;
        EXPECT_NE(run.report.Json().find(c.biome), std::string::npos) << c.save << ": " << run.report.Json();
    }
}

// Left alone on the main menu, nothing changes: after a minute the watch calls the input dead;
// it says nothing of a black screen, as the menu shows its picture.
TEST(Monkey, TheWatchCallsAMenuThatNothingChangesDeadInput) {
    testing_support::TemporaryDataFolder folder;
    Session session(SessionOptions{});
    monkey::StuckWatch watch;
    watch.Restart(0.0);
    autoplay::View view;
    std::optional<std::string> fault;
    while (!fault && session.GameSeconds() < monkey::DEAD_INPUT_SECONDS + 10.0) {
        autoplay::Look(session, view);
        fault = watch.Check(session, view, autoplay::NameOf(view.screen), false);
        session.Frame();
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("dead input"), std::string::npos) << *fault;
    EXPECT_NE(fault->find("main menu"), std::string::npos) << *fault;
    EXPECT_GE(session.GameSeconds(), monkey::DEAD_INPUT_SECONDS);
}

// With the menu's objects switched off nothing is drawn but the dark clear colour: the watch
// calls it a black screen once it has lasted its seconds.
TEST(Monkey, TheWatchCallsAPictureAllOfOneDarkColourABlackScreen) {
    testing_support::TemporaryDataFolder folder;
    Session session(SessionOptions{});
    session.Frame();
    engine::Scene& scene = engine::World::Current().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).SetActive(false);
    monkey::StuckWatch watch;
    watch.Restart(session.GameSeconds());
    autoplay::View view;
    std::optional<std::string> fault;
    while (!fault && session.GameSeconds() < 20.0) {
        autoplay::Look(session, view);
        fault = watch.Check(session, view, "nothing", false);
        session.Frame();
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("a black screen"), std::string::npos) << *fault;
    EXPECT_GE(session.GameSeconds(), monkey::BLACK_SCREEN_SECONDS);
}

// A resize comes as the window system's size event does: the game's resolution follows at the
// next frame.
TEST(Monkey, AResizedWindowReachesTheGameThroughTheEventPump) {
    testing_support::TemporaryDataFolder folder;
    Session session(SessionOptions{});
    session.Frame();
    session.ResizeWindow({800, 450});
    session.Frame();
    EXPECT_EQ(session.WindowSize(), engine::Vector2Int(800, 450));
    EXPECT_EQ(session.NumberNamed("screen.width"), 800.0);
    EXPECT_EQ(session.NumberNamed("screen.height"), 450.0);
}

TEST(Report, AFailureFailsAndIsToldAsTheMessage) {
    Report report;
    report.failure = R"(the "upgrades" screen stayed)";
    report.extra = R"("screens":{})";
    EXPECT_FALSE(report.Ok());
    const std::string json = report.Json();
    EXPECT_NE(json.find(R"("ok":false)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("message":"the \"upgrades\" screen stayed","screens":{}})"), std::string::npos)
        << json;
}

// From the tenth census to the last, what is in use may not grow beyond the percent; the totals,
// which hold the pools' resting copies, get five times that, and the bytes an allowance on top.
TEST(Trips, GrowthIsWhatPassesTheTolerance) {
    const Census tenth{.residentBytes = 100u << 20,
                       .heapBytes = 50u << 20,
                       .engineObjects = 10000,
                       .sceneObjects = 4000,
                       .components = 8000,
                       .activeObjects = 300,
                       .activeComponents = 450,
                       .coroutines = 8};
    const auto with = [&](auto change) {
        Census census = tenth;
        change(census);
        return census;
    };
    struct Case {
        const char* name;
        Census last;
        bool grew;
    } cases[] = {
        {"the same", tenth, false},
        {"fewer of everything", Census{}, false},
        {"a hammer left out each run", with([](Census& c) { c.activeObjects += 7; }), true},
        {"active objects within 2 %", with([](Census& c) { c.activeObjects += 6; }), false},
        {"a coroutine left behind each trip", with([](Census& c) { c.coroutines += 90; }), true},
        {"pools grown to a busier room", with([](Census& c) {
             c.engineObjects += 600;
             c.sceneObjects += 200;
         }),
         false},
        {"objects past five times 2 %", with([](Census& c) { c.engineObjects += 1100; }), true},
        {"the heap within its share", with([](Census& c) { c.heapBytes += 5u << 20; }), false},
        {"the heap past it", with([](Census& c) { c.heapBytes += 7u << 20; }), true},
    };
    for (const Case& c : cases) {
        std::string what;
        EXPECT_EQ(trips::Grew(tenth, c.last, 2.0, what), c.grew) << c.name << ": " << what;
    }
}

} // namespace
