/*
 * Clicks buttons whose calls were wired in content and checks what reaches the targets. Calls run
 * with their authored arguments, those with a destroyed target are skipped, an error in one does
 * not stop the others, and a clone's calls go to the clone's own objects.
 */
#include "kitchen_fixture.h"
#include <support/log_capture.h>

namespace {

using content_test::Button;
using content_test::Counter;
using content_test::Light;
using content_test::Torch;
using engine::Instantiate;
using engine::SceneObject;

using WiringTest = content_test::KitchenTest;

TEST_F(WiringTest, InvokeCallsEachWiredOperationInOrderWithItsArgument) {
    SceneObject& post = Instantiate(Named("props/lamp_post"));
    const Button& button = *post.GetComponent<Button>();
    EXPECT_EQ(button.onClick.Count(), 3u);

    button.Click();
    EXPECT_EQ(post.FindChild("Lamp")->GetComponent<Torch>()->snuffed, 1);
    EXPECT_EQ(post.FindChild("Lamp/Flame")->GetComponent<Light>()->radius, 5.f);
    EXPECT_EQ(Soup().price, 22u); // a data asset as the target
}

TEST_F(WiringTest, CallsWhoseTargetIsGoneAreSkipped) {
    SceneObject& post = Instantiate(Named("props/lamp_post"));
    engine::Destroy(*post.FindChild("Lamp"));
    // Destroyed objects stay resolvable until the frame ends, so the click has to come after it.
    // The lamp takes its flame along, which leaves the price as the one effect to check.
    Frame();
    post.GetComponent<Button>()->Click();
    EXPECT_EQ(Soup().price, 22u);
}

TEST_F(WiringTest, AnErrorInOneCallIsLoggedAndTheRestStillRun) {
    SceneObject& jammed = Instantiate(Named("props/jammed_switch"));
    testing_support::LogCapture log;
    jammed.GetComponent<Button>()->Click();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the counter jammed"), 1u);
    EXPECT_EQ(jammed.GetComponent<Counter>()->total, 1);
}

TEST_F(WiringTest, AClonedWiringCallsTheClonesObjects) {
    SceneObject& post = Instantiate(Named("props/lamp_post"));
    SceneObject& copy = engine::Clone(post);
    copy.GetComponent<Button>()->Click();
    EXPECT_EQ(copy.FindChild("Lamp")->GetComponent<Torch>()->snuffed, 1);
    // Guards against a clone whose wiring still points at the source.
    EXPECT_EQ(post.FindChild("Lamp")->GetComponent<Torch>()->snuffed, 0);
}

} // namespace
