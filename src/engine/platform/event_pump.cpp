/*
 * Empties SDL's event queue at each Pump and hands the events on. Input events pass through the
 * device translator to the current world's input system, while events of the display's own window
 * become pause, focus, resize and quit notices. A world not seen before is first told of the
 * devices, so their announcement precedes their events. The quit request stays set once made.
 */
#include <SDL2/SDL.h>

#include <engine/core/log.h>
#include <engine/input/input_system.h>
#include <engine/platform/display_native.h>
#include <engine/platform/event_pump.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/sdl_device_events.h>
#include <engine/render/render_system.h>

namespace engine {
namespace {
constexpr Uint32 SUBSYSTEMS = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
} // namespace

struct EventPump::Native {
    detail::SdlDeviceEvents devices;
    // Tells the destructor which subsystems were started, so that it quits the same set.
    bool gamepads = false;
    std::uint64_t announcedTo = 0; ///< The serial of the world the devices were announced to.
    // Pairs pauses with resumes: minimised, restored, then shown gives one pause and one resume.
    bool paused = false;
};

EventPump::EventPump(Display* display)
    : _native(std::make_unique<Native>())
    , _display(display) {
    // Both directions are off, so one touch or click does not arrive a second time as the other
    // kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Buttons by position (South is the bottom one on every pad), not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SUBSYSTEMS) == 0) {
        _native->gamepads = true;
        return;
    }
    // Missing gamepad support still leaves keyboard and mouse, so events are tried alone; without
    // those the pump cannot work and throws.
    Log::Warning("Gamepads are not available: " + detail::SdlError());
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw PlatformError("SDL's events: " + detail::SdlError());
}

EventPump::~EventPump() {
    const bool gamepads = _native->gamepads;
    // The pads must close while SDL's controller subsystem still runs, hence the copied flag
    // above.
    _native.reset(); // closes the pads
    SDL_QuitSubSystem(gamepads ? SUBSYSTEMS : SDL_INIT_EVENTS);
}

void EventPump::Pump() {
    static_assert(KEYBOARD == detail::SdlDeviceEvents::KEYBOARD && MOUSE == detail::SdlDeviceEvents::MOUSE);
    World* world = World::TryCurrent();
    InputSystem* input = world ? world->FindSystem<InputSystem>() : nullptr;
    Native& native = *_native;
    // Without an input system the serial is not noted, so the announcement is tried again at the
    // next Pump.
    if (input && native.announcedTo != world->Serial()) {
        if (!Platform::IsMobile()) {
            input->Inject(DeviceAdded{KEYBOARD, DeviceClass::Keyboard, "Keyboard"});
            input->Inject(DeviceAdded{MOUSE, DeviceClass::Mouse, "Mouse"});
        }
        for (DeviceAdded& pad : native.devices.OpenPads())
            input->Inject(std::move(pad));
        native.announcedTo = world->Serial();
    }
    native.devices.BeginRound(_display);
    const Uint32 ourWindow =
        _display ? SDL_GetWindowID(static_cast<SDL_Window*>(_display->NativeWindow())) : 0;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            _quitRequested = true;
            continue;
        }
        if (event.type != SDL_WINDOWEVENT) {
            // Translation runs even when no input system is there to take the result.
            std::optional<DeviceEvent> translated = native.devices.Translate(event);
            if (translated && input) input->Inject(std::move(*translated));
            continue;
        }
        if (!_display || event.window.windowID != ourWindow) continue;
        // Uncovered, resized, refocused, shown again or moved to another mode: whatever the
        // window showed may be gone, so the next frame draws whole even if nothing in it changed.
        if (RenderSystem* render = world ? world->FindSystem<RenderSystem>() : nullptr)
            render->RequestRedraw();
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _quitRequested = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!native.paused && world) world->NotifyApplicationPause(true);
            native.paused = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (native.paused && world) world->NotifyApplicationPause(false);
            native.paused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (world) world->NotifyApplicationFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        // SDL sends this for the program's own size changes as well as the player's; OnResized
        // tells them apart by the kept size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _display->OnResized();
            break;
        default:
            break;
        }
    }
}

} // namespace engine
