/*
 * Shared ground for the fuzz targets: builds the type registry, a world loaded with the game's
 * content, temporary folders and a silent log. World and log sink are function-local statics, made
 * on the first call and reused by later ones, while each folder call makes another folder.
 */
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include <fuzz/fuzz_game.h>
#include <stdlib.h>

#include <engine/content/content_library.h>
#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <engine/engine_types.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace fuzz {
namespace {

class SilentSink final : public engine::LogSink {
public:
    void Write(const engine::LogRecord&) override {}
};

} // namespace

engine::ContentRegistry GameRegistry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    game::model::RegisterModelTypes(registry);
    game::RegisterGameTypes(registry);
    return registry;
}

engine::World& GameWorld() {
    static engine::World* world = [] {
        // Kept to the end of the process, as the game keeps its own.
        auto* made = new engine::World();
        engine::ContentLibrary::Install(*made, GameRegistry()).Load(engine::Paths::ContentFolder());
        return made;
    }();
    return *world;
}

std::filesystem::path OwnFolder(const std::filesystem::path& parent) {
    static std::vector<std::filesystem::path> folders;
    std::string pattern = (parent / "simmerdeep-fuzz-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    // One exit handler covers every folder. It is registered after `folders` is constructed, so it
    // runs before that vector is destroyed.
    if (folders.empty()) {
        std::atexit([] {
            std::error_code ignored;
            for (const std::filesystem::path& folder : folders)
                std::filesystem::remove_all(folder, ignored);
        });
    }
    folders.emplace_back(pattern);
    return folders.back();
}

void SilenceLog() {
    // Declared before the scope, so the sink outlives it at exit.
    static SilentSink sink;
    static engine::ScopedLogSink scope(sink);
}

} // namespace fuzz
