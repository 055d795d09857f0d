// The goblin's voice rules, each line counted as the one-shot it starts: idle times before a
// work-start line and chatter, the finished line's delay, accents kept off the start line and
// spaced, and silence while the goblin is hidden.
#include "assistants_fixture.h"
#include <gtest/gtest.h>

#include <game/kitchen/assistants/goblin_assistant_reactive_audio.h>

namespace {

using game::kitchen::GoblinAssistantReactiveAudio;

class GoblinVoiceTest : public assistants_test::AssistantsTest {
protected:
    GoblinVoiceTest()
        : voice(*Spawn("goblin").GetComponent<GoblinAssistantReactiveAudio>()) {}

    int Start() {
        return Lines([&] { voice.NotifyWorkStarted(); });
    }
    int Stop() {
        return Lines([&] { voice.NotifyWorkStopped(); });
    }
    int Accent() {
        return Lines([&] { voice.NotifyThrowSoundPlayed(); });
    }
    int Chatter() {
        return Lines([&] { voice.TryPlayProximitySound(); });
    }

    GoblinAssistantReactiveAudio& voice;
};

TEST_F(GoblinVoiceTest, WorkStart_SpeaksOnlyAfterFiveIdleSeconds) {
    EXPECT_EQ(Start(), 0) << "idle since it was made, under 5 s ago";
    EXPECT_EQ(Start(), 0) << "already working";
    voice.NotifyWorkStopped();
    EXPECT_EQ(LinesOver(4.5), 1) << "the finished line, once";
    EXPECT_EQ(Start(), 0) << "4.5 s after a stop";

    voice.NotifyWorkStopped();
    LinesOver(5.1);
    EXPECT_EQ(Start(), 1);
}

TEST_F(GoblinVoiceTest, WorkFinished_SpeaksASecondAfterTheStopUnlessWorkRestarts) {
    voice.NotifyWorkStarted();
    EXPECT_EQ(Stop(), 0);
    EXPECT_EQ(LinesOver(0.9), 0);
    EXPECT_EQ(LinesOver(0.2), 1);

    voice.NotifyWorkStarted();
    voice.NotifyWorkStopped();
    LinesOver(0.5);
    voice.NotifyWorkStarted(); // back at work within the second
    EXPECT_EQ(LinesOver(2.0), 0);
    EXPECT_TRUE(voice.IsWorking());
}

TEST_F(GoblinVoiceTest, Accent_WaitsForTheStartLineToEndAndThenForItsCooldown) {
    LinesOver(5.1);
    ASSERT_EQ(Start(), 1); // the start line lasts 0.39 s, less 0.2 s of overlap allowed
    LinesOver(0.1);
    EXPECT_EQ(Accent(), 0) << "over the start line";
    LinesOver(0.15);
    EXPECT_EQ(Accent(), 1);
    LinesOver(2.9);
    EXPECT_EQ(Accent(), 0) << "within 3 s of the last accent";
    LinesOver(0.2);
    EXPECT_EQ(Accent(), 1);
}

TEST_F(GoblinVoiceTest, Chatter_OnlyWhenIdleForASecondAndAtMostEveryThreeSeconds) {
    voice.NotifyWorkStarted();
    EXPECT_EQ(Chatter(), 0) << "working";
    voice.NotifyWorkStopped();
    LinesOver(0.5);
    EXPECT_EQ(Chatter(), 0) << "half a second after stopping";
    LinesOver(0.6); // the finished line
    EXPECT_EQ(Chatter(), 1);
    LinesOver(2.9);
    EXPECT_EQ(Chatter(), 0) << "within 3 s of the last chatter";
    LinesOver(0.2);
    EXPECT_EQ(Chatter(), 1);
}

TEST_F(GoblinVoiceTest, Hidden_SaysNothingAndForgetsAPendingFinishedLine) {
    LinesOver(5.1);
    voice.NotifyWorkStarted();
    voice.NotifyWorkStopped();
    voice.Object().SetActive(false);
    EXPECT_EQ(LinesOver(1.5), 0) << "the finished line of a goblin hidden meanwhile";
    LinesOver(5.1);
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(Chatter(), 0);
    voice.NotifyWorkStopped();
    EXPECT_EQ(LinesOver(1.5), 0);

    voice.Object().SetActive(true);
    LinesOver(5.1);
    EXPECT_EQ(Chatter(), 1);
}

} // namespace
