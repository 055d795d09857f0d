// GemChestSpawner: places the room's breakable gem chests when a room starts,
// and in one room of the whole walk through the biomes the recipe reward that
// unlocks the next recipe.
//
// Chests come once player.gemChestUnlocked is 1 or more: the whole part of
// chests.spawnChancePercent of them, one more with the chance of its fraction,
// and chests.guaranteedExtraRoom1 to 5 more in the first five rooms of a biome.
// Each takes the room's chestHealth (at least 1). The recipe reward lies in the
// room where the walk through every room (biomes in order, rooms in order,
// skipping the very first room) reaches the save's latest unlocked recipe
// index: with one recipe unlocked, the second room of the first biome.
//
// Chests and the reward stand at Halton points over _spawnArea's rectangle; a
// point nearer the cook than _playerAvoidance is drawn again once. They are the
// spawner's children, destroyed at the next room start, when the cook enters
// the door and on the return to the kitchen: author nothing under it. Without a
// chest template or a spawn area nothing is placed, the reward included.
//
//   GemChestSpawner: { _gemChestPrefab: loot/gem_chest, _recipeScrollPrefab: loot/recipe_chest,
//                      _spawnArea: SpawnArea }
#pragma once

#include <cstdint>
#include <span>

#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {
class RectangleSpawnArea;
}

namespace game::dungeon {

class GemChestSpawner final : public engine::Component {
public:
    static void Describe(engine::Schema<GemChestSpawner>& schema);

    // --- The room's lifecycle, driven by the run's events ---
    void OnRoomStart();
    void OnRoomEnd();
    /// Destroys every chest and reward of the room.
    void ReleaseAllChests();

    /// How many chests the current room gets; rolls the fraction.
    static std::int32_t GetChestCountToSpawn();
    /// The extra chests of a room of a biome, counted from 1; 0 past the fifth and for negative stats.
    static std::int32_t GetGuaranteedExtraForRoom(std::int32_t room);
    /// Whether the current room holds the recipe reward.
    bool ShouldSpawnRecipeScroll() const;
    /// Where the next recipe unlocks, biome and room counted from 1; false when every recipe is
    /// unlocked, when there is no second recipe or when the walk ends first.
    static bool TryGetNextRecipeUnlockRoom(std::int32_t& biome, std::int32_t& room);

    /// One Halton batch over the spawn rectangle.
    void GetHaltonPoints(std::span<engine::Vector2> points) const;
    /// One point: a batch of one.
    engine::Vector2 GetSingleHaltonPoint() const;
    /// An instance of the template at the point, under the spawner, with the room's chest health
    /// when it is damageable; nothing without a template.
    void SpawnChest(const engine::TemplateRef<engine::SceneObject>& source, engine::Vector2 point);
    /// The cook's position in the plane; (0, 0) without a cook.
    static engine::Vector2 GetPlayerPosition();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The point, or one fresh point when it lies nearer the cook than _playerAvoidance.
    engine::Vector2 AwayFromPlayer(engine::Vector2 point, engine::Vector2 player) const;

    engine::TemplateRef<engine::SceneObject> _gemChestPrefab;
    engine::TemplateRef<engine::SceneObject> _recipeScrollPrefab;
    engine::Ref<combat::RectangleSpawnArea> _spawnArea;
    engine::Vector2Int _haltonBases{2, 3};
    std::int32_t _haltonMaxIndex = 1024;
    float _playerAvoidance = 3.f; ///< World units.
};

} // namespace game::dungeon
