/*
 * Turns the game's content into plain facts and judges those facts against fixed rules. The
 * gathering functions append to one ContentFacts, some from the loaded skill tree, biomes and
 * registry, others straight from the YAML files. CheckContentRules then reads the facts without
 * changing them and returns one text per broken rule. Gathering has to come first, since the check
 * sees nothing but the facts: with no skills gathered, an unlock that the base values leave off is
 * reported. Listing the used component types and formatting rooms stand apart from the facts.
 */
#include <algorithm>
#include <any>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <engine/content/content_registry.h>
#include <engine/content/template.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/progression/skill.h>
#include <game/model/stats/stats_extensions.h>
#include <tools/playtest/content_rules.h>

namespace playtest {

namespace {

using game::model::StatFieldType;
using game::model::SupportedStatField;

// Reads the field with the type it is stored as and widens it to double, which holds a float or a
// 32-bit integer exactly, so the rules can compare every kind of field with 0 and 1 in one way.
double ValueOf(const game::model::Stats& stats, const SupportedStatField& field) {
    using namespace game::model::StatsExtensions;
    switch (field.fieldType) {
    case StatFieldType::Float:
        return static_cast<double>(GetRefRO<float>(stats, field.statType));
    case StatFieldType::UInt:
        return GetRefRO<std::uint32_t>(stats, field.statType);
    case StatFieldType::Int:
        break;
    }
    // The Int case leaves the switch to end here, which gives the function a return on every path.
    return GetRefRO<std::int32_t>(stats, field.statType);
}

bool IsUnread(const SupportedStatField& field) {
    return std::ranges::find(UNREAD_STATS, std::string_view(field.path)) != std::end(UNREAD_STATS);
}

// The part after the first dot: "weapon.hammerProcChance" gives "hammerProcChance". Without a dot,
// find returns npos, npos + 1 wraps to 0, and the whole path comes back.
std::string_view FieldName(const SupportedStatField& field) {
    const std::string_view path = field.path;
    return path.substr(path.find('.') + 1);
}

/// A cooldown or an interval: what must stay above 0 however much is bought.
bool IsWait(const SupportedStatField& field) {
    const std::string_view name = FieldName(field);
    return name.ends_with("Cooldown") || name.ends_with("Interval");
}

bool IsUnlock(const SupportedStatField& field) {
    return FieldName(field).find("Unlocked") != std::string_view::npos;
}

/// The skill's change at its top level; false when its stat names no field.
bool MovesAField(const SkillFacts& skill) {
    // A skill with no levels or a zero statInt is left out as well. It then neither marks a field
    // as moved nor adds to the maxed stats.
    return skill.stat.statType.IsValid() && skill.levels > 0 && skill.stat.statInt != 0;
}

} // namespace

// Works in passes that build on each other. The skills are summed first, which gives the fields'
// top values and the list of moved fields; the fields are judged next, then resources, prices,
// hazards and recipes. Messages come out in that order.
std::vector<std::string> CheckContentRules(const ContentFacts& facts) {
    std::vector<std::string> problems;
    const auto fields = game::model::StatType::GetSupportedStatFields();

    // The skills are added to a copy, because the field pass still has to ask the untouched base
    // whether it sets a value by itself.
    game::model::Stats maxed = facts.base;
    std::vector<bool> moved(fields.size(), false);
    for (const SkillFacts& skill : facts.skills) {
        if (!MovesAField(skill)) continue;
        const std::int32_t index = skill.stat.statType.ResolvedStatIndex();
        // Fields are matched by resolved index, and the loop does not stop at the first match, so
        // each field sharing the index is marked as moved.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].statType.ResolvedStatIndex() != index) continue;
            moved[i] = true;
            if (IsUnread(fields[i]))
                problems.push_back(fmt::format("{}: {}: sells {}, which nothing reads.", facts.skillFile,
                                               skill.name, fields[i].path));
        }
        game::model::StatDelta top = skill.stat;
        // The level count is capped before the cast because a plain cast to eight bits would wrap:
        // 300 levels would count as 44 and 256 as none. With the cap, both count as 255.
        // MovesAField has already ruled out zero and negative counts.
        game::model::StatsExtensions::Multiply(top, static_cast<std::uint8_t>(std::min(skill.levels, 255)));
        game::model::StatsExtensions::Add(maxed, top);
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SupportedStatField& field = fields[i];
        const double top = ValueOf(maxed, field);
        // Exactly 0 breaks the rule too: a top value of 0.0 is reported, 0.05 passes. This test
        // and the next stand before the skip below, so they also cover fields that a skill moves.
        if (IsWait(field) && top <= 0.0)
            problems.push_back(fmt::format("{}: {}: is {} with every skill bought; it must stay above 0.",
                                           facts.skillFile, field.path, top));
        if (field.path == "weapon.hammerProcChance" && top >= 1.0)
            problems.push_back(fmt::format("{}: {}: is {} with every skill bought; it must stay below 1.",
                                           facts.skillFile, field.path, top));
        // From here on the question is whether the field gets a value at all. An unread field
        // needs none, and a moved one gets it from its skill, even when the base holds 0.
        if (IsUnread(field) || moved[i]) continue;
        // A base value of 0 counts as not set, whether or not it was written out. Asking the maxed
        // stats here would mix in what the skills add.
        const bool inBase = ValueOf(facts.base, field) != 0.0;
        if (IsUnlock(field) && !inBase) {
            problems.push_back(fmt::format("{}: {}: no skill unlocks it.", facts.skillFile, field.path));
        } else if (!inBase) {
            problems.push_back(
                fmt::format("{}: {}: the code reads it, but the base values do not set it and no "
                            "skill moves it.",
                            facts.baseFile, field.path));
        }
    }

