// The fader: fades on real time, overlapping fades, cancelling, and moving
// scenes and objects behind the fade with the player's input off.
#include "flow_fixture.h"

#include <engine/core/time.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/world.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/screen_transition.h>

namespace flow_test {
namespace {

using game::flow::ScreenTransition;

// The tests ask the render system for the fade's opacity and active flag, not the fader itself, so
// they check what the renderer was told to draw.
class FaderTest : public FlowTest {
protected:
    float Opacity() const { return engine::RenderSystem::Current().Fade().Opacity(); }
    bool FeatureOn() const { return engine::RenderSystem::Current().Fade().IsActive(); }
    /// Frames of real time, 60 a second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    ScreenTransition& fader = Asset<ScreenTransition>("screen_transition");
};

TEST_F(FaderTest, ScreenTransition_FadesOutAndBackInOnRealTime) {
    EXPECT_EQ(ScreenTransition::Instance(), &fader);
    engine::Time::SetScale(0.f); // a paused game fades all the same

    Watch(fader.Fade(0.f, 1.f, 0.5f, {}));
    // Fifteen frames are half of the 0.5 s fade, hence an opacity near 0.5. One frame moves it by
    // about 0.033, so the tolerance of 0.05 allows for being a frame early or late.
    Seconds(0.25f);
    EXPECT_NEAR(Opacity(), 0.5f, 0.05f);
    EXPECT_EQ(Watched(), Outcome::Running);
    Seconds(0.3f);
    EXPECT_EQ(Watched(), Outcome::Completed);
    EXPECT_EQ(Opacity(), 1.f);
    EXPECT_TRUE(FeatureOn());

    Watch(fader.Fade(1.f, 0.f, 0.5f, {}));
    Seconds(0.55f);
    EXPECT_EQ(Watched(), Outcome::Completed);
    EXPECT_EQ(Opacity(), 0.f);
    EXPECT_FALSE(FeatureOn()); // nothing to see, no full-screen pass

    // 1e-40 lies below the smallest normal float but is not zero, so the overlay must stay on. A
    // comparison with a tolerance would switch it off. With a duration of 0 the fade is done after
    // a single frame.
    Watch(fader.Fade(0.f, 1e-40f, 0.f, {})); // a trace of cover, not none
    Frame();
    EXPECT_EQ(Watched(), Outcome::Completed);
    EXPECT_TRUE(FeatureOn());
}

TEST_F(FaderTest, ScreenTransition_TheLatestFadeOwnsTheOverlayAndEachEndsOnTime) {
    Watcher& first = Object("First").AddComponent<Watcher>();
    first.Watch(fader.Fade(0.f, 1.f, 1.f, {})).Forget();
    Seconds(0.25f);
    Watch(fader.Fade(1.f, 0.f, 0.25f, {}));
    // No frame has run since the second Fade() call, so a fade writes its starting opacity at
    // once.
    EXPECT_EQ(Opacity(), 1.f);

    // The first fade is now 33 frames into its 60, so it still runs while the second, 15 frames
    // long, has ended.
    Seconds(0.3f);
    EXPECT_EQ(Watched(), Outcome::Completed);
    EXPECT_EQ(first.outcome, Outcome::Running);
    EXPECT_EQ(Opacity(), 0.f);
    EXPECT_FALSE(FeatureOn());

    Seconds(0.5f);
    EXPECT_EQ(first.outcome, Outcome::Completed);
    EXPECT_EQ(Opacity(), 0.f); // the earlier fade no longer writes
}

TEST_F(FaderTest, ScreenTransition_ACancelledFadeStandsWhereItIs) {
    engine::CancellationTokenSource source;
    Watch(fader.Fade(0.f, 1.f, 1.f, source.Token()));
    Seconds(0.5f);
    source.Cancel();
    // The outcome is read without a frame in between: cancelling ends the fade within Cancel()
    // itself.
    EXPECT_EQ(Watched(), Outcome::Cancelled);
    const float at = Opacity();
    Seconds(1.f);
    EXPECT_NEAR(at, 0.5f, 0.05f);
    // Exact equality is meant: a fade that went on would have reached 1 during the extra second.
    EXPECT_EQ(Opacity(), at);
    EXPECT_TRUE(FeatureOn());
}

TEST_F(FaderTest, ScreenTransition_MovesSceneBehindTheFadeWithInputOff) {
    bool built = false;
    world.Scenes().Register(0, "menu", [](engine::Scene&) {});
    world.Scenes().Register(1, "game", [&built](engine::Scene&) { built = true; });
    auto& hub = *Spawn("hub").GetComponent<game::flow::InputListener>();
    Frame();

    fader.MoveScene(1, 1.f, {}).Forget();
    // Input goes off and the transition counts as running before MoveScene() returns, which is
    // what lets the second call below be turned away.
    EXPECT_FALSE(hub.Enabled());
    EXPECT_TRUE(fader.IsTransitioning());
    Watch(fader.MoveScene(0, 1.f, {}));
    EXPECT_EQ(Watched(), Outcome::Cancelled); // one load at a time

    Seconds(0.5f); // loaded to 90 %, the screen not yet covered
    EXPECT_FALSE(built);
    // This makes 66 frames, or 1.1 s: the cover is complete at 1 s, the new scene is built, and
    // the fade back in has only begun, so the opacity is still above 0.8.
    Seconds(0.6f);
    EXPECT_TRUE(built);
    EXPECT_FALSE(game::flow::InputListener::HasInstance()); // the old scene went with its hub
    EXPECT_GT(Opacity(), 0.8f);

    Seconds(1.f);
    EXPECT_FALSE(fader.IsTransitioning());
    EXPECT_EQ(Opacity(), 0.f);
}

TEST_F(FaderTest, ScreenTransition_ACancelledMoveStillLetsItsSceneInSoTheNextMoveRuns) {
    int menus = 0;
    int games = 0;
    world.Scenes().Register(0, "menu", [&menus](engine::Scene&) { ++menus; });
    world.Scenes().Register(1, "game", [&games](engine::Scene&) { ++games; });
    auto& hub = *Spawn("hub").GetComponent<game::flow::InputListener>();
    engine::CancellationTokenSource source;
    source.Cancel();
    Watch(fader.MoveScene(1, 1.f, source.Token()));
    EXPECT_EQ(Watched(), Outcome::Cancelled);
    EXPECT_FALSE(fader.IsTransitioning()); // cancelled before it began: nothing loads

    engine::CancellationTokenSource later;
    Watch(fader.MoveScene(1, 1.f, later.Token()));
    Seconds(0.5f);
    later.Cancel();
    EXPECT_EQ(Watched(), Outcome::Cancelled);
    // The hub has to be read before the next frame, because the scene that owns it is replaced
    // there.
    EXPECT_TRUE(hub.Enabled());
    Frame();
    // The load was already under way when the move was cancelled, so the scene still comes in.
    // Were it held back, the transition would stay open and the move below would be refused. The
    // count of 1 also shows that the first, already cancelled move loaded nothing.
    EXPECT_EQ(games, 1);
    EXPECT_FALSE(fader.IsTransitioning());

    fader.MoveScene(0, 0.25f, {}).Forget();
    EXPECT_TRUE(fader.IsTransitioning());
    Seconds(0.6f);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(fader.IsTransitioning());
    EXPECT_EQ(Opacity(), 0.f);
}

TEST_F(FaderTest, ScreenTransition_SwapsObjectsBehindTheFade) {
    engine::SceneObject& kitchen = Object("Kitchen");
    engine::SceneObject& dungeon = Object("Dungeon");
    dungeon.SetActive(false);
    auto& hub = *Spawn("hub").GetComponent<game::flow::InputListener>();

    // The first list is switched on and the second off, once the screen is covered.
    Watch(fader.ChangeActiveSceneObjects({&dungeon}, {&kitchen}, 0.25f, {}));
    EXPECT_FALSE(hub.Enabled());
    Seconds(0.3f);
    EXPECT_FALSE(kitchen.ActiveSelf());
    EXPECT_TRUE(dungeon.ActiveSelf());
    // Input returns with the swap at 0.25 s, while the fade back in still has until about 0.5 s to
    // run.
    EXPECT_TRUE(hub.Enabled());
    Seconds(0.3f);
    EXPECT_EQ(Watched(), Outcome::Completed);
    EXPECT_EQ(Opacity(), 0.f);
}

TEST_F(FaderTest, ScreenTransition_ACancelledSwapGivesInputBack) {
    auto& hub = *Spawn("hub").GetComponent<game::flow::InputListener>();
    engine::CancellationTokenSource source;
    Watch(fader.ChangeActiveSceneObjects({}, {}, 1.f, source.Token()));
    Seconds(0.5f);
    EXPECT_FALSE(hub.Enabled());
    source.Cancel();
    EXPECT_EQ(Watched(), Outcome::Cancelled);
    // Half a second into a one-second fade the swap has not happened yet, so here it is the
    // cancellation that returns the input, again without waiting for a frame.
    EXPECT_TRUE(hub.Enabled());
}

} // namespace
} // namespace flow_test
