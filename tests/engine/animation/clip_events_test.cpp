/*
 * Drives an Animator and ClipPlayers through known stretches of time and checks which animation
 * events were called, in what order and in which pose or state playback ended. Event calls leave
 * short texts on the objects, which the tests read with Notes and clear with ForgetNotes, so an
 * expected string covers the time since the last clearing. Time moves either by a direct Update,
 * for one frame of chosen length, or by Frames, which runs the world at 60 frames a second.
 */
#include "animation_fixture.h"
#include <support/log_capture.h>

namespace {

using engine::Animator;

class ClipEvents : public animation_test::AnimationTest {
protected:
    // Checked for each test, so that broken fixture content shows up as itself and not as odd
    // event notes.
    ClipEvents() { EXPECT_TRUE(errors.IsEmpty()) << errors.Text(); }
};

// The customer idles on a clip that loops once a second with events at 0 (a), 0.25 (b) and 0.75 (c).
TEST_F(ClipEvents, Events_ComeAtTheirTimesAndAFrameThatSkipsThemCallsThemAllInOrder) {
    engine::SceneObject& customer = Make("customer");
    Animator& animator = *customer.GetComponent<Animator>();
    animator.Update(0.f);
    EXPECT_EQ(Notes(customer), "a");
    // An update of no length must not call the event at 0 a second time.
    animator.Update(0.f);
    animator.Update(0.3f);
    EXPECT_EQ(Notes(customer), "a b");
    // From 0.3 to 1.3: c at 0.75, then a at 1.0 and b at 1.25 of the next loop.
    animator.Update(1.f);
    EXPECT_EQ(Notes(customer), "a b c a b");
    ForgetNotes(customer);
    animator.Update(2.f);
    EXPECT_EQ(Notes(customer), "c a b c a b");
    // Frame by frame through the world, each once.
    ForgetNotes(customer);
    Frames(60);
    EXPECT_EQ(Notes(customer), "c a b");
}

TEST_F(ClipEvents, Events_AnEventThatJumpsEndsTheFramesAdvanceThere) {
    engine::SceneObject& customer = Make("customer");
    Animator& animator = *customer.GetComponent<Animator>();
    animator.Update(0.f);
    animator.SetBool("Jumpy", true);
    ForgetNotes(customer);
    // The frame reaches only the event at 0.25. The 0.25 s left over is dropped, not played in the
    // new state, hence a time of exactly 0 below.
    animator.Update(0.5f);
    EXPECT_EQ(Notes(customer), "jump");
    EXPECT_TRUE(animator.IsInState("other"));
    EXPECT_EQ(animator.NormalizedTime(), 0.f);
}

TEST_F(ClipEvents, Events_ReachComponentsBelowTheObjectAndAMissingOneWarnsOnce) {
    engine::SceneObject& customer = Make("customer");
    Animator& animator = *customer.GetComponent<Animator>();
    animator.Play("other");
    testing_support::LogCapture log;
    animator.Update(0.15f);
    EXPECT_EQ(Notes(*customer.FindChild("Hand")), "hand");
    animator.Update(0.1f);
    // Playing the state again restarts it, so its events come due a second time: the hand is
    // called again, but the warning is not repeated.
    animator.Play("other");
    animator.Update(0.3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "finds none at \"Nowhere\""), 1u);
    EXPECT_EQ(Notes(*customer.FindChild("Hand")), "hand hand");
    // At its end the state goes back to idle at half its clip; the rest of the frame plays there.
    ForgetNotes(customer);
    // The state stood at 0.3; 0.7 s finish it and the other 0.3 s carry idle from 0.5 to 0.8, past
    // c at 0.75.
    animator.Update(1.f);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.8f, 1e-5f);
    EXPECT_EQ(Notes(customer), "c");
}

TEST_F(ClipEvents, ClipPlayer_AnErrorOfOneIsLoggedWithItsObjectAndTheOthersPlayOn) {
    engine::SceneObject& first = Make("fuse");
    first.SetName("First");
    engine::SceneObject& second = Make("fuse");
    testing_support::LogCapture log;
    Frames(45); // three quarters of a second: both fuses pass a half
    EXPECT_GE(log.Count(engine::LogLevel::Error, "The fuse burnt out."), 2u);
    // Must stop the test here, since front() of an empty list is undefined.
    ASSERT_FALSE(log.Records().empty());
    EXPECT_NE(log.Records().front().context.find("First"), std::string::npos)
        << log.Records().front().context;
    EXPECT_GT(second.GetComponent<animation_test::Recorder>()->fuse, 0.45f) << "the second played too";
}

TEST_F(ClipEvents, ClipPlayer_PlaysOnceToItsEndAndHoldsTheLastPose) {
    engine::SceneObject& puff = Make("puff");
    engine::ClipPlayer& player = *puff.GetComponent<engine::ClipPlayer>();
    const engine::SpriteRenderer& body = *puff.FindChild("Body")->GetComponent<engine::SpriteRenderer>();
    // Played when enabled, and posed at once.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(body.GetSprite().Name(), "frames/f0");
    Frames(15);
    EXPECT_EQ(body.GetSprite().Name(), "frames/f2");
    EXPECT_NEAR(puff.Transform().LocalScale().x, 2.f, 1e-4f);
    Frames(20);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(body.GetSprite().Name(), "frames/f3");
    EXPECT_NEAR(puff.Transform().LocalScale().x, 3.f, 1e-5f);
    EXPECT_EQ(Notes(puff), "grown");
    // Frames after the end must not call the last event again.
    Frames(30);
    EXPECT_EQ(Notes(puff), "grown");

    // A long frame still ends it with its last event.
    player.Play();
    // Play has put the first pose back before any frame ran.
    EXPECT_NEAR(puff.Transform().LocalScale().x, 1.f, 1e-5f);
    player.Update(5.f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Notes(puff), "grown grown");

    // Stopping holds the pose; disabling stops it; enabling plays it again.
    player.Play();
    Frames(8);
    player.Stop();
    const float held = puff.Transform().LocalScale().x;
    Frames(8);
    EXPECT_EQ(puff.Transform().LocalScale().x, held);
    // Playing again first, so that the disabling below has something to stop.
    player.Play();
    puff.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    puff.SetActive(true);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ClipEvents, ClipPlayer_ALoopingClipPlaysOnAndNoClipPlaysNothing) {
    engine::SceneObject& puff = Make("puff");
    engine::ClipPlayer& player = *puff.GetComponent<engine::ClipPlayer>();
    ForgetNotes(puff);
    player.Play(Clip("clips/beat"));
    // Two full loops and a half: the third gets past b at 2.25 but not to c at 2.75.
    Frames(150); // 2.5 s
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(Notes(puff), "a b c a b c a b");

    engine::ClipPlayer& empty = Object("Empty").AddComponent<engine::ClipPlayer>();
    EXPECT_FALSE(empty.IsPlaying());
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}

} // namespace