    // Filled while the resources are walked and read by the price loop below, so the resources
    // must be walked first.
    std::set<std::string, std::less<>> markers;
    for (const ResourceFacts& resource : facts.resources) {
        if (resource.type == game::model::ResourceType::BossCurrency) {
            markers.insert(resource.name);
            continue;
        }
        // The two tests are independent: a resource that is neither given nor taken gets two
        // messages.
        if (!facts.sources.contains(resource.name))
            problems.push_back(fmt::format("{}: {}: nothing gives it (no drop, bag, chest, reward or sale).",
                                           facts.ResourceFile(resource.name), resource.name));
        if (!facts.uses.contains(resource.name))
            problems.push_back(fmt::format("{}: {}: nothing takes it (no recipe or price).",
                                           facts.ResourceFile(resource.name), resource.name));
    }
    for (const SkillFacts& skill : facts.skills) {
        for (const std::string& price : skill.prices) {
            if (markers.contains(price)) {
                problems.push_back(
                    fmt::format("{}: {}: is priced in {}, the boss's unlock marker, which is never "
                                "banked.",
                                facts.skillFile, skill.name, price));
                // One message per skill is enough, even when it is priced in several markers.
                break;
            }
        }
    }
    for (const HazardFeature& feature : facts.hazardFeatures) {
        if (feature.rooms.empty())
            problems.push_back(
                fmt::format("{}: {}: no room's hazards use it.", facts.biomeFile, feature.name));
    }
    for (std::size_t i = 0; i < facts.recipes.size(); ++i) {
        const RecipeFacts& recipe = facts.recipes[i];
        // Places count from 1 as levels do. Levels 1, 3, 2 give two messages, for places 2 and 3;
        // a repeated level, as in 1, 2, 2, is caught at place 3.
        const int place = static_cast<int>(i) + 1;
        if (recipe.level != place)
            problems.push_back(fmt::format("{}: {}: is the kitchen's recipe {} but has recipeLevel {}; the "
                                           "rooms unlock recipes by place and the book locks them by level.",
                                           facts.kitchenFile, recipe.name, place, recipe.level));
    }
    return problems;
}

// Appends one entry per skill that resolves. An empty slot is skipped but still uses up its index,
// so the number in a message is the position in the tree.
void GatherSkills(const game::model::SkillTree& tree, ContentFacts& facts) {
    for (std::int32_t i = 0; i < tree.Count(); ++i) {
        const game::model::Skill* skill = tree[i].Value();
        if (!skill) continue;
        SkillFacts entry{.name = fmt::format("skill {} ({})", i, skill->name.Entry()),
                         .stat = skill->stat,
                         .levels = skill->Levels(),
                         .prices = {}};
        for (const game::model::ResourceStack& price : skill->costPerLevel) {
            const game::model::Resource* resource = price.obj.TryGet();
            // Prices are kept once each, in the order they first appear: a skill that costs the
            // same resource on three levels lists it once. A price whose resource does not resolve
            // is left out.
            if (resource && std::ranges::find(entry.prices, resource->Name()) == entry.prices.end())
                entry.prices.push_back(resource->Name());
        }
        facts.skills.push_back(std::move(entry));
    }
}

