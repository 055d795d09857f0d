// The application's frame loop: frames on their own or paced in real time, and
// every way of quitting.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <utility>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/platform/application.h>
#include <engine/platform/frame_pacing.h>
#include <engine/render/camera.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>

namespace {

using engine::Application;

// Both flags matter: the display renders offscreen, and the 64 by 64 picture keeps each frame's
// work small beside the times measured below.
engine::ApplicationOptions Hidden() {
    return {.display = {.title = "test", .size = {64, 64}, .visible = false, .offscreen = true}};
}

/// Counts frames, and after a number of them asks to quit in the given way.
class Quitter final : public engine::Component {
public:
    int frames = 0;
    int quitAfter = 3;
    bool bySignal = false;
    bool quitNoticed = false;

private:
    void OnUpdate() override {
        // The count rises before the comparison, so with quitAfter at 3 two updates return here
        // and the third asks to quit. Equality makes the request just once; a quitAfter of zero or
        // less would never match, and nothing here would end Run.
        if (++frames != quitAfter) return;
        if (bySignal) {
            // The handler runs before raise returns, so the signal arrives in the middle of this
            // frame's update.
            std::raise(SIGTERM);
        } else {
            Application::RequestQuit();
        }
    }
    void OnApplicationQuit() override { quitNoticed = true; }
};

// A plain function has no object to write to, so its result goes into this global. It outlives a
// test and has to be cleared before it is used.
bool quittingRaised = false;
void OnQuitting() {
    quittingRaised = true;
}

TEST(Application, RunsPacedFramesUntilAQuitIsAskedThenTellsTheWorld) {
    Application application(Hidden());
    Quitter& quitter = engine::SceneObject::Create("Quitter").AddComponent<Quitter>();
    quittingRaised = false;
    Application::Quitting.Add(&OnQuitting);
    // Twenty frames a second is a period of 0.05 s, long enough to stand out from the work of a
    // nearly empty frame.
    engine::FramePacing::SetTargetFrameRate(20);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(application.Run(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(quitter.frames, 3);
    EXPECT_TRUE(quitter.quitNoticed);
    EXPECT_TRUE(quittingRaised);
    // Three frames have two gaps: 2 * 0.05 = 0.1 s, less a tenth for timer tolerance, gives 0.09
    // s. There is no upper bound, so a slow machine cannot fail this.
    EXPECT_GE(seconds, 2 * 0.05 * 0.9); // it slept between its three frames
}

TEST(Application, RunsUnpacedForAFrameRateOfZeroOrLess) {
    for (const int rate : {0, -30}) {
        Application application(Hidden());
        Quitter& quitter = engine::SceneObject::Create("Quitter").AddComponent<Quitter>();
        // The default of three frames would tell nothing: two gaps at 60 a second last about 0.03
        // s, under the limit even when paced. Forty have 39 gaps.
        quitter.quitAfter = 40;
        engine::FramePacing::SetTargetFrameRate(rate);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(application.Run(), 0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(quitter.frames, 40) << rate;
        // Paced at even the default 60 a second, 40 frames would take 0.65 s.
        EXPECT_LT(seconds, 0.5) << rate;
    }
}

TEST(Application, VerticalSyncThatDoesNotWaitStillSleepsToTheFrameRate) {
    // The offscreen display presents at once whatever sync it is asked for, as a virtual X
    // server does: the loop must not spin then.
    Application application(Hidden());
    Quitter& quitter = engine::SceneObject::Create("Quitter").AddComponent<Quitter>();
    // Seven frames have six gaps, 0.3 s in all, so the bound below is 0.27 s.
    quitter.quitAfter = 7;
    engine::FramePacing::SetVSyncCount(1);
    engine::FramePacing::SetTargetFrameRate(20);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(application.Run(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(quitter.frames, 7);
    EXPECT_GE(seconds, 6 * 0.05 * 0.9); // it slept between its frames
    // The count is set through a static call, not on this application, so it is put back for tests
    // that run later in the same process.
    engine::FramePacing::SetVSyncCount(0);
}

TEST(Application, TheSyncCountIsBroughtIntoWhatTheDisplayTakes) {
    Application application(Hidden());
    // Pairs of the count asked for and the count read back: -3 rises to 0, 9 falls to 4, and
    // values from 0 to 4 stay as they are.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {4, 4}, {9, 4}};
    for (const auto& [asked, taken] : cases) {
        engine::FramePacing::SetVSyncCount(asked);
        EXPECT_EQ(engine::FramePacing::VSyncCount(), taken) << asked;
    }
    engine::FramePacing::SetVSyncCount(0);
}

TEST(Application, SigtermIsAQuitLikeAnyOther) {
    Application application(Hidden());
    Quitter& quitter = engine::SceneObject::Create("Quitter").AddComponent<Quitter>();
    quitter.bySignal = true;
    EXPECT_EQ(application.Run(), 0);
    // The frame that raised the signal is counted, and no fourth one starts.
    EXPECT_EQ(quitter.frames, 3);
    EXPECT_TRUE(quitter.quitNoticed);
}

// A write past the file-size limit fails as on a full disk (the save logs it and
// play goes on) instead of ending the game.
TEST(Application, AWritePastTheFileSizeLimitFailsWithoutEndingTheGame) {
    // The application has to exist before the write. Passing the limit raises SIGXFSZ, whose
    // default action ends the process; write returns an error only when that signal does not kill.
    Application application(Hidden());
    // A writable array, because mkstemp replaces the six X's in place; the same buffer then names
    // the file to unlink.
    char path[] = "/tmp/simmerdeep-limit-XXXXXX";
    const int file = ::mkstemp(path);
    ASSERT_GE(file, 0);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit drops to 0. The hard limit is kept, since an unprivileged process could
    // not raise it again to restore the old state.
    const rlimit none{0, previous.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &none);
    const ssize_t written = ::write(file, "x", 1);
    // Copied at once, because the calls that clean up may overwrite errno.
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::close(file);
    ::unlink(path);
    // Checked only after the limit is restored, as a failure report written to a file would be
    // held to zero bytes too.
    EXPECT_EQ(written, -1);
    EXPECT_EQ(error, EFBIG);
}

TEST(Application, OneFrameRunsOnItsOwnAndAStallIsClampedForGameTime) {
    Application application(Hidden());
    application.Input().Inject(engine::KeyChanged{1, engine::Key::Space, true});
    // The elapsed seconds are passed in, so the delta checked below does not depend on the real
    // clock.
    application.RunFrame(1.0 / 60.0, /*present*/ false);
    EXPECT_TRUE(application.Input().IsKeyDown(engine::Key::Space));
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.f / 60.f);

    // A five-second stall: real time reports all of it, while game time stops at the maximum.
    application.RunFrame(5.0, /*present*/ true);
    EXPECT_FLOAT_EQ(engine::Time::RealDeltaTime(), 5.f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::MAXIMUM_DELTA_TIME);
    EXPECT_FALSE(application.QuitRequested());
}

TEST(Application, PresentsOnlyFramesThatDrewSomething) {
    Application application(Hidden());
    engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    const engine::Display& display = application.Display();
    application.RunFrame(1.0 / 60.0);
    // The first frame's count is taken as a baseline, and the later checks compare with it.
    const std::uint64_t presents = display.Presents();
    EXPECT_GE(presents, 1u);
    application.RunFrame(1.0 / 60.0);
    EXPECT_EQ(display.Presents(), presents) << "nothing changed: nothing to present";
    application.World().System<engine::RenderSystem>().RequestRedraw();
    application.RunFrame(1.0 / 60.0);
    EXPECT_EQ(display.Presents(), presents + 1);
}

} // namespace
