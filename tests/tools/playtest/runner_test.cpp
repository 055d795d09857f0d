/*
 * Plays short scripts on the real game and checks the report and the printed lines they leave.
 * Each test hands its text to ScriptRun, which parses and runs it at once in its constructor, so
 * the test body only reads results. Frame counts are exact because game time advances by 1/60 s a
 * frame.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <support/printed.h>

#include <tools/playtest/runner.h>

namespace {

using namespace playtest;

/// Runs a script on the real game and keeps what it printed.
struct ScriptRun {
    explicit ScriptRun(const char* text, SessionOptions options = {}) {
        testing_support::TemporaryOutput out;
        {
            // The runner is destroyed before the output is read, so anything it writes while
            // closing down is kept too.
            Runner runner(options, out.get());
            runner.Run(ParseScript(text), report);
        }
        printed = out.Printed();
    }
    Report report;
    std::string printed;
};

// The script's own frame number starts again at a relaunch, while the report adds the launches up:
// 60 frames for the wait and 2 after the relaunch make 62.
TEST(PlaytestRunner, CountsFramesAcrossLaunchesAndTalliesExpectations) {
    ScriptRun run(R"(wait 1
expect number frames == 60
expect number time.game >= 1
relaunch
key press Space
expect number frames == 2
)");
    EXPECT_TRUE(run.report.Ok()) << run.printed;
    EXPECT_EQ(run.report.expectationsMet, 3);
    EXPECT_EQ(run.report.launches, 2);
    EXPECT_EQ(run.report.frames, 62u);
    EXPECT_NEAR(run.report.gameSeconds, 62.0 / 60.0, 1e-9);
}

TEST(PlaytestRunner, AFailedExpectationOrTimedOutWaitFailsTheRunWithItsLine) {
    ScriptRun run(R"(expect exists Nowhere
wait until active Nowhere timeout 0.5
expect number frames == 30
)");
    EXPECT_FALSE(run.report.Ok());
    EXPECT_EQ(run.report.expectationsFailed, 1);
    EXPECT_EQ(run.report.expectationsMet, 1);
    EXPECT_NE(run.printed.find("FAILED line 1: expect exists Nowhere: there is no such object"),
              std::string::npos);
    EXPECT_NE(run.printed.find("FAILED line 2:"), std::string::npos) << run.printed;
}

TEST(PlaytestRunner, TheSameScriptAndSeedGiveTheSameStateHash) {
    const char* script = "wait 0.5\nmouse click left at 10 10\n";
    ScriptRun first(script), second(script);
    EXPECT_EQ(first.report.stateHash, second.report.stateHash);
    ScriptRun longer("wait 0.6\nmouse click left at 10 10\n");
    EXPECT_NE(first.report.stateHash, longer.report.stateHash);
}

// Had anything after quit run, the missing object would have failed and the relaunch made launches
// 2.
TEST(PlaytestRunner, QuitEndsTheScript) {
    ScriptRun run("quit\nexpect exists Nowhere\nrelaunch\nexpect exists Nowhere\n");
    EXPECT_TRUE(run.report.Ok());
    EXPECT_EQ(run.report.expectationsFailed, 0);
    EXPECT_EQ(run.report.launches, 1);
}

// A player quits with the menu's own button and comes back later.
TEST(PlaytestRunner, AGameThatQuitsByItselfGoesOnAtTheNextRelaunchOrEndsTheScript) {
    // The last line would fail if it ran, so it shows that lines are skipped once the game has
    // quit.
    constexpr const char* QUIT = "wait 1\npress Menu/Canvas/Column/Buttons/Quit\nexpect exists Nowhere\n";
    ScriptRun relaunched((std::string(QUIT) + "relaunch\nwait 0.5\nexpect exists Menu\n").c_str());
    EXPECT_TRUE(relaunched.report.Ok()) << relaunched.printed;
    EXPECT_EQ(relaunched.report.launches, 2);
    EXPECT_EQ(relaunched.report.expectationsMet, 1);

    ScriptRun ended(QUIT);
    EXPECT_TRUE(ended.report.Ok()) << ended.printed;
    EXPECT_EQ(ended.report.expectationsFailed, 0);
}

} // namespace
