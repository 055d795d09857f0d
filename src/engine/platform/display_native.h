// What the display keeps of SDL, shared by the files that implement it.
#pragma once

#include <SDL2/SDL.h>

#include <engine/platform/display.h>

namespace engine {

struct Display::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Cursor* cursor = nullptr;
    bool ownsVideo = false;
    FullScreenMode mode = FullScreenMode::Windowed;
    /// The size chosen for the windowed modes, kept while full screen.
    Vector2Int windowedSize{0};
    RefreshRate refreshRate;
    /// The user resized the window since the choice was last written.
    mutable bool resizedSinceRemembered = false;
    /// A cursor image was refused once: the platform shows none (told once, not at every change).
    bool cursorRefused = false;
    /// Copies part of the drawing surface onto the window, on an X server's GL that offers it
    /// (looked up on first use; null where there is none).
    void (*copyArea)(void* server, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* (*currentServer)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    bool copyAreaLookedUp = false;

    ~Native() {
        if (cursor) SDL_FreeCursor(cursor);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace detail {
std::string SdlError();
} // namespace detail

} // namespace engine
