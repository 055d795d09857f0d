// The game's static content rules, a part of --check-content:
//   - no skill sells a stat that nothing reads;
//   - with every skill bought to its top level, every cooldown and interval stays above 0 and the
//     hammer's proc chance below 1;
//   - nothing is priced in the boss's unlock marker (it is never banked);
//   - every unlock has a skill, and every stat the code reads is set in the base values or moved
//     by a skill;
//   - every resource but the boss's unlock marker has a source (a drop, a bag, a chest, a reward,
//     a sale) and a use (a recipe, a price);
//   - every hazard kind, spawner variant, and spawn, burst and targeting mode is used by some room;
//   - the kitchen's recipes are listed in the order of their levels (the rooms' rewards unlock them
//     by their place in the list, the book locks them by level).
// Each broken rule is one message that names the file and the thing. Besides, the component types
// that no template or scene uses are listed (a listing, not a rule).
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <game/model/items/resource.h>
#include <game/model/stats/stat_delta.h>
#include <game/model/stats/stats.h>

namespace engine {
class ContentRegistry;
}

namespace game::model {
class BiomesCollection;
class SkillTree;
} // namespace game::model

namespace playtest {

/// The stats that no code reads: no skill may sell them, and none needs a value.
inline constexpr std::string_view UNREAD_STATS[] = {
    "weapon.staffMovementSpeedMultiplier", "level._improvedEnemySpawnChance1",
    "level._improvedEnemySpawnChance2",    "level._improvedEnemySpawnChance3",
    "cooking.autoCookingEnabled",
};

struct SkillFacts {
    std::string name; ///< How a message names it: its index and its title's entry.
    game::model::StatDelta stat;
    int levels = 0;
    std::vector<std::string> prices; ///< The resources its levels cost, by name.
};

struct ResourceFacts {
    std::string name; ///< "resources/gold"
    game::model::ResourceType type = game::model::ResourceType::Ingredient;
};

/// A recipe as the kitchen lists it: its name and the level the book locks it by.
struct RecipeFacts {
    std::string name; ///< "recipes/tomato_soup"
    int level = 1;
};

/// A room of a biome: its dungeon's template and its place in the run, from 1.
struct RoomFacts {
    std::string dungeon; ///< "rooms/root_cellar"
    int room = 0;

    friend bool operator==(const RoomFacts&, const RoomFacts&) = default;
};

/// One thing a room's hazards can be or do, as the game has it: a hazard kind, a spawner variant,
/// or a spawn, burst or targeting mode; with the rooms whose hazards use it, in the biomes' order.
struct HazardFeature {
    std::string name; ///< "spawn mode RandomArea", "hazard kind goo stream"
    std::vector<RoomFacts> rooms;
};

/// What the rules look at.
struct ContentFacts {
    std::string skillFile = "data/skill_tree.yaml";
    std::string baseFile = "data/base_stats.yaml";
    game::model::Stats base;
    std::vector<SkillFacts> skills;
    std::vector<ResourceFacts> resources;
    std::set<std::string, std::less<>>
        sources; ///< Resources something gives: drops, bags, chests, rewards, sales.
    std::set<std::string, std::less<>> uses; ///< Resources something takes: recipes, prices.
    std::string biomeFile = "data/biomes.yaml";
    std::vector<HazardFeature> hazardFeatures;
    std::string kitchenFile = "scenes/game.yaml";
    std::vector<RecipeFacts> recipes; ///< In the kitchen's order.
    /// Where each resource is authored, for the messages: "data/resources/gold.yaml".
    std::string ResourceFile(std::string_view name) const { return "data/" + std::string(name) + ".yaml"; }
};

/// One message per broken rule, "file: thing: what is wrong".
std::vector<std::string> CheckContentRules(const ContentFacts& facts);

/// The skills of the tree, each with its stat change, its levels and the resources of its prices.
void GatherSkills(const game::model::SkillTree& tree, ContentFacts& facts);

/// The resources authored below the content folder (`type: Resource` under data/), and which of them
/// something gives or takes, from the fields that name them: drops (`_drops`), a chest's or a bag's
/// resource (`_overrideResource`, `BagResource`), a biome's spice (`spiceDrop`), a sale (`_sellFor`),
/// a reward (`_rewardResource`); a recipe's `ingredients` and `spice`, a skill's `costPerLevel`.
void GatherResourceFlow(const std::filesystem::path& contentFolder, ContentFacts& facts);

/// The kitchen's recipes (its `KitchenManager`'s `_recipes` in the kitchen file), each with the
/// `recipeLevel` of its data file (1 when it sets none).
void GatherRecipes(const std::filesystem::path& contentFolder, ContentFacts& facts);

/// Every hazard kind, spawner variant and spawn, burst and targeting mode the game has (the modes'
/// names as the registry knows them), each with the rooms that use it. A room uses its biome's
/// hazard, the dungeon's spawner and its first pattern's modes when that pattern is valid, and,
/// with a hybrid spawner and a secondary hazard, the same of its second pattern. The one-shot
/// spawner places its burst at once, so its patterns use no burst mode; a targeting mode counts
/// only in a player-targeted pattern. The kinds are found in the hazard's template: a goo stream,
/// a snatcher plant, a pressure plate, or a wall launcher that fires as it is placed.
void GatherHazardFeatures(const game::model::BiomesCollection& biomes,
                          const engine::ContentRegistry& registry, ContentFacts& facts);

/// "rooms/root_cellar 1-5, rooms/salt_grotto 2 4": the rooms, each dungeon's in runs.
std::string DescribeRooms(const std::vector<RoomFacts>& rooms);

/// The component types named under `components:` in the templates and scenes below the folder.
std::set<std::string, std::less<>> UsedComponentTypes(const std::filesystem::path& contentFolder);

} // namespace playtest
