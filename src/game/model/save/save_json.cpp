#include <game/model/content/content_id_json.h>
#include <game/model/inventory/inventory_json.h>
#include <game/model/items/item_json.h>
#include <game/model/save/save_data.h>
#include <game/model/statistics/statistics_json.h>

namespace game::model {
namespace {

/// Reads a list that the file may give as null for none.
template <class T>
void ReadList(foundation::JsonView root, std::string_view key, std::vector<T>& out) {
    const std::optional<foundation::JsonView> member = root.Find(key);
    if (!member) return;
    if (member->IsNull()) {
        out.clear();
        return;
    }
    root.Read(key, out);
}

} // namespace

SaveData EmptyRecord(std::type_identity<SaveData>) {
    SaveData emptied;
    emptied.resources = ResourceBank::WithoutList();
    emptied.gameplayStatistics = GameplayStatistics::Emptied();
    emptied.currentTaskIndex = 0;
    return emptied;
}

std::string WriteJson(const SaveData& save, const foundation::JsonSettings& format) {
    foundation::JsonValue root = foundation::JsonValue::Object();
    root.Set("skillLevels", save.skillLevels)
        .Set("resources", ToJson(save.resources))
        .Set("biomesCompleted", save.biomesCompleted)
        .Set("amountOfAttempts", save.amountOfAttempts)
        .Set("latestUnlockedRecipeIndex", save.latestUnlockedRecipeIndex)
        .Set("totalPlayTime", save.totalPlayTime)
        .Set("gameplayStatistics", ToJson(save.gameplayStatistics))
        .Set("currentTaskIndex", save.currentTaskIndex)
        .Set("currentTaskBaseline", save.currentTaskBaseline)
        .Set("seenTutorials", save.seenTutorials);
    return ContentIdJson::Dump(root, format);
}

bool ReadJson(std::string_view text, SaveData& save, const foundation::JsonSettings&) {
    const foundation::JsonValue parsed = ContentIdJson::Parse(text);
    const foundation::JsonView root = parsed.View();
    ReadList(root, "skillLevels", save.skillLevels);
    root.Read("resources", save.resources);
    root.Read("biomesCompleted", save.biomesCompleted);
    root.Read("amountOfAttempts", save.amountOfAttempts);
    root.Read("latestUnlockedRecipeIndex", save.latestUnlockedRecipeIndex);
    root.Read("totalPlayTime", save.totalPlayTime);
    root.Read("gameplayStatistics", save.gameplayStatistics);
    root.Read("currentTaskIndex", save.currentTaskIndex);
    root.Read("currentTaskBaseline", save.currentTaskBaseline);
    ReadList(root, "seenTutorials", save.seenTutorials);
    return true;
}

} // namespace game::model
