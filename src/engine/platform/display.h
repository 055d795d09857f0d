// The game's window and its OpenGL ES 3.0 context: the one surface everything
// is drawn to. Opening it fails with one clear line when there is no display
// or no OpenGL ES 3.0, so a player never gets an invisible game.
#pragma once

#include <memory>
#include <string>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>

namespace engine {

/// The platform cannot give the game what it needs (a display, a GL context).
class PlatformError : public Error {
public:
    using Error::Error;
};

struct DisplayOptions {
    std::string title = "Simmerdeep";
    Vector2Int size{1280, 720}; ///< Window size in screen points.
    bool visible = true;        ///< False: a hidden window (tests, the playtest tool).
    bool offscreen = false;     ///< True: draw without a display (SDL's offscreen driver).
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
    /// Shows what was drawn this frame.
    void Present();

    const DisplayOptions& Options() const noexcept { return _options; }
    /// The platform window (an SDL_Window*) for the rest of the platform layer.
    void* NativeWindow() const noexcept;

private:
    struct Native;
    DisplayOptions _options;
    std::unique_ptr<Native> _native;
};

} // namespace engine
