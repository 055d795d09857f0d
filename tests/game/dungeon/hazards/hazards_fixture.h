// A world whose sound goes to the loopback device, with the game's types and
// the hazard templates of fixtures/, and a pool for them.
#pragma once

#include <stdexcept>
#include <string>

#include <support/game_content.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/content/instantiate.h>
#include <foundation/pooling/multi_pool.h>
#include <game/dungeon/hazards/hazard.h>

namespace hazards_test {

/// The hazard pool the room's scheduler will be; here only a pool.
class HazardPool final : public foundation::MultiPool<game::dungeon::Hazard> {};

class HazardsTest : public audio_test::LoopbackTest {
protected:
    const engine::Template& Named(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return *found;
    }

    HazardPool& AddPool() { return Object("Hazards").AddComponent<HazardPool>(); }
    HazardPool::Handle PoolOf(HazardPool& pool, const char* name) const {
        return pool[engine::TemplateRef<game::dungeon::Hazard>(Named(name))];
    }
    /// A clone of the template's root, made by no pool.
    template <class T>
    T& Make(const char* name) const {
        return *engine::Instantiate(Named(name)).template GetComponent<T>();
    }

    engine::ContentLibrary& library =
        game_testing::LoadGameContent(world, "tests/game/dungeon/hazards/fixtures");
};

} // namespace hazards_test
