// Stopping, restarting, restoring and the player's life: what callers and
// steps can do to a player while it plays.
#include "feedback_fixture.h"
#include <support/log_capture.h>

#include <engine/feedback/action_steps.h>
#include <engine/render/sprite_renderer.h>

namespace feedback_tests {
namespace {

// Interrupts a player in the middle of a run, or changes what its steps act on, and checks what
// the scene and the event log show afterwards. Most tests add steps, call Play, move time on with
// Frame or Frames, and then read X(), the renderer or Played(). RecordStep hooks write to the one
// static list behind Events(), which the fixture constructor empties so that tests don't see each
// other's entries. Steps without a delay run inside Play itself, so some checks need no frame at
// all. Steps have to be added before Play, because EditSteps throws while the player plays.
enum class Ending { Stop, DisableComponent, DeactivateObject, DeactivateParent };

class FeedbackEnding : public FeedbackTest, public testing::WithParamInterface<Ending> {};

TEST_P(FeedbackEnding, StoppingLeavesValuesWhereTheyStand) {
    engine::SceneObject& parent = Object("Parent");
    object.SetParent(&parent);
    // Going from 0 to 1 in one second makes x equal to the seconds played, so the 0.25 s frame
    // leaves it at 0.25.
    Add(Move(0.f, 1.f, 1.f));
    // Its length of 1 s keeps this step running at the interruption, so its stop hook has
    // something to report.
    Add(RecordStep("watch", 0.f, 1.f));
    player.Play();
    Frame(0.25);
    switch (GetParam()) {
    case Ending::Stop:
        player.Stop();
        break;
    case Ending::DisableComponent:
        player.SetEnabled(false);
        break;
    case Ending::DeactivateObject:
        object.SetActive(false);
        break;
    case Ending::DeactivateParent:
        parent.SetActive(false);
        break;
    }
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Events().back().hook, "stop");
    // These 2.5 s go well past the tween's end; a tween still running would have brought x to 1.
    Frames(10, 0.25);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, FeedbackEnding,
                         testing::Values(Ending::Stop, Ending::DisableComponent, Ending::DeactivateObject,
                                         Ending::DeactivateParent));

TEST_F(FeedbackTest, StoppedOrDestroyedWhilePausedItNeverGoesOn) {
    // A hold at the head pauses the player inside Play, so "after" is still waiting when Stop
    // comes.
    Add(engine::HoldStep{});
    Add(RecordStep("after", 0.f));
    player.Play();
    player.Stop();
    player.Resume();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Played().empty());

    player.Play();
    engine::Destroy(object);
    // From here on only the static event list is read, since object and player refer to what was
    // destroyed.
    Frames(3);
    EXPECT_TRUE(Played().empty()); // stopped when disabled on the way out
}

TEST_F(FeedbackTest, PlayingWhilePlayingStartsOver) {
    Add(Move(0.f, 1.f, 1.f));
    Add(RecordStep("end", 1.f));
    player.Play();
    Frames(2, 0.25);
    player.Play();
    EXPECT_FLOAT_EQ(X(), 0.f);
    // This is 0.75 s into the second run but 1.25 s after the first Play, so "end" would already
    // be listed if the first run had gone on.
    Frames(3, 0.25);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(Played().empty());
    Frame(0.25);
    EXPECT_EQ(Played(), (std::vector<std::string>{"end"})); // once: the first run ended
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, RestorePutsBackWhatTheStepsReadAndReadingAgainTakesNewValues) {
    engine::SceneObject& child = Object("Child", &object);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetColor({1.f, 0.f, 0.f, 1.f});
    object.Transform().SetLocalScale({2.f, 2.f, 2.f});
    engine::ScaleStep scale;
    scale.to = engine::Vector3{1.f};
    scale.duration = 0.1f;
    Add(scale);
    engine::TintStep tint;
    tint.to = engine::Color{0.f, 0.f, 1.f, 1.f};
    Add(tint);
    engine::OpacityStep fade;
    fade.to = 0.5f;
    Add(fade);
    engine::SetActiveStep hide;
    hide.target = child;
    hide.value = false;
    Add(hide);
    // Takes scale 2, opaque red and the active child as the values to go back to, before any step
    // changes them.
    player.ReadInitialValues();

    player.Play();
    Frames(2, 0.1);
    EXPECT_EQ(object.Transform().LocalScale(), engine::Vector3{1.f});
    // Tint and fade share one colour: blue comes from the tint, alpha 0.5 from the fade that
    // follows it in the list.
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0.f, 0.f, 1.f, 0.5f}));
    EXPECT_FALSE(child.ActiveSelf());
    player.RestoreInitialValues();
    EXPECT_EQ(object.Transform().LocalScale(), engine::Vector3{2.f});
    EXPECT_EQ(renderer.GetColor(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(child.ActiveSelf());

    object.Transform().SetLocalScale({3.f, 3.f, 3.f});
    // The second reading replaces the first, so the restore below gives 3 and not the earlier 2.
    player.ReadInitialValues();
    player.Play();
    Frames(2, 0.1);
    player.RestoreInitialValues();
    EXPECT_EQ(object.Transform().LocalScale(), engine::Vector3{3.f});
}

TEST_F(FeedbackTest, CodeMayChooseTheRendererOfSpriteStepsAndRefreshThePlayer) {
    auto& renderer = Object("Body", &object).AddComponent<engine::SpriteRenderer>();
    engine::TintStep tint;
    tint.to = engine::Color{0.f, 1.f, 0.f, 1.f};
    Add(tint);
    Add(Move(0.f, 1.f, 0.f));
    for (std::size_t i = 0; i < player.Steps().Count(); ++i) {
        // The list also holds a move step, for which the cast gives null, so it is passed over.
        if (auto* step = dynamic_cast<engine::SpriteRendererStep*>(&player.Steps().At(i))) {
            if (step->Renderer().IsUnset()) step->Renderer() = renderer;
        }
    }
    // Has to follow the assignment above, so that the colour read is that of the chosen renderer,
    // still white here.
    player.ReadInitialValues();
    player.Play();
    Frame();
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0.f, 1.f, 0.f, 1.f}));
    player.RestoreInitialValues();
    EXPECT_EQ(renderer.GetColor(), engine::Color::White());
}

