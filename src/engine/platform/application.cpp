#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include <SDL2/SDL.h>

#include <engine/core/log.h>
#include <engine/input/input_system.h>
#include <engine/platform/application.h>
#include <engine/platform/frame_pacing.h>
#include <engine/render/render_system.h>

namespace engine {
namespace {

std::atomic<bool> quitAsked{false};

/// While minimised nothing is presented, so nothing waits for the display: run at most this often.
constexpr int MINIMISED_FRAME_RATE = 30;
/// The refresh rate of a display that does not tell its own.
constexpr double DEFAULT_HERTZ = 60.0;

DisplayOptions Prepared(const DisplayOptions& options) {
    // The application's own handlers turn SIGINT and SIGTERM into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A write past the user's file-size limit fails as on a full disk, and the save says so,
    // instead of ending the game on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    quitAsked = false;
    return options;
}

} // namespace

StaticEvent<> Application::Quitting;

Application::Application(const ApplicationOptions& options)
    : _display(Prepared(options.display))
    , _pump(&_display) {}

Application::~Application() = default;

std::string_view Application::VersionText() noexcept {
    return SIMMER_VERSION;
}

InputSystem& Application::Input() {
    return _world.System<InputSystem>();
}

void Application::RequestQuit() noexcept {
    quitAsked = true;
}

bool Application::QuitRequested() const noexcept {
    return quitAsked || _pump.QuitRequested() || QuitSignals::Received();
}

void Application::RunFrame(double realSeconds, bool present) {
    _pump.Pump();
    ApplyVSync();
    _world.Tick(realSeconds);
    const RenderSystem* render = _world.FindSystem<RenderSystem>();
    if (!render) {
        if (present) _display.Present();
        return;
    }
    // A frame that changed nothing on the display has nothing to present; one that changed a part
    // of it shows just that part, where the window still shows the frame before.
    if (!render->DrewLastFrame()) return;
    if (!present) {
        _windowShowsLastPicture = false;
        return;
    }
    const RectInt area = render->DrawnArea();
    if (render->DrewWholeFrame() || !_windowShowsLastPicture ||
        !_display.PresentArea(area.x, area.y, area.width, area.height))
        _display.Present();
    _windowShowsLastPicture = true;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    while (!QuitRequested()) {
        const Clock::time_point start = Clock::now();
        const double seconds = std::chrono::duration<double>(start - last).count();
        last = start;
        const bool minimised = _display.IsMinimised();
        RunFrame(seconds, !minimised);

        int rate = FramePacing::TargetFrameRate();
        if (minimised && (rate <= 0 || rate > MINIMISED_FRAME_RATE)) rate = MINIMISED_FRAME_RATE;
        if (!minimised && FramePacing::VSyncCount() > 0 && !_vSyncRefused) {
            // Vertical sync paces the loop only if presenting waited for the display, and some
            // drivers accept it without ever waiting: a frame over in less than half its blanks
            // was not paced, so the frame rate's sleep (or the display's own rate) stays as a
            // floor and the loop never spins.
            const double hertz = _display.CurrentResolution().refreshRate.Value();
            const double blanks = FramePacing::VSyncCount() / (hertz > 0.0 ? hertz : DEFAULT_HERTZ);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            if (took >= blanks * 0.5) {
                next = Clock::now();
                continue;
            }
            if (rate <= 0) rate = static_cast<int>(std::lround(1.0 / blanks));
        }
        if (rate <= 0) {
            next = Clock::now();
            continue;
        }
        // Sleep to a steady beat; after a stall, start the beat again rather than rush.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const Clock::time_point now = Clock::now();
        if (next < now) {
            next = now;
        } else {
            std::this_thread::sleep_until(next);
        }
    }
    Quit();
    return 0;
}

void Application::ApplyVSync() {
    const int wanted = FramePacing::VSyncCount();
    if (wanted == _appliedVSync) return;
    _appliedVSync = wanted;
    _vSyncRefused = !_display.SetSwapInterval(wanted);
    if (_vSyncRefused) {
        Log::Warning("The display refuses a vertical sync of " + std::to_string(wanted) +
                     "; the frame rate paces the game instead.");
    }
}

void Application::Quit() {
    if (_quit) return;
    _quit = true;
    Quitting.Raise();
    _world.NotifyApplicationQuit();
}

} // namespace engine
