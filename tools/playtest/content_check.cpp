#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <engine/content/content_library.h>
#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <engine/scene/world.h>
#include <engine/text/font_asset.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/text.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/content/content_lookup.h>
#include <game/model/progression/skill.h>
#include <game/model/stats/base_stats.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/task_objective_text.h>
#include <tools/playtest/content_check.h>
#include <tools/playtest/content_check_strings.h>
#include <tools/playtest/content_rules.h>

namespace playtest {

namespace {

/// What a scene's task list needs that the files alone do not show: each task's counter names
/// registered content or a biome, and the "Tasks" table holds its objective. Building the
/// sentence reports names that cannot be resolved.
void CheckTasks() {
    using namespace game::progression;
    const TaskFlowController* controller = TaskFlowController::Instance();
    const TaskList* list = controller ? controller->OrderedTaskList() : nullptr;
    if (!list) return;
    const game::model::ContentLookup* lookup = game::model::ContentLookup::Instance();
    for (std::int32_t i = 0; i < list->Count(); ++i) {
        const TaskDefinition* task = (*list)[i];
        if (!task) {
            engine::Log::Error(fmt::format("The task list's entry {} is missing.", i));
            continue;
        }
        const game::model::StatKey key = task->BuildKey();
        if (key.HasId()) {
            const game::model::ContentDefinition* content = key.Content();
            if (!content || !lookup || !lookup->ContainsKey(content->Id()))
                engine::Log::Error("The task's counter names no registered content.", *task);
        } else if (key.HasBiome()) {
            const auto biome = static_cast<int>(key.Biome());
            if (biome < 1 || biome > 4) engine::Log::Error("The task's counter names no biome.", *task);
        }
        if (lookup && !lookup->ContainsKey(task->Id()))
            engine::Log::Error("The task is not in the content registry.", *task);
        const engine::LocalizedString entry{std::string(TaskObjectiveText::TASKS_TABLE),
                                            std::string(TaskObjectiveText::GetObjectiveKey(task->Stat()))};
        if (engine::Localization::Current().Resolve(entry).starts_with("No translation found"))
            engine::Log::Error(fmt::format("The \"Tasks\" table has no entry '{}'.", entry.Entry()), *task);
        static_cast<void>(TaskObjectiveText::BuildObjectiveText(task));
    }
    fmt::print("tasks: {} checked\n", list->Count());
}

using FontList = std::vector<std::shared_ptr<const engine::Font>>;

/// The fonts of the scene's texts, by the "Table/Entry" they show. A text whose entry the default
/// language lacks is an error of its own: it would show "No translation found".
void GatherTextFonts(std::map<std::string, FontList, std::less<>>& fonts) {
    engine::Scene& scene = engine::World::Current().Scenes().ActiveScene();
    std::vector<engine::Text*> texts;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).GetComponentsInChildren<engine::Text>(texts, engine::Include::Inactive);
    for (const engine::Text* text : texts) {
        const engine::LocalizedString& string = text->Localized();
        if (string.IsEmpty()) continue;
        const std::string key = string.Table() + "/" + string.Entry();
        if (engine::Localization::Current().Resolve(string).starts_with("No translation found"))
            engine::Log::Error(fmt::format("The text shows '{}', which the string tables lack.", key), *text);
        FontList& list = fonts[key];
        if (std::shared_ptr<const engine::Font> font = text->GetFont();
            font && std::ranges::find(list, font) == list.end())
            list.push_back(std::move(font));
    }
}

/// Every language's tables against the default one's, and every character shown against the fonts.
void CheckStrings(const std::map<std::string, FontList, std::less<>>& textFonts) {
    engine::ContentLibrary& content = engine::ContentLibrary::Current();
    engine::FontAsset* defaultFont = content.FindAsset<engine::FontAsset>(engine::Text::DEFAULT_FONT);
    StringTableFonts fonts{.textFonts =
                               [&](std::string_view table, std::string_view entry) {
                                   // An entry no text of the scenes names is shown by code in a text of the
                                   // default font.
                                   const auto found = textFonts.find(fmt::format("{}/{}", table, entry));
                                   if (found != textFonts.end()) return found->second;
                                   return defaultFont ? FontList{defaultFont->Get()} : FontList{};
                               },
                           .fallback = [&](std::string_view code) -> std::shared_ptr<const engine::Font> {
                               engine::FontAsset* font = content.FindAsset<engine::FontAsset>(
                                   fmt::format("Fonts/Fallback/{}", code));
                               return font ? font->Get() : nullptr;
                           }};
    const std::vector<std::string> problems =
        CheckStringTables(engine::Paths::ContentFolder() / "strings", fonts);
    for (const std::string& problem : problems)
        engine::Log::Error(problem);
    fmt::print("strings: {} languages checked, {} problem(s)\n",
               engine::Localization::Current().Locales().size(), problems.size());
}

/// The game's content rules (content_rules.h) over the loaded base values, skill tree and biomes and
/// the content's files.
void CheckRules(ContentKind kind) {
    engine::ContentLibrary& content = engine::ContentLibrary::Current();
    ContentFacts facts;
    if (const game::model::BaseStats* base = content.FindAsset<game::model::BaseStats>("base_stats"))
        facts.base = base->Stats();
    else
        engine::Log::Error("The content has no base values (data/base_stats.yaml).");
    if (const game::model::SkillTree* tree = content.FindAsset<game::model::SkillTree>("skill_tree"))
        GatherSkills(*tree, facts);
    else
        engine::Log::Error("The content has no skill tree (data/skill_tree.yaml).");
    GatherResourceFlow(engine::Paths::ContentFolder(), facts);
    GatherRecipes(engine::Paths::ContentFolder(), facts);
    if (const auto* biomes = content.FindAsset<game::model::BiomesCollection>("biomes"))
        GatherHazardFeatures(*biomes, content.Registry(), facts);
    else
        engine::Log::Error("The content has no biomes (data/biomes.yaml).");
    // Which rooms' hazards use what: a listing; what no room uses is one of the problems below.
    for (const HazardFeature& feature : facts.hazardFeatures)
        fmt::print("hazards: {}: {}\n", feature.name, DescribeRooms(feature.rooms));
    const std::size_t hazardFeatures = facts.hazardFeatures.size();
    // A test's own campaign is made to play a few rooms, not to use every hazard.
    if (kind == ContentKind::Test) facts.hazardFeatures.clear();
    const std::vector<std::string> problems = CheckContentRules(facts);
    for (const std::string& problem : problems)
        engine::Log::Error(problem);
    fmt::print("rules: {} skills, {} resources, {} recipes, {} hazard features {}, {} problem(s)\n",
               facts.skills.size(), facts.resources.size(), facts.recipes.size(), hazardFeatures,
               kind == ContentKind::Test ? "listed" : "checked", problems.size());
}

/// The component types the game registers (its `registry.AddComponent<T>("Name")` calls, as the
/// registry knows them) that no template or scene uses: a listing, not an error.
void ListUnusedComponentTypes() {
    const std::filesystem::path sources = engine::Paths::ContentFolder().parent_path() / "src";
    if (!std::filesystem::is_directory(sources)) return;
    const std::set<std::string, std::less<>> used = UsedComponentTypes(engine::Paths::ContentFolder());
    const engine::ContentRegistry& registry = engine::ContentLibrary::Current().Registry();
    const std::regex registration(R"re(AddComponent<[^>]+>\(\s*"([A-Za-z0-9_]+)"\s*\))re");
    std::set<std::string, std::less<>> unused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::filesystem::path extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), registration), end; it != end; ++it) {
            const std::string name = (*it)[1].str();
            if (registry.FindComponent(name) && !used.contains(name)) unused.insert(name);
        }
    }
    for (const std::string& name : unused)
        fmt::print("unused component type: {}\n", name);
    fmt::print("components: {} registered type(s) no content uses\n", unused.size());
}

} // namespace

void CheckContent(const SessionOptions& options, Report& report, ContentKind kind) {
    Session session(options);
    fmt::print("content: {} error(s) in the files\n", session.ContentErrorCount());
    // Building a scene resolves what only a live object can: its wiring and its references.
    std::map<std::string, FontList, std::less<>> textFonts;
    for (int index = 0; index < session.SceneCount(); ++index) {
        session.LoadScene(index);
        session.Frame();
        CheckTasks();
        GatherTextFonts(textFonts);
        fmt::print("scene {} ({}) built\n", index, session.SceneName(index));
    }
    CheckStrings(textFonts);
    CheckRules(kind);
    ListUnusedComponentTypes();
    report.frames = session.Frames();
    report.gameSeconds = session.GameSeconds();
    report.stateHash = session.StateHash();
}

} // namespace playtest