namespace {

// What a YAML key says about the resources below it: they are given, they are taken, or the key
// says nothing.
enum class Flow { None, Source, Use };

// The key must match a listed name exactly, including case and any leading underscore: "_drops" is
// a source, "drops" is not.
Flow FlowOfKey(std::string_view key) {
    static constexpr std::string_view SOURCES[] = {"_drops",    "_overrideResource", "BagResource",
                                                   "spiceDrop", "_sellFor",          "_rewardResource"};
    static constexpr std::string_view USES[] = {"ingredients", "spice", "costPerLevel"};
    if (std::ranges::find(SOURCES, key) != std::end(SOURCES)) return Flow::Source;
    if (std::ranges::find(USES, key) != std::end(USES)) return Flow::Use;
    return Flow::None;
}

/// Every resource named below the node goes to the flow's set.
void Collect(const YAML::Node& node, Flow flow, ContentFacts& facts) {
    if (node.IsScalar()) {
        const std::string& text = node.Scalar();
        // The whole scalar is stored, so it has to be spelled like ResourceFacts::name, for
        // example "resources/gold". Text before any flow key is passed over, and a resource may
        // land in both sets.
        if (flow != Flow::None && text.starts_with("resources/"))
            (flow == Flow::Source ? facts.sources : facts.uses).insert(text);
        return;
    }
    if (node.IsSequence()) {
        for (const YAML::Node& item : node)
            Collect(item, flow, facts);
        return;
    }
    if (!node.IsMap()) return;
    for (const auto& entry : node) {
        // The outermost flow key decides for everything below it. Under "_drops", a nested "item:
        // resources/gold" inherits Source, and even a nested "spice" stays Source. A key that
        // cannot be read as text counts as an empty name and sets no flow.
        const Flow inner = flow != Flow::None ? flow : FlowOfKey(entry.first.as<std::string>(""));
        Collect(entry.second, inner, facts);
    }
}

std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // The directory iterator would throw on a missing folder; this way such a folder simply has no
    // files.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory iteration has no defined order. Sorting gives the gathered resources, and so their
    // messages, the same order on each run.
    std::ranges::sort(files);
    return files;
}

YAML::Node Parse(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception&) {
        // The empty node returned here is a null, not a map or a sequence, so callers pass over
        // the file. A file that cannot be opened ends here too, since yaml-cpp reports it with an
        // exception of the same family.
        return {}; // The content's own loading reports the file.
    }
}

std::optional<game::model::ResourceType> ResourceTypeNamed(const std::string& name) {
    using game::model::ResourceType;
    if (name == "Ingredient") return ResourceType::Ingredient;
    if (name == "Gold") return ResourceType::Gold;
    if (name == "TaskCurrency") return ResourceType::TaskCurrency;
    if (name == "SecondaryCurrency") return ResourceType::SecondaryCurrency;
    if (name == "BossCurrency") return ResourceType::BossCurrency;
    return std::nullopt;
}

// Walks an object tree in its YAML form: the keys under "components" are the type names, and the
// named objects under "children" and "objects" are searched the same way. Each node is tested for
// truth before IsMap, because asking an absent node for its type throws.
void CollectComponents(const YAML::Node& node, std::set<std::string, std::less<>>& types) {
    if (!node.IsMap()) return;
    if (const YAML::Node components = node["components"]; components && components.IsMap()) {
        for (const auto& entry : components)
            types.insert(entry.first.as<std::string>(""));
    }
    for (const char* group : {"children", "objects"}) {
        if (const YAML::Node children = node[group]; children && children.IsMap()) {
            for (const auto& entry : children)
                CollectComponents(entry.second, types);
        }
    }
}

/// The spawner variants, by their component types.
constexpr std::string_view SPAWNER_VARIANTS[] = {"HazardSpawnerContinuous", "HazardSpawnerHybrid",
                                                 "HazardSpawnerOneshot"};

