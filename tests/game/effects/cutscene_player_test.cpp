/*
 * Plays small authored cutscenes and watches how the wait for them ends. Start launches a
 * coroutine that nobody awaits, and it writes the ending into the fixture's outcome, which tests
 * read between frames. Slides are advanced either by calling the input handler directly or by
 * injecting keys, which needs a hub in the world. The time scale is shared by the whole process,
 * so the fixture puts it back after each test.
 */
#include "effects_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <engine/input/device_event.h>
#include <engine/scene/world.h>
#include <game/effects/cutscene_player.h>

namespace {

using game::effects::CutscenePlayer;

enum class Outcome { Waiting, Completed, Cancelled };

class CutscenePlayerTest : public effects_test::EffectsTest {
protected:
    // Done in the destructor so that the scale is restored even when a failed ASSERT leaves the
    // test early.
    ~CutscenePlayerTest() override { engine::Time::SetScale(1.f); }

    /// Plays the cutscene to its end, writing down how the wait ended.
    static engine::Task<> Watch(engine::TemplateRef<CutscenePlayer> cutscene, engine::CancellationToken token,
                                Outcome* outcome) {
        // Cancellation comes back as a bool instead of an exception, so both endings reach the
        // write below.
        const bool cancelled =
            co_await CutscenePlayer::CompleteCutscene(cutscene, token).SuppressCancellationThrow();
        *outcome = cancelled ? Outcome::Cancelled : Outcome::Completed;
    }

    // Tests look for the cutscene right after this call, so the wait has to instantiate it before
    // it first suspends.
    void Start(const char* name, engine::CancellationToken token = {}) {
        Watch(Named<CutscenePlayer>(name), std::move(token), &outcome).Forget();
    }

    /// A key pressed and let go, a frame each.
    void Press(engine::Key key) {
        // Press and release get separate frames, so each is seen as a change of its own.
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, key, true});
        Frame();
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, key, false});
        Frame();
    }

    // Searches the scene on each call, because the cutscene destroys itself and a kept pointer
    // would dangle. Null means it has gone.
    CutscenePlayer* Cutscene() { return world.Scenes().ActiveScene().FindComponent<CutscenePlayer>(); }
    bool Shows(const char* slide) { return Cutscene()->Object().FindChild(slide)->ActiveSelf(); }

    Outcome outcome = Outcome::Waiting;
};

TEST_F(CutscenePlayerTest, CompleteCutscene_WaitsAtEachHoldOnRealTimeUntilTheCutsceneHasGone) {
    engine::Time::SetScale(0.f); // paused: cutscenes run on real time
    Start("cutscenes/two_slides");
    ASSERT_NE(Cutscene(), nullptr);
    EXPECT_EQ(Cutscene()->Transform().Position(), engine::Vector3(0.f));
    EXPECT_TRUE(Shows("First"));
    Frames(30);
    EXPECT_TRUE(Cutscene()->IsPaused());

    Cutscene()->OnAdvanceInput({});
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(Shows("Second"));
    Frames(30);
    EXPECT_EQ(outcome, Outcome::Waiting);

    Cutscene()->OnAdvanceInput({}); // destroys itself 0.5 s later
    // 24 frames stay short of the half second and the 8 after them go past it, which brackets the
    // moment of destruction.
    Frames(24);
    EXPECT_EQ(outcome, Outcome::Waiting);
    Frames(8);
    EXPECT_EQ(Cutscene(), nullptr);
    EXPECT_EQ(outcome, Outcome::Completed);
}

TEST_F(CutscenePlayerTest, CutscenePlayer_OnePressPassesOneHold) {
    AddHub();
    Start("cutscenes/two_slides");
    Frame();
    Press(engine::Key::Enter); // both submit and advance-slide
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(Shows("Second"));
    // Had the one press passed both holds, the cutscene would have destroyed itself within these
    // frames.
    Frames(40);
    ASSERT_NE(Cutscene(), nullptr);
    EXPECT_TRUE(Cutscene()->IsPaused()); // at the second hold, not on the way out

    Press(engine::Key::Space);
    Frames(32);
    EXPECT_EQ(outcome, Outcome::Completed);
}

TEST_F(CutscenePlayerTest, CutscenePlayer_LetsGoOfTheActionsAfterItsHubHasGone) {
    game::flow::InputListener& hub = AddHub();
    // The counts are read through these references after the hub's object is destroyed, so the
    // actions have to outlive the hub.
    engine::InputAction& submit = hub.UI().Submit();
    engine::InputAction& advance = hub.UI().AdvanceSlide();
    Start("cutscenes/held");
    CutscenePlayer& cutscene = *Cutscene();
    EXPECT_EQ(submit.Performed.Count(), 1u);

    engine::Destroy(hub.Object());
    Frame();
    cutscene.SetEnabled(false);
    EXPECT_EQ(submit.Performed.Count(), 0u);
    EXPECT_EQ(advance.Performed.Count(), 0u);

    // The counts rise on the references taken from the first hub, so the second hub must hand out
    // the same actions.
    AddHub();
    cutscene.SetEnabled(true);
    EXPECT_EQ(submit.Performed.Count(), 1u);
    EXPECT_EQ(advance.Performed.Count(), 1u);
}

TEST_F(CutscenePlayerTest, CompleteCutscene_ACutsceneThatNeverEndsWaitsUntilTheTokenIsCancelled) {
    engine::CancellationTokenSource source;
    Start("cutscenes/held", source.Token());
    Frames(60);
    EXPECT_EQ(outcome, Outcome::Waiting);
    source.Cancel();
    // No frame runs after Cancel: the waiting coroutine is resumed inside that call.
    EXPECT_EQ(outcome, Outcome::Cancelled);
    Frame();
    EXPECT_NE(Cutscene(), nullptr); // left alone
}

TEST_F(CutscenePlayerTest, CutscenePlayer_ASequenceThatEndsWithoutDestroyingItsCutsceneDestroysIt) {
    Start("cutscenes/no_ending");
    Frames(36);
    EXPECT_EQ(Cutscene(), nullptr);
    EXPECT_EQ(outcome, Outcome::Completed);
}

TEST_F(CutscenePlayerTest, CompleteCutscene_WithoutACutsceneSaysSoAndCompletes) {
    testing_support::LogCapture log;
    Watch({}, {}, &outcome).Forget();
    // An empty reference has nothing to wait for, so the task ends inside Watch without a frame.
    EXPECT_EQ(outcome, Outcome::Completed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no cutscene"));
}

} // namespace
