/*
 * Drives animators built from the fixture's templates through parameters, transitions, triggers,
 * speed, direct jumps and disabling. Frame and Frames run the whole world, while calling Update on
 * an animator advances it by an exact time, which the phase checks rely on. Within a test the
 * steps build on the state left by earlier ones, so their order matters.
 */
#include "animation_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>

namespace {

using engine::Animator;

class AnimatorTest : public animation_test::AnimationTest {
protected:
    // A fixture that loads with errors fails every test here and prints them, rather than leaving
    // only puzzling state mismatches.
    AnimatorTest() { EXPECT_TRUE(errors.IsEmpty()) << errors.Text(); }

    // Makes a new object on each call; the template must exist and carry an Animator, as neither
    // is checked.
    Animator& AnimatorOf(const char* name) { return *Make(name).GetComponent<Animator>(); }
};

TEST_F(AnimatorTest, Animator_ParametersAreSetAndReadByNameOrIdAndUnknownOnesWarnOnce) {
    Animator& animator = AnimatorOf("customer");
    animator.SetFloat(Animator::StringToHash("MovementSpeed"), 0.7f);
    animator.SetBool("Happy", true);
    EXPECT_EQ(animator.GetFloat("MovementSpeed"), 0.7f);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Happy")));
    EXPECT_FALSE(animator.GetBool("Jumpy"));
    // The second string is assembled at run time, so equal ids must come from the characters and
    // not from a shared literal.
    EXPECT_EQ(Animator::StringToHash("Happy"), Animator::StringToHash(std::string("Hap") + "py"));

    // Capturing starts here so that the counts cover only the three wrong calls below.
    testing_support::LogCapture log;
    animator.SetFloat("Nope", 1.f);
    animator.SetFloat("Nope", 2.f);
    animator.SetBool("MovementSpeed", true); // a float, not a bool
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not have: \"Nope\""), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "of another kind this way: \"MovementSpeed\""), 1u);
    // The boolean write of the wrong kind left the float as it was.
    EXPECT_EQ(animator.GetFloat("MovementSpeed"), 0.7f);
    EXPECT_FALSE(animator.HasParameter(Animator::StringToHash("Nope")));
}

TEST_F(AnimatorTest, Animator_TransitionsFollowTheirConditionsAnyStateFirst) {
    Animator& animator = AnimatorOf("customer");
    EXPECT_TRUE(animator.IsInState("idle"));
    struct Step {
        float speed;
        bool happy;
        const char* state;
    };
    // Each row is one frame and starts from the state the row before left. Walking begins
    // somewhere between 0.4 and 0.6. A speed of 0.9 does not break the cheer while Happy holds;
    // once it is cleared, the cheer goes to idle first and reaches walk only on the next frame,
    // one transition at a time.
    const Step steps[] = {{0.4f, false, "idle"}, {0.6f, false, "walk"}, {0.6f, false, "walk"},
                          {0.f, false, "idle"},  {0.f, true, "cheer"},  {0.f, true, "cheer"},
                          {0.9f, true, "cheer"}, {0.9f, false, "idle"}, {0.9f, false, "walk"}};
    for (const Step& step : steps) {
        animator.SetFloat("MovementSpeed", step.speed);
        animator.SetBool("Happy", step.happy);
        Frame();
        EXPECT_EQ(animator.CurrentState(), step.state) << step.speed << " " << step.happy;
    }
}

TEST_F(AnimatorTest, Animator_ATriggerIsTakenOnceAndWaitsUntilATransitionTakesIt) {
    Animator& animator = AnimatorOf("staff");
    EXPECT_TRUE(animator.IsInState("hidden"));
    animator.SetTrigger("Extend");
    Frame();
    EXPECT_TRUE(animator.IsInState("extend"));
    Frames(40); // the draw lasts 0.5 s, then the spin
    EXPECT_TRUE(animator.IsInState("spin"));
    animator.SetTrigger("Retract");
    Frames(30); // the put-away, twice as fast
    EXPECT_TRUE(animator.IsInState("hidden"));
    // Extend was taken: nothing draws the staff again.
    Frames(60);
    EXPECT_TRUE(animator.IsInState("hidden"));

    // Retract set while hidden waits until a state can take it...
    animator.SetTrigger("Retract");
    // Nothing leaves hidden on Retract, so the trigger stays set through these frames.
    Frames(10);
    EXPECT_TRUE(animator.IsInState("hidden"));
    animator.SetTrigger("Extend");
    // The 0.6 s outlast the 0.5 s draw, so the update ends in spin with Retract still pending.
    animator.Update(0.6f);
    EXPECT_TRUE(animator.IsInState("spin"));
    // An update of no length still tests transitions, so the waiting trigger is taken here without
    // any time passing.
    animator.Update(0.f);
    EXPECT_TRUE(animator.IsInState("retract"));
    // ...unless reset.
    animator.Update(1.f);
    animator.SetTrigger("Retract");
    animator.ResetTrigger("Retract");
    animator.SetTrigger("Extend");
    animator.Update(0.6f);
    // The same sequence as before, but with Retract reset this update finds nothing to take.
    animator.Update(0.f);
    EXPECT_TRUE(animator.IsInState("spin"));
}

TEST_F(AnimatorTest, Animator_AFeedbackStepSetsATriggerOnItsOwnOrItsTargetsAnimator) {
    engine::SceneObject& staff = Make("drawn_staff");
    Animator& own = *staff.GetComponent<Animator>();
    Animator& other = *staff.FindChild("Other")->GetComponent<Animator>();
    staff.GetComponent<engine::FeedbackPlayer>()->Play();
    Frame();
    EXPECT_TRUE(own.IsInState("extend"));
    // After one frame only the step for the object's own animator has acted; the one aimed at
    // Other comes later.
    EXPECT_TRUE(other.IsInState("hidden"));
    Frames(40);
    // Asks only whether it has left hidden, whichever state it has reached by now.
    EXPECT_FALSE(other.IsInState("hidden"));
}