TEST_F(FeedbackTest, ATweenWithoutAStartValueStartsWhereItsTargetIs) {
    object.Transform().SetLocalPosition({0.5f, 0.f, 0.f});
    engine::MoveStep move;
    move.to = engine::Vector3{1.f, 0.f, 0.f};
    move.duration = 1.f;
    move.delay = 0.5f;
    Add(move);
    player.Play();
    object.Transform().SetLocalPosition({0.f, 0.f, 0.f}); // before the step starts
    // 0.75 s less the 0.5 s delay is 0.25 s of tween. Had the start been read at Play, x would be
    // 0.5 + 0.25 * 0.5 = 0.625.
    Frames(3, 0.25);
    EXPECT_NEAR(X(), 0.25f, 1e-5f); // from 0, a quarter of the way
}

TEST_F(FeedbackTest, AStepWithoutATargetOrWithAGoneOneIsSkippedQuietly) {
    engine::TintStep tint; // no renderer on the player's object
    tint.to = engine::Color{0.f};
    Add(tint);
    engine::SceneObject& other = Object("Other");
    engine::ScaleStep scale;
    scale.target = other;
    scale.to = engine::Vector3{5.f};
    Add(scale);
    engine::Destroy(other);
    Frame();
    player.ReadInitialValues();
    player.Play();
    player.RestoreInitialValues();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, StepsHearThePositionAndIntensityOfThePlay) {
    object.Transform().SetPosition({1.f, 2.f, 0.f});
    Add(RecordStep("hit", 0.f));
    player.Play();
    player.Play({4.f, 5.f, 6.f}, 0.5f);
    // Counts all hooks, not only "play": a run that finishes by itself adds no "init", "stop" or
    // "restore" entry.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].position, (engine::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(Events()[0].intensity, 1.f);
    EXPECT_EQ(Events()[1].position, (engine::Vector3{4.f, 5.f, 6.f}));
    EXPECT_EQ(Events()[1].intensity, 0.5f);
}

TEST_F(FeedbackTest, PlaysOnEnableWhenAskedTo) {
    Add(RecordStep("shown", 0.f, 1.f));
    player.SetPlaysOnEnable(true);
    // The object was already active when the flag was set, so it must go off and on again to be
    // enabled anew.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"shown"}));
}

TEST_F(FeedbackTest, AStepMayStopOrRestartItsOwnPlayer) {
    Add(RecordStep("stopper", 0.1f, 0.f, RecordStep::Then::StopPlayer));
    // Due at the same moment as "stopper", yet it must not run once that step has stopped the
    // player.
    Add(RecordStep("afterStop", 0.1f));
    player.Play();
    Frame(0.1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"stopper"}));

    Events().clear();
    player.EditSteps().Clear();
    // PlayAgainOnce resets itself before it calls Play, so the second run passes this step without
    // restarting.
    Add(RecordStep("again", 0.1f, 0.f, RecordStep::Then::PlayAgainOnce));
    Add(RecordStep("tail", 0.2f));
    player.Play();
    Frame(0.1); // "again" restarts the player from inside its own step
    EXPECT_EQ(Played(), (std::vector<std::string>{"again"}));
    Frame(0.1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"again", "again"}));
    // "tail" is due 0.2 s after the restart, not after the first Play, which is why it appears
    // only now.
    Frames(2, 0.1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"again", "again", "tail"}));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, AFailingStepIsLoggedAndTheOthersStillRun) {
    testing_support::LogCapture log;
    // The step writes its "play" entry before it throws, so "broken" is listed although it failed.
    Add(RecordStep("broken", 0.f, 0.f, RecordStep::Then::Fail));
    Add(RecordStep("fine", 0.f));
    player.Play();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the step broke"), 1u);
    EXPECT_EQ(Played(), (std::vector<std::string>{"broken", "fine"}));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, StepsCannotChangeWhileThePlayerPlays) {
    Add(RecordStep("long", 0.f, 1.f));
    player.Play();
    EXPECT_THROW(player.EditSteps(), engine::InvalidOperationError);
}

} // namespace
} // namespace feedback_tests
