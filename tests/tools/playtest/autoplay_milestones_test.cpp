/*
 * Feeds Milestones a made-up series of frames and checks the marks it writes as JSON and the
 * longest wait between steps of progress. Play copies each frame into a View, calls Observe in
 * order of time and then Finish. The order matters, because skills and bosses are judged against
 * what earlier frames showed.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tools/playtest/autoplay/milestones.h>

namespace {

using namespace playtest::autoplay;

/// One frame as the milestones see it.
struct Frame {
    double time = 0.0;
    // A frame that leaves this out counts as a loaded save without levels.
    std::optional<int> skillLevels = 0; ///< None: no save loaded yet.
    int latestRecipe = 0;
    int biomesCompleted = 0;
    bool runInProgress = false;
    bool bossKilled = false;
    int biome = 0;
};

Milestones Play(const std::vector<Frame>& frames, double end) {
    Milestones marks;
    for (const Frame& frame : frames) {
        // A new View for each frame: what a frame leaves out falls back to its default, which is
        // why the cases repeat their skill levels.
        View view;
        view.time = frame.time;
        view.skillLevels = frame.skillLevels;
        view.latestRecipe = frame.latestRecipe;
        view.biomesCompleted = frame.biomesCompleted;
        view.runInProgress = frame.runInProgress;
        view.bossKilled = frame.bossKilled;
        view.biomeIndex = frame.biome;
        marks.Observe(view);
    }
    // Closes the last wait, which no progress has ended.
    marks.Finish(end);
    return marks;
}

TEST(AutoplayMilestones, MarkTheFirstSkillEachBossOnceAndTheLongestWait) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        double end;
        std::string json;
        double longestWait;
    };
    // Waits run from time 0, not from the first frame. Progress at 70, 100, 300 and 320 with the
    // end at 350 leaves gaps of 70, 30, 200, 20 and 30, so 200 is the longest. A fallen boss gets
    // a mark but ends no wait, hence the 1000 in the last case.
    const std::vector<Case> cases = {
        {"nothing happens: the whole game is one wait", {{.time = 1}, {.time = 50}}, 90, "{}", 90},
        {"a prepared save's skills are no purchase",
         {{.time = 2, .skillLevels = 7}, {.time = 30, .skillLevels = 7}},
         40,
         "{}",
         40},
        {"the save loads late: its skills still count as where the game started",
         {{.time = 1, .skillLevels = std::nullopt},
          {.time = 5, .skillLevels = 3},
          {.time = 20, .skillLevels = 4}},
         30,
         R"({"first_skill":20.0})",
         20},
        {"a purchase, a recipe and a biome each end a wait",
         {{.time = 0},
          {.time = 70, .skillLevels = 1},
          {.time = 100, .skillLevels = 1, .latestRecipe = 1},
          {.time = 300, .skillLevels = 1, .latestRecipe = 1, .biomesCompleted = 1},
          {.time = 320, .skillLevels = 2, .latestRecipe = 1, .biomesCompleted = 1}},
         350,
         R"({"first_skill":70.0})",
         200},
        {"a boss counts at its first fall in its biome, not again on a later visit",
         {{.time = 10, .runInProgress = true},
          {.time = 600, .runInProgress = true, .bossKilled = true},
          {.time = 601, .runInProgress = true, .bossKilled = true},
          {.time = 700},
          {.time = 900, .runInProgress = true, .bossKilled = true, .biome = 1},
          {.time = 950},
          {.time = 1000, .runInProgress = true, .bossKilled = true}},
         1000,
         R"({"boss_1":600.0,"boss_2":900.0})",
         1000},
    };
    for (const Case& c : cases) {
        const Milestones marks = Play(c.frames, c.end);
        EXPECT_EQ(marks.Json(), c.json) << c.name;
        EXPECT_DOUBLE_EQ(marks.LongestWait(), c.longestWait) << c.name;
    }
}

} // namespace