TEST_F(AnimatorTest, Animator_AnExitInsideAFrameLeavesThereAndTheRestPlaysInTheNextState) {
    engine::SceneObject& staff = Make("staff");
    Animator& animator = *staff.GetComponent<Animator>();
    animator.SetTrigger("Extend");
    // Takes the trigger without spending time, so the 0.6 s below are counted from the very start
    // of the draw.
    animator.Update(0.f);
    ForgetNotes(staff);
    animator.Update(0.6f);
    // The draw ends at 0.5 s with its event; the spin starts there, its first event included.
    EXPECT_TRUE(animator.IsInState("spin"));
    // 0.6 s less the 0.5 s draw leaves 0.1 s, a tenth of the one-second spin.
    EXPECT_NEAR(animator.NormalizedTime(), 0.1f, 1e-5f);
    // The order counts: the draw's closing event comes before the spin's opening one.
    EXPECT_EQ(Notes(staff), "grown a");
}

TEST_F(AnimatorTest, Animator_SpeedComesFromTheStateItsParameterAndTheAnimator) {
    Animator& animator = AnimatorOf("staff");
    animator.SetTrigger("Extend");
    // Exactly the length of the draw, so the spin begins at phase 0 and the sums below start from
    // there.
    animator.Update(0.5f);
    ASSERT_TRUE(animator.IsInState("spin"));
    animator.SetFloat("SpinSpeed", 2.f);
    animator.Update(0.2f);
    // 0.2 s at the parameter's double speed.
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-5f);
    animator.SetSpeed(0.5f);
    animator.Update(0.2f);
    // The speeds multiply: 0.2 s x 2 x 0.5 adds 0.2 to the earlier 0.4.
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-5f);
    animator.SetSpeed(0.f);
    Frames(30);
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-5f);
    animator.SetSpeed(1.f);
    // At time scale 0 it stands still too.
    engine::Time::SetScale(0.f);
    Frames(30);
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-5f);
    // The scale is global, so it is put back before the test goes on; EXPECT, unlike ASSERT, lets
    // a failed check above still reach this line.
    engine::Time::SetScale(1.f);
    // The retract state plays at twice its clip's pace.
    animator.SetTrigger("Retract");
    // Enters retract without using up time, so the whole 0.1 s that follows is played there.
    animator.Update(0.f);
    animator.Update(0.1f);
    // 0.1 s at double pace is 0.2 s of a 0.5 s clip.
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-5f);
}

TEST_F(AnimatorTest, Animator_PlayJumpsToAStateAtAPhaseAndShowsItsPoseAtOnce) {
    engine::SceneObject& staff = Make("staff");
    Animator& animator = *staff.GetComponent<Animator>();
    const engine::SpriteRenderer& body = *staff.FindChild("Body")->GetComponent<engine::SpriteRenderer>();
    // The second argument is a fraction of the clip, not seconds. No update runs before the
    // checks, so the pose they see was applied by Play itself.
    animator.Play("extend", 0.5f);
    EXPECT_TRUE(animator.IsInState("extend"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-6f);
    // A quarter of a second into the clip: frame 2 of 8 a second, the scale halfway from 1 to 3.
    EXPECT_NEAR(staff.Transform().LocalScale().x, 2.f, 1e-5f);
    EXPECT_EQ(body.GetSprite().Name(), "frames/f2");
    EXPECT_NEAR(body.GetColor().a, 0.5f, 1e-5f);
    // Past its end the pose holds the last frame, and the exit is due at the next update.
    animator.Play("extend", 1.f);
    // 0.5 s at 8 frames a second would call for frame 4, one past the last, so f3 is held.
    EXPECT_EQ(body.GetSprite().Name(), "frames/f3");
    EXPECT_NEAR(staff.Transform().LocalScale().x, 3.f, 1e-5f);
    animator.Update(0.f);
    EXPECT_TRUE(animator.IsInState("spin"));

    testing_support::LogCapture log;
    animator.Play("nowhere");
    // An unknown name only warns; the current state plays on.
    EXPECT_TRUE(animator.IsInState("spin"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not have: \"nowhere\""), 1u);
}

TEST_F(AnimatorTest, Animator_DisablingReturnsToTheDefaultsUnlessKept) {
    Animator& animator = AnimatorOf("customer");
    animator.SetFloat("MovementSpeed", 1.f);
    Frame();
    ASSERT_TRUE(animator.IsInState("walk"));
    animator.Object().SetActive(false);
    // The reset happens on disabling, before any frame or update runs.
    EXPECT_EQ(animator.GetFloat("MovementSpeed"), 0.f);
    EXPECT_TRUE(animator.IsInState("idle"));
    // Values set while disabled hold.
    animator.SetBool("Happy", true);
    // Enabling does not reset a second time, or the Happy set above would be lost.
    animator.Object().SetActive(true);
    Frame();
    EXPECT_TRUE(animator.IsInState("cheer"));

    animator.SetKeepStateOnDisable(true);
    animator.SetFloat("MovementSpeed", 1.f);
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Both the parameter and the state survive the round trip, with no frame in between that could
    // have restored them.
    EXPECT_EQ(animator.GetFloat("MovementSpeed"), 1.f);
    EXPECT_TRUE(animator.IsInState("cheer"));
    // Rebind is the same reset by hand.
    animator.Rebind();
    EXPECT_TRUE(animator.IsInState("idle"));
    // Rebind clears the parameters as well as the state, even with keeping switched on.
    EXPECT_FALSE(animator.GetBool("Happy"));
}

} // namespace
