/*
 * Opens the game's single window with an OpenGL ES 3 context through SDL, then presents pictures
 * and applies the cursor to it. The constructor picks a video driver, starts SDL's video, opens
 * the window and only then registers itself as the current display, which is how the cursor code
 * finds it. Cursor settings are pulled from the Cursor state rather than passed in. PresentArea is
 * an optional shortcut: when it returns false, the caller has to show the whole picture with
 * Present.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <GLES3/gl3.h>

#include <engine/core/log.h>
#include <engine/platform/cursor.h>
#include <engine/platform/display_native.h>
#include <engine/platform/screen_memory.h>

namespace engine {

namespace {

// Set only while a display is open; it does not own the display.
Display* currentDisplay = nullptr;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// An X or Wayland server to talk to, or a driver the user chose.
bool HasDisplayServer() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

} // namespace

std::string detail::SdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

Display::Display(const DisplayOptions& options)
    : _options(options)
    , _native(std::make_unique<Native>()) {
    if (currentDisplay) throw InvalidOperationError("A display is open already.");
    // Offscreen asks for its driver; without a Wayland server SDL would try one anyway and
    // libwayland would print its own complaint before ours. SDL_VIDEODRIVER, when set, wins.
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        // A null hint leaves the choice of driver to SDL.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? nullptr : "x11");
    }
    // Without a display server SDL's drivers would each print their own complaint first.
    if (!options.offscreen && !HasDisplayServer())
        throw PlatformError(
            "No display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set).");
    // A throw from here on skips the destructor of Display but still destroys _native, so anything
    // to be released on failure has to be recorded there.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw PlatformError("No display to open the game's window on: " + detail::SdlError());
    _native->ownsVideo = true;

    // SDL may fall back to a driver that shows nothing; a player must not get an
    // invisible game.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // This also refuses a dummy or offscreen driver chosen through SDL_VIDEODRIVER, unless the
    // options asked for offscreen.
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy"))
        throw PlatformError("No display to open the game's window on (only the '" + std::string(driver) +
                            "' video driver is available).");
    OpenWindow();
    // Registered after OpenWindow, so a failed opening leaves no dangling pointer and another
    // display can be tried.
    currentDisplay = this;
    if (options.rememberScreen) ApplyRemembered();
    // The game may have set the cursor before any window existed, so the kept state is applied
    // now. The image needs a call only if one is set, since the system's arrow shows already.
    ApplyCursor();
    if (Cursor::Image()) ApplyCursorImage();
}

void Display::OpenWindow() {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= _options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    _native->window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       _options.size.x, _options.size.y, flags);
    if (!_native->window) throw PlatformError("The game's window could not be opened: " + detail::SdlError());
    // The size asked for, in window units, not the drawable's pixels.
    _native->windowedSize = _options.size;
    _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context) throw PlatformError("OpenGL ES 3.0 is not available: " + detail::SdlError());

    int major = 0;
    // Needs a current context, which SDL_GL_CreateContext has just made.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // "OpenGL ES 3.2" gives 3. A desktop string such as "4.6.0" does not match the prefix, so
    // major stays 0 and the context is refused.
    if (version) std::sscanf(version, "OpenGL ES %d", &major);
    if (major < 3)
        throw PlatformError("OpenGL ES 3.0 is not available (the driver offers '" +
                            std::string(version ? version : "nothing") + "').");
    // Starts without waiting for the display. Application also begins with an applied count of 0,
    // so it calls SetSwapInterval only once another count is wanted.
    SDL_GL_SetSwapInterval(0);
}

Display::~Display() {
    // Runs while _native, and with it the window, still exists; members are destroyed after this
    // body.
    if (_native->resizedSinceRemembered) Remember();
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

Vector2Int Display::WindowSize() const {
    Vector2Int size{};
    SDL_GetWindowSize(_native->window, &size.x, &size.y);
    return size;
}

float Display::PixelScale() const {
    // A window 1280 wide with a drawable 2560 wide gives 2. A width of 0 gives 1 instead of a
    // division by zero.
    const Vector2Int window = WindowSize();
    return window.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(window.x) : 1.f;
}

void Display::Present() {
    SDL_GL_SwapWindow(_native->window);
    ++_presents;
}

// Copies a rectangle of the back buffer to the window, looking up the needed GLX functions on the
// first call. GLX counts y from the bottom edge, so the caller must pass the area that way.
bool Display::PresentArea(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    Native& native = *_native;
    if (!native.copyAreaLookedUp) {
        // Set before the outcome is known, so a failed lookup is not repeated each frame.
        native.copyAreaLookedUp = true;
        // Only an X server's GL copies part of the back buffer to the window without swapping.
        const char* driver = SDL_GetCurrentVideoDriver();
        using Extensions = const char* (*)(void*, int);
        auto extensions =
            driver && std::string_view(driver) == "x11"
                ? reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"))
                : nullptr;
        // Looked up at run time, which spares the program a link to GLX; on other drivers these
        // may be null.
        native.currentServer = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        native.currentDrawable =
            reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        void* server = extensions && native.currentServer ? native.currentServer() : nullptr;
        const char* offered = server ? extensions(server, 0) : nullptr;
        // The extension list decides, because GLX can return an address even for a function it
        // does not support. A context made through EGL has no current GLX drawable, so copyArea
        // stays unset there.
        if (offered && native.currentDrawable && native.currentDrawable() != 0 &&
            std::string_view(offered).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos) {
            native.copyArea =
                reinterpret_cast<decltype(native.copyArea)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        }
    }
    if (!native.copyArea || width <= 0 || height <= 0) return false;
    // Asked again on each call, since the current context and drawable can change after the
    // lookup.
    void* server = native.currentServer();
    const unsigned long drawable = native.currentDrawable();
    if (!server || drawable == 0) return false;
    // No buffers are swapped, so _presents does not count this.
    native.copyArea(server, drawable, x, y, width, height);
    return true;
}

bool Display::SetSwapInterval(int count) {
    // SDL returns 0 on success; a driver may refuse a count, and the caller then has to pace
    // frames itself.
    return SDL_GL_SetSwapInterval(count) == 0;
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Display::HasFocus() const {
    return (SDL_GetWindowFlags(_native->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Display::ApplyCursor() {
    SDL_ShowCursor(Cursor::Visible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetWindowGrab(_native->window, Cursor::LockMode() == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
}

void Display::ApplyCursorImage() {
    SDL_Cursor* cursor = nullptr;
    if (const std::optional<CursorImage>& image = Cursor::Image()) {
        // The surface borrows the image's pixels without writing to them, hence the const_cast.
        // Each row is width * 4 bytes: 128 for a width of 32.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->rgba.data()), image->size.x,
                                               image->size.y, 32, image->size.x * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            cursor = SDL_CreateColorCursor(surface, image->hotspot.x, image->hotspot.y);
            // The colour cursor has its own copy by now, so the surface can go.
            SDL_FreeSurface(surface);
        }
        // Warns once for this display; later refusals fall back to the arrow silently.
        if (!cursor && !_native->cursorRefused)
            Log::Warning("The cursor image could not be shown: " + detail::SdlError());
        if (!cursor) _native->cursorRefused = true;
    }
    // The new cursor is set before the old one is freed, so the old one is no longer in use when
    // it goes.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (_native->cursor) SDL_FreeCursor(_native->cursor);
    // Null stands for the system's arrow, which belongs to SDL and must not be kept here for
    // freeing.
    _native->cursor = cursor;
}

// An SDL_Window pointer without its type, not the window system's own handle; it remains owned by
// the display.
void* Display::NativeWindow() const noexcept {
    return _native->window;
}

} // namespace engine
