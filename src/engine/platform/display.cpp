#include <cstdio>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <engine/platform/display.h>

namespace engine {

namespace {

Display* currentDisplay = nullptr;

std::string SdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

} // namespace

struct Display::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownsVideo = false;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Display::Display(const DisplayOptions& options)
    : _options(options)
    , _native(std::make_unique<Native>()) {
    if (currentDisplay) throw InvalidOperationError("A display is open already.");
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw PlatformError("No display to open the game's window on: " + SdlError());
    _native->ownsVideo = true;

    // SDL may fall back to a driver that shows nothing; a player must not get an
    // invisible game.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy"))
        throw PlatformError("No display to open the game's window on (only the '" + std::string(driver) +
                            "' video driver is available).");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    _native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (!_native->window) throw PlatformError("The game's window could not be opened: " + SdlError());
    _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context) throw PlatformError("OpenGL ES 3.0 is not available: " + SdlError());

    int major = 0;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version) std::sscanf(version, "OpenGL ES %d", &major);
    if (major < 3)
        throw PlatformError("OpenGL ES 3.0 is not available (the driver offers '" +
                            std::string(version ? version : "nothing") + "').");
    currentDisplay = this;
}

Display::~Display() {
    if (currentDisplay == this) currentDisplay = nullptr;
}

Display* Display::TryCurrent() noexcept {
    return currentDisplay;
}

Vector2Int Display::DrawableSize() const {
    Vector2Int size{};
    SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
    return size;
}

void Display::Present() {
    SDL_GL_SwapWindow(_native->window);
}

void* Display::NativeWindow() const noexcept {
    return _native->window;
}

} // namespace engine
