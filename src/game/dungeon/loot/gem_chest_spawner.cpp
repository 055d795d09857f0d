/*
 * Fills a room with breakable chests and, where one is due, the recipe reward, and clears them
 * again. Run events drive it: a room start releases what is left, settles the counts, draws one
 * batch of points for chests and reward together and instantiates each under this object. The
 * child list is the only record of what was spawned, so a release just destroys the children.
 * Counts come from the player's stats and the save, positions from the Halton batch, health from
 * the current level's config.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/core/random.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <foundation/containers/pooled_array_handle.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/dungeon/loot/halton_spawn_points.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/biomes/level_config.h>
#include <game/model/save/save_data_handler.h>

namespace game::dungeon {

void GemChestSpawner::Describe(engine::Schema<GemChestSpawner>& schema) {
    schema.Field("_gemChestPrefab", &GemChestSpawner::_gemChestPrefab);
    schema.Field("_recipeScrollPrefab", &GemChestSpawner::_recipeScrollPrefab);
    schema.Field("_spawnArea", &GemChestSpawner::_spawnArea);
    // A base below 2 has no digits to mirror.
    schema.Field("_haltonBases", &GemChestSpawner::_haltonBases).AtLeast(2);
    schema.Field("_haltonMaxIndex", &GemChestSpawner::_haltonMaxIndex).AtLeast(1).AtMost(2048);
    schema.Field("_playerAvoidance", &GemChestSpawner::_playerAvoidance);
}

void GemChestSpawner::OnCreate() {
    // Two events lead to the same handler. It begins with a release, so a second call replaces the
    // room's chests instead of adding to them.
    flow::RunManager::OnRunStarted.Add(this, &GemChestSpawner::OnRoomStart);
    flow::RunManager::DuringLevelTransition.Add(this, &GemChestSpawner::OnRoomStart);
    flow::RunManager::OnPlayerEnteredDoor.Add(this, &GemChestSpawner::OnRoomEnd);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &GemChestSpawner::ReleaseAllChests);
}

void GemChestSpawner::OnDestroy() {
    // The events belong to the classes, not to an instance, and can outlive this component, so
    // each Add in OnCreate needs its Remove here.
    flow::RunManager::OnRunStarted.Remove(this, &GemChestSpawner::OnRoomStart);
    flow::RunManager::DuringLevelTransition.Remove(this, &GemChestSpawner::OnRoomStart);
    flow::RunManager::OnPlayerEnteredDoor.Remove(this, &GemChestSpawner::OnRoomEnd);
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &GemChestSpawner::ReleaseAllChests);
}

void GemChestSpawner::ReleaseAllChests() {
    const engine::SceneObject& self = Object();
    // Counts down so that a child leaving the list at once would not shift those still to visit.
    // The test comes before the decrement, so zero children end the loop without wrapping the
    // unsigned index.
    for (std::size_t i = self.ChildCount(); i-- > 0;)
        engine::Destroy(self.Child(i));
}

void GemChestSpawner::OnRoomEnd() {
    ReleaseAllChests();
}

void GemChestSpawner::OnRoomStart() {
    // Comes before the early returns, so a room that gets nothing still loses the previous chests.
    ReleaseAllChests();
    if (!_gemChestPrefab.TryGet() || !_spawnArea.TryGet()) return;
    const std::int32_t chests = GetChestCountToSpawn();
    const std::int32_t scrolls = ShouldSpawnRecipeScroll() ? 1 : 0;
    const std::int32_t count = chests + scrolls;
    if (count <= 0) return;

    const engine::Vector2 player = GetPlayerPosition();
    // Chests take the first points and the reward the one after them: 3 chests and a reward draw 4
    // points, with the reward at index 3.
    foundation::PooledArrayHandle<engine::Vector2> points(count);
    GetHaltonPoints(points.AsSpan());
    for (std::int32_t i = 0; i < chests; ++i)
        SpawnChest(_gemChestPrefab, AwayFromPlayer(points.AsSpan()[static_cast<std::size_t>(i)], player));
    if (scrolls == 1)
        SpawnChest(_recipeScrollPrefab,
                   AwayFromPlayer(points.AsSpan()[static_cast<std::size_t>(chests)], player));
}

// A chance of 2.25 gives 2 chests for certain and a third when the draw falls below 0.25; the
// room's guaranteed extras come on top. While chests are locked it returns before the draw and
// uses up no random number.
std::int32_t GemChestSpawner::GetChestCountToSpawn() {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    if (!stats || stats->Stats().player.gemChestUnlocked < 1) return 0;
    const float chance = std::max(0.f, stats->Stats().chests.spawnChancePercent);
    const float whole = std::floor(chance);
    const flow::RunManager* run = flow::RunManager::Instance();
    // Without a run the room counts as the first one.
    const std::int32_t extra = GetGuaranteedExtraForRoom(run ? run->GetCurrentLevelIndexBaseOf1() : 1);
    // Every room with chests unlocked rolls for its extra chest, a whole chance included (it
    // cannot win then), so the draws after it do not hang on the chance.
    const std::int32_t rolled = engine::Random::Value() < chance - whole ? 1 : 0;
    // Summed in 64 bits, since a saturated whole part plus the extras can pass the 32-bit limit.
    // Only the top needs a cap: none of the three terms is negative.
    const std::int64_t count = static_cast<std::int64_t>(engine::SaturatingToInt(whole)) + extra + rolled;
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GemChestSpawner::GetGuaranteedExtraForRoom(std::int32_t room) {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    if (!stats) return 0;
    const model::Chests& chests = stats->Stats().chests;
    std::int32_t extra = 0;
    switch (room) {
    case 1:
        extra = chests.guaranteedExtraRoom1;
        break;
    case 2:
        extra = chests.guaranteedExtraRoom2;
        break;
    case 3:
        extra = chests.guaranteedExtraRoom3;
        break;
    case 4:
        extra = chests.guaranteedExtraRoom4;
        break;
    case 5:
        extra = chests.guaranteedExtraRoom5;
        break;
    default:
        break;
    }
    return std::max(0, extra);
}

bool GemChestSpawner::ShouldSpawnRecipeScroll() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!_recipeScrollPrefab.TryGet() || !run || !flow::GameManager::Instance() ||
        !model::SaveDataHandler::Instance() || !kitchen::KitchenManager::Instance())
        return false;
    std::int32_t biome = 0;
    std::int32_t room = 0;
    if (!TryGetNextRecipeUnlockRoom(biome, room)) return false;
    // The biome index counts from 0 and the target from 1, hence the added 1; the room index
    // already counts from 1.
    return run->SelectedBiomeIndexAtRunStart() + 1 == biome && run->GetCurrentLevelIndexBaseOf1() == room;
}

bool GemChestSpawner::TryGetNextRecipeUnlockRoom(std::int32_t& biome, std::int32_t& room) {
    // Cleared first, so a false return leaves 0 and 0, which no room counted from 1 can match.
    biome = 0;
    room = 0;
    const kitchen::KitchenManager* kitchen = kitchen::KitchenManager::Instance();
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    const flow::GameManager* game = flow::GameManager::Instance();
    const model::BiomesCollection* biomes = game ? game->TryGetBiomesConfig() : nullptr;
    if (!kitchen || !save || !biomes) return false;
    const auto recipes = static_cast<std::int64_t>(kitchen->Recipes().size());
    const std::int64_t unlocked = save->data.latestUnlockedRecipeIndex;
    // The last recipe has index recipes - 1: with 5 recipes, an unlocked index of 4 leaves nothing
    // to grant.
    if (recipes <= 1 || unlocked >= recipes - 1) return false;
    // A negative saved index counts as 0. The check above guarantees at least 2 recipes, so the
    // upper bound is never below the lower one.
    const std::int64_t target = std::clamp<std::int64_t>(unlocked, 0, recipes - 2);

    // The very first room never holds a reward: the walk starts at the one after it.
    std::int64_t position = 0;
    // `position` runs on across biomes. With 5 rooms in each, targets 0 to 3 are rooms 2 to 5 of
    // the first biome, and target 4 is room 1 of the second.
    for (std::int32_t b = 0; b < biomes->Count(); ++b) {
        const std::int32_t rooms = (*biomes)[b].Count();
        for (std::int32_t r = (b == 0 ? 1 : 0); r < rooms; ++r, ++position) {
            if (position != target) continue;
            biome = b + 1;
            room = r + 1;
            return true;
        }
    }
    return false;
}

void GemChestSpawner::GetHaltonPoints(std::span<engine::Vector2> points) const {
    HaltonSpawnPoints::Fill(HaltonSpawnPoints::SpawnRectOf(_spawnArea.TryGet()), _haltonBases,
                            _haltonMaxIndex, points);
}

// Draws its own random start index, so the point does not continue an earlier batch.
engine::Vector2 GemChestSpawner::GetSingleHaltonPoint() const {
    engine::Vector2 point{0.f, 0.f};
    GetHaltonPoints(std::span<engine::Vector2>(&point, 1));
    return point;
}

engine::Vector2 GemChestSpawner::AwayFromPlayer(engine::Vector2 point, engine::Vector2 player) const {
    const engine::Vector2 offset = point - player;
    // Compares squares, which spares the root. With an avoidance of 3, an offset of (2, 2) gives 8
    // against 9 and is replaced, while (3, 0) gives 9 and stays. The new point is taken without
    // another test, so the work stays bounded even when the avoidance covers the whole area.
    if (_playerAvoidance * _playerAvoidance > offset.x * offset.x + offset.y * offset.y)
        return GetSingleHaltonPoint();
    return point;
}

void GemChestSpawner::SpawnChest(const engine::TemplateRef<engine::SceneObject>& source,
                                 engine::Vector2 point) {
    if (!source.TryGet()) return;
    // The parent matters: ReleaseAllChests finds only this object's children.
    engine::SceneObject& chest = engine::Instantiate(
        source, engine::Placement::InWorld(engine::Vector3(point, 0.f),
                                           engine::Quaternion(1.f, 0.f, 0.f, 0.f), &Transform()));
    auto* damageable = chest.GetComponent<combat::DamageableMono>();
    const flow::RunManager* run = flow::RunManager::Instance();
    // An instance without a DamageableMono, or one spawned without a run, keeps the health its
    // template gives.
    if (damageable && run)
        damageable->SetMaxHealth(static_cast<float>(run->CurrentLevelConfig().chestHealth));
}

engine::Vector2 GemChestSpawner::GetPlayerPosition() {
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (!player) return {0.f, 0.f};
    const engine::Vector3 position = player->Transform().Position();
    return {position.x, position.y};
}

} // namespace game::dungeon