/// The hazard kinds, each known by a component of its template.
struct HazardKind {
    std::string_view name;
    std::string_view component;
    std::string_view flag; ///< A bool field of the component that must be set; empty: none.
};
// The order matters: KindsOf returns positions in this array, and GatherHazardFeatures adds its
// features in the same order, so position and feature match by offset.
constexpr HazardKind HAZARD_KINDS[] = {
    {"goo stream", "GooStreamBehaviour", ""},
    {"snatcher plant", "SnatcherPlantBehaviour", ""},
    {"pressure plate", "PressurePlate", ""},
    {"wall launcher", "FireProjectileHazard", "_fireOnEnable"},
};

// Follows schema, field index, stored value and bool in turn, and a gap at any step makes the flag
// count as not set. The pointer form of any_cast gives null for another type instead of throwing.
bool FlagSet(const engine::detail::TemplateComponent& component, std::string_view flag) {
    if (!component.fields.schema) return false;
    const std::optional<std::size_t> index = component.fields.schema->FindField(flag);
    const engine::Value* value = index ? component.fields.Find(static_cast<std::uint32_t>(*index)) : nullptr;
    const std::any* leaf = value ? std::get_if<std::any>(&value->data) : nullptr;
    const bool* set = leaf ? std::any_cast<bool>(leaf) : nullptr;
    return set && *set;
}

/// Calls `visit` with every component of the object and those below it.
template <class Visit>
void ForEachComponent(const engine::detail::TemplateNode& node, const Visit& visit) {
    for (const engine::detail::TemplateComponent& component : node.components) {
        // Components without a type are left out here, so visitors may use component.type without
        // a test. An object's own components come before those of its children, which is the order
        // SpawnersOf relies on.
        if (component.type) visit(component);
    }
    for (const engine::detail::TemplateNode& child : node.children)
        ForEachComponent(child, visit);
}

/// The kinds (indices into HAZARD_KINDS) a hazard template is.
std::vector<std::size_t> KindsOf(const engine::Template* hazard) {
    std::vector<std::size_t> kinds;
    if (!hazard) return kinds;
    ForEachComponent(hazard->Root(), [&](const engine::detail::TemplateComponent& component) {
        for (std::size_t i = 0; i < std::size(HAZARD_KINDS); ++i) {
            const HazardKind& kind = HAZARD_KINDS[i];
            if (component.type->name != kind.component) continue;
            if (!kind.flag.empty() && !FlagSet(component, kind.flag)) continue;
            // A template with several components of one kind lists that kind once.
            if (std::ranges::find(kinds, i) == kinds.end()) kinds.push_back(i);
        }
    });
    return kinds;
}

/// The spawner variants the dungeon carries, in the order they stand in it: a room may put a second
/// scheduler beside the first for its second pattern.
std::vector<std::string_view> SpawnersOf(const engine::Template* dungeon) {
    std::vector<std::string_view> variants;
    if (!dungeon) return variants;
    ForEachComponent(dungeon->Root(), [&](const engine::detail::TemplateComponent& component) {
        for (std::string_view name : SPAWNER_VARIANTS) {
            if (component.type->name == name) variants.push_back(name);
        }
    });
    return variants;
}

/// The features of one enum: "spawn mode SpawnPoints", ... in the order of their values.
template <class E>
std::vector<std::pair<std::int64_t, std::size_t>> AddModes(const engine::ContentRegistry& registry,
                                                           std::string_view what, ContentFacts& facts) {
    std::vector<std::pair<std::int64_t, std::size_t>> modes; // value, feature index
    // An enum the registry does not know adds no features and returns an empty list, so none of
    // its modes can be reported as unused or marked.
    if (const engine::EnumType* type = registry.FindEnum(typeid(E))) {
        for (const auto& [name, value] : type->values) {
            // The size is taken before the push below, so it is the index the new feature is about
            // to get. Swapping the two lines would shift every mode to its neighbour.
            modes.emplace_back(value, facts.hazardFeatures.size());
            facts.hazardFeatures.push_back({.name = fmt::format("{} {}", what, name), .rooms = {}});
        }
    }
    return modes;
}

} // namespace

