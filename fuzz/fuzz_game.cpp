#include <fuzz/fuzz_game.h>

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

void SilenceLog() {
    static SilentSink sink;
    static engine::ScopedLogSink scope(sink);
}

} // namespace fuzz
