// The game's window and its OpenGL ES 3.0 context: the one surface everything
// is drawn to. Opening it fails with one clear line when there is no display
// or no OpenGL ES 3.0, so a player never gets an invisible game.
//
// The window is resizable and high-density aware: its size is in the window
// system's units, its drawable surface in pixels. Screen modes and resolutions
// change through SetResolution; with `rememberScreen` the last choice is kept
// in the user's data folder (screen.yaml) and taken up at the next opening.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <engine/platform/screen_mode.h>

namespace engine {

/// The platform cannot give the game what it needs (a display, a GL context).
class PlatformError : public Error {
public:
    using Error::Error;
};

struct DisplayOptions {
    std::string title = "Simmerdeep";
    Vector2Int size{1280, 720};  ///< Window size in screen points.
    bool visible = true;         ///< False: a hidden window (tests, the playtest tool).
    bool offscreen = false;      ///< True: draw without a display (SDL's offscreen driver).
    bool rememberScreen = false; ///< Start with, and keep, the screen mode and resolution chosen last.
    /// With offscreen: the modes the display offers (an offscreen display has none of its own, so it
    /// otherwise offers only where the window is). Sizes without a rate run at 60 Hz.
    std::vector<Resolution> offscreenModes{};
};

class Display {
public:
    /// Opens the window and makes its context current. Throws PlatformError.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The open display, or nullptr.
    static Display* TryCurrent() noexcept;

    /// The size of the drawable surface in pixels (larger than the window on
    /// high-density screens).
    Vector2Int DrawableSize() const;
    /// The window's size in the window system's units.
    Vector2Int WindowSize() const;
    /// Drawable pixels per window unit: 1, or more on a high-density screen.
    float PixelScale() const;
    /// Shows what was drawn this frame. What the drawing surface holds afterwards is undefined.
    void Present();
    /// Shows only this part of what was drawn (pixels, origin bottom left), leaving the drawing
    /// surface as it is. False, showing nothing, where the display cannot: then Present.
    bool PresentArea(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    /// How many times Present has run: a drawing surface held across frames is undefined once it changes.
    std::uint64_t Presents() const noexcept { return _presents; }
    /// Vertical blanks to wait for at each present (0: none). False when the driver refuses.
    bool SetSwapInterval(int count);

    bool IsMinimised() const;
    bool HasFocus() const;

    FullScreenMode Mode() const noexcept;
    /// The game's own resolution: the window's size at the display's refresh rate (a display
    /// that does not tell its rate counts as 60 Hz).
    Resolution CurrentResolution() const;
    /// The display's modes, largest first; the current resolution is always among them.
    std::vector<Resolution> Resolutions() const;
    /// Switches the mode and the size. Exclusive full screen takes the display's mode closest
    /// to the size and rate; a full-screen window covers the desktop and keeps the size for
    /// later; the windowed modes resize the window.
    void SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate = {});
    /// Switches the mode and keeps the size.
    void SetMode(FullScreenMode mode);
    /// The window system resized the window (the event pump tells).
    void OnResized();
    /// Resizes the window as the window system does when a player drags its border: the size
    /// event comes through the event pump at the next frame, as a real window's does. For a
    /// driver of the game (the playtest tool); the game itself changes sizes with SetResolution.
    void ResizeWindow(Vector2Int size);

    /// Apply the cursor's visibility and confinement, and its image (engine::Cursor calls these).
    void ApplyCursor();
    void ApplyCursorImage();

    const DisplayOptions& Options() const noexcept { return _options; }
    /// The platform window (an SDL_Window*) for the rest of the platform layer.
    void* NativeWindow() const noexcept;

    struct Native;

private:
    void OpenWindow();
    void ApplyRemembered();
    void Remember() const;

    DisplayOptions _options;
    std::unique_ptr<Native> _native;
    std::uint64_t _presents = 0;
};

} // namespace engine
