// Tasks awaiting tweens: the two facilities meet at the co_await.
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>

namespace {

// Outlives the component, so a test can read what was noted while a destroyed Fader unwound. It
// also outlives a test, hence the clear in the fixture's constructor.
std::vector<std::string> g_journal;

/// Fades itself in, waits, and notes how each step ended.
class Fader final : public engine::Component {
public:
    float opacity = 0.f;
    void SetOpacity(const float& value) { opacity = value; }

    engine::Task<> FadeIn(engine::CancellationToken token) {
        // Its destructor runs however the coroutine ends: at the last statement, on cancelling or
        // when the owner is destroyed. It reads the fader, which therefore must still be alive
        // during the unwinding.
        struct Exit {
            Fader& fader;
            ~Exit() { g_journal.push_back("exit at " + std::to_string(fader.opacity)); }
        } exit{*this};
        co_await engine::Tween(0.f, 1.f, 0.5f)
            .Bind(engine::Ref<Fader>(*this), &Fader::SetOpacity)
            .Await(token);
        g_journal.push_back("faded");
        co_await engine::Delay(0.2f, token);
        g_journal.push_back("done");
    }
};

class TaskAndTween : public testing_support::WorldTest {
protected:
    TaskAndTween() { g_journal.clear(); }
    Fader& fader = Object("Fader").AddComponent<Fader>();
};

TEST_F(TaskAndTween, ATaskResumesWhenItsTweenEnds) {
    fader.FadeIn({}).Forget();
    // Tween and delay take 0.5 + 0.2 = 0.7 s, well within 60 frames.
    Frames(60);
    EXPECT_EQ(fader.opacity, 1.f);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"faded", "done", "exit at 1.000000"}));
}

TEST_F(TaskAndTween, CancellingTheTokenUnwindsTheTaskAndLeavesTheValue) {
    engine::CancellationTokenSource source;
    fader.FadeIn(source.Token()).Forget();
    // Far enough to have begun and short of the tween's 0.5 s.
    Frames(15);
    source.Cancel();
    // No frame runs after Cancel, so the unwinding happens inside that call. A single entry also
    // shows that "faded" was never reached.
    ASSERT_EQ(g_journal.size(), 1u);
    EXPECT_NE(g_journal[0], "exit at 1.000000");
    const float stopped = fader.opacity;
    Frames(30);
    EXPECT_EQ(fader.opacity, stopped);
}

TEST_F(TaskAndTween, DestroyingTheOwnerMidTweenUnwindsItWhileStillReadable) {
    fader.FadeIn({}).Forget();
    Frames(10);
    engine::Destroy(fader.Object());
    Frame();
    ASSERT_EQ(g_journal.size(), 1u);
    // rfind from position 0 asks whether the text starts this way; the digits after the point are
    // left open.
    EXPECT_EQ(g_journal[0].rfind("exit at 0.", 0), 0u);
    Frames(40); // nothing resumes into the freed component
}

} // namespace
