// EventPump: turns SDL's events into the engine's. Device events go to the
// current world's input system (touches make no mouse events: SDL's mouse
// events made from touches are dropped); window events become the world's
// notices: minimising pauses, restoring resumes, focus changes tell focus, and
// closing the window asks to quit.
//
// Positions become pixels of the display's drawable surface, origin bottom
// left, y up.
#pragma once

#include <memory>

#include <engine/input/device_event.h>

namespace engine {

class Display;

class EventPump {
public:
    /// The ids the pump gives the one keyboard and the one mouse that SDL reports.
    static constexpr DeviceId KEYBOARD = 1;
    static constexpr DeviceId MOUSE = 2;

    /// Starts SDL's events and gamepads. Without a display, positions pass as they come.
    explicit EventPump(Display* display = nullptr);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Hands on every waiting event. The keyboard and the mouse are announced to the first
    /// world pumped for (not on a platform described as mobile).
    void Pump();
    /// The window was closed or the platform asked the game to quit.
    bool QuitRequested() const noexcept { return _quitRequested; }

private:
    struct Native;
    std::unique_ptr<Native> _native;
    Display* _display;
    bool _quitRequested = false;
};

} // namespace engine
