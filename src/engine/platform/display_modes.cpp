// The display's screen modes and resolutions, and remembering the choice.
#include <algorithm>

#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/platform/display_native.h>
#include <engine/platform/screen_memory.h>

namespace engine {
namespace {

/// What a display that does not tell its refresh rate is taken to run at.
constexpr std::uint32_t ASSUMED_HERTZ = 60;

// SDL reports 0 for a rate it does not know, which becomes 60/1 here; a known 144 becomes 144/1.
RefreshRate RateOf(const SDL_DisplayMode& mode) {
    return {mode.refresh_rate > 0 ? static_cast<std::uint32_t>(mode.refresh_rate) : ASSUMED_HERTZ, 1};
}

/// Largest first: by width, then height, then refresh rate.
bool Larger(const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width > b.width;
    if (a.height != b.height) return a.height > b.height;
    return a.refreshRate.Value() > b.refreshRate.Value();
}

} // namespace

FullScreenMode Display::Mode() const noexcept {
    return _native->mode;
}

Resolution Display::CurrentResolution() const {
    SDL_DisplayMode mode{};
    // SDL answers with a negative index when it cannot place the window; the first display then
    // stands in.
    const int index = std::max(0, SDL_GetWindowDisplayIndex(_native->window));
    // A failed query leaves the rate at 0, so RateOf turns it into 60 and the caller still gets a
    // usable resolution.
    if (SDL_GetCurrentDisplayMode(index, &mode) != 0) mode.refresh_rate = 0;
    const Vector2Int size = WindowSize();
    return {size.x, size.y, RateOf(mode)};
}

std::vector<Resolution> Display::Resolutions() const {
    std::vector<Resolution> resolutions;
    // SDL may list one size and rate several times, once for each pixel format, so an entry equal
    // to an earlier one is dropped.
    const auto offer = [&resolutions](Resolution resolution) {
        if (resolution.width <= 0 || resolution.height <= 0) return;
        if (std::ranges::find(resolutions, resolution) == resolutions.end())
            resolutions.push_back(resolution);
    };
    if (_options.offscreen) {
        for (Resolution resolution : _options.offscreenModes) {
            // The rate is filled in before the duplicate check, so 1280x720 without a rate and
            // 1280x720 at 60 Hz end as one entry.
            if (resolution.refreshRate.Value() <= 0.0) resolution.refreshRate = {ASSUMED_HERTZ, 1};
            offer(resolution);
        }
    } else {
        const int index = std::max(0, SDL_GetWindowDisplayIndex(_native->window));
        const int count = SDL_GetNumDisplayModes(index);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(index, i, &mode) == 0) offer({mode.w, mode.h, RateOf(mode)});
        }
    }
    // A window dragged to any size, or a display that lists nothing, still offers where it is.
    offer(CurrentResolution());
    std::ranges::sort(resolutions, Larger); // equal entries were dropped, so the order is total
    return resolutions;
}

// Passes the kept size, not the window's present one. A 1280x720 window that goes to a full-screen
// window on a 1920x1080 desktop and back to Windowed is 1280x720 again.
void Display::SetMode(FullScreenMode mode) {
    const Vector2Int size = _native->windowedSize;
    SetResolution(size.x, size.y, mode, _native->refreshRate);
}

void Display::SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate) {
    // Both checks come before any change, so a refused call leaves the mode, size and rate as they
    // were.
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeError("A resolution has a width and a height.");
    if (mode > FullScreenMode::Windowed) throw ArgumentOutOfRangeError("There is no such screen mode.");
    SDL_Window* window = _native->window;
    // Recorded before SDL is called: size events from the switch reach OnResized later, through
    // the pump, and it must judge them by the new mode.
    _native->mode = mode;
    _native->windowedSize = {width, height};
    _native->refreshRate = refreshRate;
    switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: {
        // SDL takes whole hertz, so 59.94 is asked for as 60; a rate of 0 is unspecified to SDL.
        const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height,
                                     SaturatingCast<int>(RoundHalfEven(refreshRate.Value())), nullptr};
        SDL_DisplayMode closest{};
        const int index = std::max(0, SDL_GetWindowDisplayIndex(window));
        // Must precede the switch below, which uses the window's display mode. SDL finds none when
        // the wanted size exceeds what the display lists, and the window's display mode then stays
        // as it was.
        if (SDL_GetClosestDisplayMode(index, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        SDL_SetWindowSize(window, width, height);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Warning("Exclusive full screen is not available: " + detail::SdlError());
        break;
    }
    case FullScreenMode::FullScreenWindow:
        // This kind of full screen takes the desktop's size, so width and height are only kept in
        // windowedSize.
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning("A full-screen window is not available: " + detail::SdlError());
        break;
    case FullScreenMode::MaximizedWindow:
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        SDL_MaximizeWindow(window);
        break;
    case FullScreenMode::Windowed:
        SDL_SetWindowFullscreen(window, 0);
        // Restoring a maximised window brings back its earlier size, so the wanted size is set
        // after it.
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, width, height);
        break;
    }
    if (_options.rememberScreen) Remember();
}

void Display::OnResized() {
    // Only a plain window's size is the player's choice. Taking over a full-screen or maximised
    // size would lose the one SetMode goes back to.
    if (_native->mode != FullScreenMode::Windowed) return;
    const Vector2Int size = WindowSize();
    // The size event that follows SetResolution usually matches the kept size and ends here, so it
    // does not count as a player's resize.
    if (size == _native->windowedSize) return;
    _native->windowedSize = size;
    _native->resizedSinceRemembered = _options.rememberScreen;
}

void Display::ResizeWindow(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentOutOfRangeError("A window has a width and a height.");
    SDL_SetWindowSize(_native->window, size.x, size.y);
}

void Display::ApplyRemembered() {
    const std::optional<RememberedScreen> screen = ScreenMemory::Read();
    if (!screen) return;
    _options.rememberScreen = false; // taking it up is no new choice
    SetResolution(screen->width, screen->height, screen->mode, screen->refreshRate);
    // Sets true outright instead of an earlier value, so this method is meant to run only with the
    // option on.
    _options.rememberScreen = true;
}

// Writes the kept windowed size even while full screen. It can be const because it changes state
// only behind the _native pointer.
void Display::Remember() const {
    _native->resizedSinceRemembered = false;
    ScreenMemory::Write(RememberedScreen{_native->mode, _native->windowedSize.x, _native->windowedSize.y,
                                         _native->refreshRate});
}

} // namespace engine
