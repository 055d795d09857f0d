// Simmerdeep: opens the game's window and runs its frames until it is closed.
#include <cstdio>
#include <exception>

#include <engine/content/content_library.h>
#include <engine/core/paths.h>
#include <engine/platform/application.h>
#include <game/flow/game_boot.h>
#include <game/flow/screen_report.h>

int main() {
    try {
        // The content's files are parsed while the window opens.
        engine::ContentLibrary::ReadFilesAhead(engine::Paths::ContentFolder());
        engine::Application application({.display = {.rememberScreen = true}});
        game::flow::Boot(application.World());
        game::flow::StartFirstScene(application.World());
        game::flow::ScreenReport::StartIfAsked(application.World());
        return application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Simmerdeep cannot start: %s\n", error.what());
        return 1;
    }
}
