// Turns SDL's input events into the engine's device events: keeps the ids it
// gives SDL's pads and touch screens, opens and closes the pads, and maps
// positions to the display's pixels. Inside the platform layer only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <engine/input/device_event.h>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Display;

namespace detail {

class SdlDeviceEvents {
public:
    static constexpr DeviceId KEYBOARD = 1;
    static constexpr DeviceId MOUSE = 2;

    SdlDeviceEvents() = default;
    ~SdlDeviceEvents();
    SdlDeviceEvents(const SdlDeviceEvents&) = delete;
    SdlDeviceEvents& operator=(const SdlDeviceEvents&) = delete;

    /// Measures the display for this round of events; without one, positions pass as they come.
    void BeginRound(const Display* display);
    /// The device event of an input event, or none (not an input event, a mouse event made
    /// from a touch, a control the engine does not name).
    std::optional<DeviceEvent> Translate(const SDL_Event& event);
    /// DeviceAdded for every open pad, for a world that began after they were plugged in.
    std::vector<DeviceAdded> OpenPads() const;

private:
    struct Pad {
        int instance = -1;
        DeviceId id = 0;
        _SDL_GameController* controller = nullptr;
    };

    DeviceId PadId(int instance) const noexcept;
    DeviceId TouchscreenId(std::int64_t touch);
    std::optional<DeviceEvent> AddPad(int deviceIndex);
    std::optional<DeviceEvent> RemovePad(int instance);
    Vector2 Pixels(float x, float y) const noexcept;
    Vector2 TouchPixels(float x, float y) const noexcept;

    std::vector<Pad> _pads;
    std::vector<std::pair<std::int64_t, DeviceId>> _touchscreens;
    DeviceId _nextId = MOUSE + 1;
    bool _measured = false;
    Vector2 _scale{1.f};
    Vector2 _drawable{0.f};
};

} // namespace detail
} // namespace engine