void GatherHazardFeatures(const game::model::BiomesCollection& biomes,
                          const engine::ContentRegistry& registry, ContentFacts& facts) {
    using game::model::HazardConfig;
    // Features are remembered by index, not by reference, because the later pushes may move the
    // vector's contents. Taking the current size as the start also keeps the indices right when
    // the list already holds entries.
    const std::size_t firstKind = facts.hazardFeatures.size();
    for (const HazardKind& kind : HAZARD_KINDS)
        facts.hazardFeatures.push_back({.name = fmt::format("hazard kind {}", kind.name), .rooms = {}});
    const std::size_t firstSpawner = facts.hazardFeatures.size();
    for (std::string_view variant : SPAWNER_VARIANTS)
        facts.hazardFeatures.push_back({.name = fmt::format("spawner variant {}", variant), .rooms = {}});
    const auto spawnModes = AddModes<game::model::SpawnMode>(registry, "spawn mode", facts);
    const auto burstModes = AddModes<game::model::BurstMode>(registry, "burst mode", facts);
    const auto targetingModes = AddModes<game::model::TargetingMode>(registry, "targeting mode", facts);

    const auto mark = [&](std::size_t feature, const RoomFacts& room) {
        std::vector<RoomFacts>& rooms = facts.hazardFeatures[feature].rooms;
        // Both patterns of a room may use the same feature; the room is still listed once.
        if (std::ranges::find(rooms, room) == rooms.end()) rooms.push_back(room);
    };
    const auto markMode = [&](const auto& modes, auto value, const RoomFacts& room) {
        // The loop runs on after a match, so two enum names with the same value are both marked.
        for (const auto& [modeValue, feature] : modes) {
            if (modeValue == static_cast<std::int64_t>(value)) mark(feature, room);
        }
    };

    // The variant must be one of SPAWNER_VARIANTS, otherwise the index would run past the spawner
    // features. With an empty list at the start, the four kinds take 0 to 3, the spawners begin at
    // 4, and "HazardSpawnerHybrid" is 5.
    const auto featureOf = [&](std::string_view variant) {
        return firstSpawner + static_cast<std::size_t>(std::ranges::find(SPAWNER_VARIANTS, variant) -
                                                       std::begin(SPAWNER_VARIANTS));
    };
    for (const game::model::BiomeConfig& biome : biomes) {
        const engine::Template* dungeon = biome.dungeonTemplate.TryGet();
        const std::vector<std::string_view> spawners = SpawnersOf(dungeon);
        // A dungeon that did not resolve has no spawners either, so this also keeps the null
        // pointer from reaching dungeon->Name() below.
        if (spawners.empty()) continue;
        // The first scheduler places the first pattern; only a hybrid one runs a second pattern,
        // whether it stands first or beside another.
        const std::string_view spawner = spawners.front();
        const bool hasHybrid = std::ranges::find(spawners, "HazardSpawnerHybrid") != spawners.end();
        const engine::Template* primary = biome.hazard.TryGet();
        // Without a hybrid spawner the secondary hazard stays null, and the second call of use
        // returns at once, whatever second pattern the room has authored.
        const engine::Template* secondary = hasHybrid ? biome.secondaryHazard.TryGet() : nullptr;
        const std::vector<std::size_t> primaryKinds = KindsOf(primary);
        const std::vector<std::size_t> secondaryKinds = KindsOf(secondary);

        for (std::int32_t index = 0; index < biome.Count(); ++index) {
            const RoomFacts room{.dungeon = dungeon->Name(), .room = index + 1};
            const auto use = [&](const HazardConfig& pattern, const engine::Template* hazard,
                                 const std::vector<std::size_t>& kinds, std::string_view placedBy) {
                if (!pattern || !hazard) return;
                mark(featureOf(placedBy), room);
                for (std::size_t kind : kinds)
                    mark(firstKind + kind, room);
                markMode(spawnModes, pattern.spawnMode, room);
                if (placedBy != "HazardSpawnerOneshot") markMode(burstModes, pattern.burstMode, room);
                if (pattern.spawnMode == game::model::SpawnMode::PlayerTargeted)
                    markMode(targetingModes, pattern.playerTargeting.targetingMode, room);
            };
            // With a one-shot spawner first and a hybrid beside it, the first pattern is credited
            // to the one-shot and the second to the hybrid.
            use(biome[index].PrimaryHazard(), primary, primaryKinds, spawner);
            use(biome[index].SecondaryHazard(), secondary, secondaryKinds, "HazardSpawnerHybrid");
        }
    }
}

