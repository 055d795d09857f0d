// The real game in a crowded room of its last biome, held steady so that every frame is like the
// one before: the fungus deep's fourth room with every skill bought (through the game's purchase
// rule), its door broken open by the room's first monsters, then a fixed number of its own
// monsters (the spawner's own picks, at its points) that no hit kills, the cook kept alive and
// its hunger held.
// Everything else is the game's: the weapons fire by themselves, the hazards keep their pattern,
// the pickups fly, the numbers float.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <engine/core/ref.h>
#include <engine/render/draw_list.h>
#include <engine/render/renderer.h>
#include <game/combat/enemies/enemy_spawner.h>

namespace engine {
class Application;
}

namespace bench_support {

/// How many of each thing are live in the room.
struct CrowdCensus {
    std::size_t enemies = 0;
    std::size_t knives = 0;
    std::size_t projectiles = 0; ///< Knives, pins and hammers.
    std::size_t hazards = 0;
    std::size_t pickups = 0;
    std::size_t damageNumbers = 0;
    std::size_t drawItems = 0; ///< Of the last draw lists made.
};

class CrowdedRoom {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    /// Boots the game on a fresh data folder and plays until the room is crowded. With
    /// `drawing` off, frames do no GPU work and the draw lists are made by DrawLists.
    CrowdedRoom(int enemies, bool drawing);
    ~CrowdedRoom();
    CrowdedRoom(const CrowdedRoom&) = delete;
    CrowdedRoom& operator=(const CrowdedRoom&) = delete;

    /// One frame of 1/60 s, the crowd refilled first.
    void Frame();
    /// What the renderers and the interface would hand the GPU this frame: every renderer the
    /// main camera sees, sorted, and the overlay's lists.
    void DrawLists();

    CrowdCensus Census() const;
    /// The run is still in the crowded room (the cook never wandered through its door).
    bool InCrowdedRoom() const;

private:
    /// Replaces the monsters that died, as the spawner would pick them.
    void Refill();
    void KeepCookAlive();
    /// Runs frames until the condition holds; throws after `seconds` of game time.
    template <class Condition>
    void RunUntil(Condition condition, double seconds, const char* what);

    std::filesystem::path _dataFolder;
    std::unique_ptr<engine::Application> _application;
    int _enemies;
    std::vector<game::combat::EnemySpawner::SpawnCandidate> _candidates;
    std::vector<float> _credits;
    engine::Ref<game::combat::EnemySpawner> _spawner;
    std::vector<const engine::Renderer*> _visible;
    engine::DrawList _world;
    engine::DrawList _overlay;
};

} // namespace bench_support
