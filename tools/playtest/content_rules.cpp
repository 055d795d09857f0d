#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <game/model/progression/skill.h>
#include <game/model/stats/stats_extensions.h>
#include <tools/playtest/content_rules.h>

namespace playtest {

namespace {

using game::model::StatFieldType;
using game::model::SupportedStatField;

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
    return GetRefRO<std::int32_t>(stats, field.statType);
}

bool IsUnread(const SupportedStatField& field) {
    return std::ranges::find(UNREAD_STATS, std::string_view(field.path)) != std::end(UNREAD_STATS);
}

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
    return skill.stat.statType.IsValid() && skill.levels > 0 && skill.stat.statInt != 0;
}

} // namespace

std::vector<std::string> CheckContentRules(const ContentFacts& facts) {
    std::vector<std::string> problems;
    const auto fields = game::model::StatType::GetSupportedStatFields();

    game::model::Stats maxed = facts.base;
    std::vector<bool> moved(fields.size(), false);
    for (const SkillFacts& skill : facts.skills) {
        if (!MovesAField(skill)) continue;
        const std::int32_t index = skill.stat.statType.ResolvedStatIndex();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].statType.ResolvedStatIndex() != index) continue;
            moved[i] = true;
            if (IsUnread(fields[i]))
                problems.push_back(fmt::format("{}: {}: sells {}, which nothing reads.", facts.skillFile,
                                               skill.name, fields[i].path));
        }
        game::model::StatDelta top = skill.stat;
        game::model::StatsExtensions::Multiply(top, static_cast<std::uint8_t>(std::min(skill.levels, 255)));
        game::model::StatsExtensions::Add(maxed, top);
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SupportedStatField& field = fields[i];
        const double top = ValueOf(maxed, field);
        if (IsWait(field) && top <= 0.0)
            problems.push_back(fmt::format("{}: {}: is {} with every skill bought; it must stay above 0.",
                                           facts.skillFile, field.path, top));
        if (field.path == "weapon.hammerProcChance" && top >= 1.0)
            problems.push_back(fmt::format("{}: {}: is {} with every skill bought; it must stay below 1.",
                                           facts.skillFile, field.path, top));
        if (IsUnread(field) || moved[i]) continue;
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

    std::set<std::string, std::less<>> markers;
    for (const ResourceFacts& resource : facts.resources) {
        if (resource.type == game::model::ResourceType::BossCurrency) {
            markers.insert(resource.name);
            continue;
        }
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
                break;
            }
        }
    }
    return problems;
}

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
            if (resource && std::ranges::find(entry.prices, resource->Name()) == entry.prices.end())
                entry.prices.push_back(resource->Name());
        }
        facts.skills.push_back(std::move(entry));
    }
}

namespace {

enum class Flow { None, Source, Use };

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
        const Flow inner = flow != Flow::None ? flow : FlowOfKey(entry.first.as<std::string>(""));
        Collect(entry.second, inner, facts);
    }
}

std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

YAML::Node Parse(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception&) {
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

} // namespace

void GatherResourceFlow(const std::filesystem::path& contentFolder, ContentFacts& facts) {
    for (const char* folder : {"data", "templates", "scenes"}) {
        const std::filesystem::path root = contentFolder / folder;
        for (const std::filesystem::path& file : YamlFiles(root)) {
            const YAML::Node document = Parse(file);
            if (!document.IsMap()) continue;
            Collect(document, Flow::None, facts);
            if (std::string_view(folder) != "data" || document["type"].as<std::string>("") != "Resource")
                continue;
            std::filesystem::path name = std::filesystem::relative(file, root);
            name.replace_extension();
            const YAML::Node type = document["fields"]["type"];
            facts.resources.push_back({.name = name.generic_string(),
                                       .type = ResourceTypeNamed(type ? type.as<std::string>("") : "")
                                                   .value_or(game::model::ResourceType::Ingredient)});
        }
    }
}

std::set<std::string, std::less<>> UsedComponentTypes(const std::filesystem::path& contentFolder) {
    std::set<std::string, std::less<>> types;
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::filesystem::path& file : YamlFiles(contentFolder / folder))
            CollectComponents(Parse(file), types);
    }
    return types;
}

} // namespace playtest
