// Application: the running game. It owns the window and the world and runs
// frames: the platform's events, the world for the real time since the last
// frame (the world clamps a long stall for game time), the picture, then sleep
// to the frame rate (see FramePacing).
//
//   engine::Application application({.display = {.rememberScreen = true}});
//   ... load content into application.World() ...
//   return application.Run();
//
// A driver that keeps its own time (the playtest tool) calls RunFrame instead:
//
//   application.Input().Inject(engine::KeyChanged{...});
//   application.RunFrame(1.0 / 60.0, /*present*/ false);
//
// Closing the window, SIGINT, SIGTERM and RequestQuit all end Run the same
// way: Quitting is raised, then the world's quit notice, and the world ends.
#pragma once

#include <string_view>

#include <engine/core/event.h>
#include <engine/platform/display.h>
#include <engine/platform/event_pump.h>
#include <engine/platform/quit_signals.h>
#include <engine/scene/world.h>

namespace engine {

class InputSystem;

struct ApplicationOptions {
    DisplayOptions display;
};

class Application {
public:
    /// Opens the display (PlatformError without one) and starts a world.
    explicit Application(const ApplicationOptions& options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The game's version, as the build gave it (the project's version: "1.2.3").
    static std::string_view VersionText() noexcept;

    engine::Display& Display() noexcept { return _display; }
    engine::World& World() noexcept { return _world; }
    InputSystem& Input();

    /// One frame of this much real time; presents the picture when asked and the frame drew a
    /// new one. Sleeps not.
    void RunFrame(double realSeconds, bool present = true);
    /// Runs frames in real time until a quit is asked for, then quits. Returns the exit code.
    int Run();

    /// Asks the running application to quit after the current frame (the game's own quit).
    static void RequestQuit() noexcept;
    /// A quit was asked for: by the game, the window or a signal.
    bool QuitRequested() const noexcept;

    /// Raised once as the application quits, before the world's quit notice, for services
    /// that belong to no scene.
    static StaticEvent<> Quitting;

private:
    void ApplyVSync();
    void Quit();

    QuitSignals _signals;
    engine::Display _display;
    engine::World _world;
    EventPump _pump;
    int _appliedVSync = 0;
    bool _vSyncRefused = false;
    /// Whether the window shows the last picture drawn, so that a frame can show just what it changed.
    bool _windowShowsLastPicture = false;
    bool _quit = false;
};

} // namespace engine
