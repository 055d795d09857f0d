// build/<preset>/bin/empty-window: the floor that tools/check/launch measures the game's start
// against. It opens the game's window as the game does (the engine's display: SDL, an OpenGL ES
// 3.0 context), shows one cleared frame, says "window shown" on its standard output and ends.
#include <cstdio>
#include <exception>

#include <GLES3/gl3.h>

#include <engine/platform/display.h>

int main() {
    try {
        engine::Display display({});
        glClearColor(0.18f, 0.10f, 0.12f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        display.Present();
        glFinish();
        std::puts("window shown");
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "empty-window: %s\n", error.what());
        return 1;
    }
}
