/*
 * Builds the localized sentence, the progress string and the readable names shown for tasks.
 * BuildObjectiveText takes a table entry from the task's stat kind, sets the compact target value,
 * lets AddNameVariable add at most one name, and resolves the sentence last, once its variables
 * are in place. Names pass through ResolveName, which turns a missing reference, an unusable text
 * or a standard exception into a logged error and a visible marker. The functions keep no state
 * between calls; HumanizeName works on plain identifiers and touches no localization.
 */
#include <cctype>
#include <exception>

#include <engine/core/log.h>
#include <engine/text/localized_string.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/flow/game_manager.h>
#include <game/model/format/compact_number_formatter.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/progression/tasks/task_definition.h>
#include <game/progression/tasks/task_objective_text.h>

namespace game::progression::TaskObjectiveText {

namespace {

// A resolved name that begins with this text, in any letter case, counts as missing even though it
// is not blank.
constexpr std::string_view NO_TRANSLATION = "No translation found";

// Empty text counts as blank, since the loop then finds nothing to reject. The cast to unsigned
// char matters: std::isspace is undefined for negative values, which bytes of non-ASCII text can
// have where char is signed.
bool IsBlank(std::string_view text) noexcept {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A text shorter than the prefix is rejected first, so the loop cannot index past its end. An
// empty prefix matches every text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::string TaskName(const TaskDefinition* task) {
    return task ? task->Name() : std::string("<null task>");
}

void LogNameError(const TaskDefinition* task, std::string_view variable, std::string_view reason) {
    const std::string message = "Task '" + TaskName(task) + "' cannot build objective text because '" +
                                std::string(variable) + "' " + std::string(reason);
    // With a task at hand the log entry also carries the task itself; without one, only the
    // message, in which TaskName has put "<null task>".
    if (task)
        engine::Log::Error(message, *task);
    else
        engine::Log::Error(message);
}

/// The name's text, or the missing-name marker after logging why.
std::string ResolveName(const engine::LocalizedString* name, std::string_view variable,
                        const TaskDefinition* task) {
    // Built up front because each failure path below ends in it; for the variable "enemyName" it
    // is "<missing enemyName>".
    const std::string fallback = "<missing " + std::string(variable) + ">";
    if (!name || name->IsEmpty()) {
        LogNameError(task, variable, "is missing a LocalizedString reference.");
        return fallback;
    }
    // A standard exception from one name stops here, so the caller still gets a text to insert and
    // can finish the sentence.
    try {
        std::string text = name->Resolve();
        if (!IsBlank(text) && !StartsWithIgnoringCase(text, NO_TRANSLATION)) return text;
        LogNameError(task, variable, "resolved to an empty or missing localized value.");
    } catch (const std::exception& error) {
        LogNameError(task, variable, std::string("failed to resolve. ") + error.what());
    }
    return fallback;
}

/// The display name of a biome of the game manager's list, or nullptr.
const engine::LocalizedString* BiomeName(model::BiomeId biome) noexcept {
    // Biome ids count from 1 and the collection from 0, so id 2 reads entry 1. Ids outside 1 to 4,
    // or beyond the entries actually configured, give nullptr, which ResolveName reports as a
    // missing reference.
    const auto number = static_cast<std::int32_t>(biome);
    if (number < 1 || number > 4) return nullptr;
    const flow::GameManager* game = flow::GameManager::Instance();
    const model::BiomesCollection* biomes = game ? game->TryGetBiomesConfig() : nullptr;
    if (!biomes || biomes->Count() < number) return nullptr;
    return &(*biomes)[number - 1].name;
}

// Sets one name variable or none. A key with an id is settled entirely by its content and never
// reaches the biome check; a key with neither id nor biome leaves the sentence with only its
// value.
void AddNameVariable(engine::LocalizedString& objective, const TaskDefinition& task) {
    const model::StatKey key = task.BuildKey();
    if (key.HasId()) {
        const model::ContentDefinition* content = key.Content();
        // An id without content returns silently: no variable is set and nothing is logged here,
        // unlike a name that fails in ResolveName.
        if (!content) return;
        // The content's class decides which name it gives, whatever the kind says.
        switch (content->Kind()) {
        // The static_cast in each case relies on Kind() matching the object's real class, so a new
        // content kind needs its own case with the matching cast.
        case model::ContentKind::Enemy:
            objective.Set(ENEMY_NAME_VARIABLE,
                          ResolveName(&static_cast<const combat::EnemyData*>(content)->DisplayName(),
                                      ENEMY_NAME_VARIABLE, &task));
            return;
        case model::ContentKind::Recipe:
            objective.Set(RECIPE_NAME_VARIABLE,
                          ResolveName(&static_cast<const model::Recipe*>(content)->RecipeName(),
                                      RECIPE_NAME_VARIABLE, &task));
            return;
        case model::ContentKind::Resource:
            objective.Set(RESOURCE_NAME_VARIABLE,
                          ResolveName(&static_cast<const model::Resource*>(content)->DisplayName(),
                                      RESOURCE_NAME_VARIABLE, &task));
            return;
        case model::ContentKind::Other:
            return;
        }
        return;
    }
    if (key.HasBiome())
        objective.Set(BIOME_NAME_VARIABLE, ResolveName(BiomeName(key.Biome()), BIOME_NAME_VARIABLE, &task));
}

} // namespace

std::string BuildObjectiveText(const TaskDefinition* task) {
    if (!task) return {};
    engine::LocalizedString objective{std::string(TASKS_TABLE), std::string(GetObjectiveKey(task->Stat()))};
    objective.Set(VALUE_VARIABLE, FormatValue(task->Target()));
    AddNameVariable(objective, *task);
    return objective.Resolve();
}

// Each side is shortened separately, so two different numbers can read the same: 1510 of 1520
// shows as 1.5K/1.5K.
std::string BuildProgressText(std::uint64_t progress, std::uint64_t target) {
    return FormatValue(progress) + "/" + FormatValue(target);
}

// Objective and progress texts both format through here, which keeps their numbers in the same
// style.
std::string FormatValue(std::uint64_t value) {
    return model::CompactNumberFormatter::FormatCompact(value, 1, 0);
}

// The returned views point at string literals, so they stay valid for the whole program. A new
// stat kind needs a case here, or its tasks read as the enemy-kill sentence.
std::string_view GetObjectiveKey(model::StatKind kind) noexcept {
    using model::StatKind;
    switch (kind) {
    case StatKind::TotalEnemiesKilled:
        return "TaskObjective.KillEnemies";
    case StatKind::TotalDishesCooked:
        return "TaskObjective.CookDishes";
    case StatKind::TotalResourcesGathered:
        return "TaskObjective.GainResources";
    case StatKind::TotalMoneyEarned:
        return "TaskObjective.EarnMoney";
    case StatKind::TotalSkillsBought:
        return "TaskObjective.PurchaseSkills";
    case StatKind::EnemyKilledById:
        return "TaskObjective.KillSpecificEnemy";
    case StatKind::DishCookedById:
        return "TaskObjective.CookSpecificRecipe";
    case StatKind::ResourceGatheredById:
        return "TaskObjective.GainSpecificResource";
    case StatKind::EnemiesKilledInBiome:
        return "TaskObjective.KillEnemiesInBiome";
    case StatKind::DishesCookedInBiome:
        return "TaskObjective.CookDishesInBiome";
    case StatKind::ResourcesGatheredInBiome:
        return "TaskObjective.GainResourcesInBiome";
    }
    return "TaskObjective.KillEnemies";
}

// Copies the name character by character, turning separators into spaces and adding a space at
// word and digit edges. In "killEnemies_Boss2" the l-E edge adds one, the underscore becomes one
// and the s-2 edge adds one.
std::string HumanizeName(std::string_view name) {
    if (IsBlank(name)) return {};
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    std::string words;
    words.reserve(name.size() + 8);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-') {
            // Skipped at the start and after a space, so leading separators vanish and a run such
            // as "a__b" gives a single space.
            if (!words.empty() && words.back() != ' ') words.push_back(' ');
            continue;
        }
        if (i > 0) {
            const char previous = name[i - 1];
            // Digit edges count in both directions, so "2Boss" becomes "2 Boss". A word edge needs
            // lower case before upper case, so a run of capitals stays whole: "HPBar" is
            // unchanged.
            const bool digitEdge = isDigit(previous) != isDigit(c);
            const bool wordEdge = isLower(previous) && isUpper(c);
            // Judged on the name, not on the words so far: a digit after a separator gets its own
            // space too ("Boss_2" gives "Boss  2").
            if (previous != ' ' && (digitEdge || wordEdge)) words.push_back(' ');
        }
        words.push_back(c);
    }
    // A trailing separator leaves a space behind, which is cut here. A name made only of
    // separators leaves no words, and the npos check turns that into an empty string.
    const std::size_t first = words.find_first_not_of(' ');
    const std::size_t last = words.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : words.substr(first, last - first + 1);
}

} // namespace game::progression::TaskObjectiveText