// Expects the rooms grouped by dungeon and in rising order, as GatherHazardFeatures adds them for
// each biome. A dungeon that comes up again after another one starts a new entry.
std::string DescribeRooms(const std::vector<RoomFacts>& rooms) {
    std::string text;
    for (std::size_t i = 0; i < rooms.size();) {
        const std::string& dungeon = rooms[i].dungeon;
        text += (text.empty() ? "" : ", ") + dungeon;
        while (i < rooms.size() && rooms[i].dungeon == dungeon) {
            std::size_t last = i;
            // Stretches the run while the next room is in the same dungeon and one higher. Rooms
            // 1, 2, 3, 5 give " 1-3" and then " 5", as 5 does not follow 3. An unstretched run
            // still moves on by one room, so the loop ends.
            while (last + 1 < rooms.size() && rooms[last + 1].dungeon == dungeon &&
                   rooms[last + 1].room == rooms[last].room + 1)
                ++last;
            text += last == i ? fmt::format(" {}", rooms[i].room)
                              : fmt::format(" {}-{}", rooms[i].room, rooms[last].room);
            i = last + 1;
        }
    }
    return text.empty() ? "none" : text;
}

void GatherResourceFlow(const std::filesystem::path& contentFolder, ContentFacts& facts) {
    for (const char* folder : {"data", "templates", "scenes"}) {
        const std::filesystem::path root = contentFolder / folder;
        for (const std::filesystem::path& file : YamlFiles(root)) {
            const YAML::Node document = Parse(file);
            if (!document.IsMap()) continue;
            // Flow is collected from all three folders, since templates and scenes name resources
            // too; only files under data can define one.
            Collect(document, Flow::None, facts);
            if (std::string_view(folder) != "data" || document["type"].as<std::string>("") != "Resource")
                continue;
            std::filesystem::path name = std::filesystem::relative(file, root);
            name.replace_extension();
            const YAML::Node type = document["fields"]["type"];
            // A missing or unknown type falls back to Ingredient, so the resource is held to the
            // source and use rules and not exempted as a boss marker.
            facts.resources.push_back({.name = name.generic_string(),
                                       .type = ResourceTypeNamed(type ? type.as<std::string>("") : "")
                                                   .value_or(game::model::ResourceType::Ingredient)});
        }
    }
}

namespace {

/// The `_recipes` of the first `KitchenManager` below the node; none: not a sequence.
YAML::Node KitchenRecipes(const YAML::Node& node) {
    // Searches depth first and returns the first list found. A KitchenManager whose "_recipes" is
    // absent or not a sequence does not end the search; it goes on through the other entries.
    if (node.IsSequence()) {
        for (const YAML::Node& item : node)
            if (YAML::Node found = KitchenRecipes(item); found.IsSequence()) return found;
    }
    if (!node.IsMap()) return {};
    // A missing key gives an invalid node, which only its truth may be asked.
    if (const YAML::Node kitchen = node["KitchenManager"]; kitchen && kitchen.IsMap()) {
        if (const YAML::Node recipes = kitchen["_recipes"]; recipes && recipes.IsSequence()) return recipes;
    }
    for (const auto& entry : node)
        if (YAML::Node found = KitchenRecipes(entry.second); found.IsSequence()) return found;
    return {};
}

} // namespace

void GatherRecipes(const std::filesystem::path& contentFolder, ContentFacts& facts) {
    const YAML::Node recipes = KitchenRecipes(Parse(contentFolder / facts.kitchenFile));
    // With no recipe list the facts gain no recipes, and the order rule has nothing to compare.
    if (!recipes.IsSequence()) return;
    for (const YAML::Node& entry : recipes) {
        RecipeFacts recipe{.name = entry.as<std::string>("")};
        const YAML::Node data = Parse(contentFolder / "data" / (recipe.name + ".yaml"));
        // Each step is tested before the next one goes deeper, because indexing an absent node
        // throws. If the file or the key is missing, or the value is no integer, the level is 1.
        // The recipe is kept in any case, so those after it hold their places.
        if (data && data["fields"] && data["fields"]["recipeLevel"])
            recipe.level = data["fields"]["recipeLevel"].as<int>(1);
        facts.recipes.push_back(std::move(recipe));
    }
}

// The set drops repeats and keeps the names sorted. A file that does not parse adds nothing, so
// types used only there are absent from the result.
std::set<std::string, std::less<>> UsedComponentTypes(const std::filesystem::path& contentFolder) {
    std::set<std::string, std::less<>> types;
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::filesystem::path& file : YamlFiles(contentFolder / folder))
            CollectComponents(Parse(file), types);
    }
    return types;
}

} // namespace playtest
