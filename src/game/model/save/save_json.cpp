/*
 * Converts the save record to and from JSON text, and defines how a record is copied and emptied.
 * WriteJson and ReadJson name the same ten keys, so a member added to one must be added to the
 * other or it is lost between sessions. Both go through ContentIdJson for the text itself. Members
 * missing from the text can keep the defaults of the record passed in, so reading should start
 * from a fresh one.
 */
#include <cmath>

#include <engine/core/log.h>
#include <game/model/content/content_id_json.h>
#include <game/model/inventory/inventory_json.h>
#include <game/model/items/item_json.h>
#include <game/model/save/save_data.h>
#include <game/model/statistics/statistics_json.h>

namespace game::model {
namespace {

/// Reads a member unless the file leaves it out or gives it as null: either way
/// the record keeps what it had (a fresh record's default, which the load's
/// repair completes).
template <class T>
void ReadUnlessNull(foundation::JsonView root, std::string_view key, T& out) {
    // Find gives nothing for an absent key, while a key written as null is found and has to be
    // asked for separately.
    const std::optional<foundation::JsonView> member = root.Find(key);
    if (!member || member->IsNull()) return;
    root.Read(key, out);
}

} // namespace

// Written out by hand because a bank may have no list, and a copy has to keep that state instead
// of cloning. A member added to SaveData must be listed here as well, or copies silently carry its
// default.
SaveData::SaveData(const SaveData& other)
    : skillLevels(other.skillLevels)
    , resources(other.resources.HasList() ? other.resources.Clone() : ResourceBank::WithoutList())
    , biomesCompleted(other.biomesCompleted)
    , amountOfAttempts(other.amountOfAttempts)
    , latestUnlockedRecipeIndex(other.latestUnlockedRecipeIndex)
    , totalPlayTime(other.totalPlayTime)
    , gameplayStatistics(other.gameplayStatistics)
    , currentTaskIndex(other.currentTaskIndex)
    , currentTaskBaseline(other.currentTaskBaseline)
    , seenTutorials(other.seenTutorials) {}

SaveData& SaveData::operator=(const SaveData& other) {
    // The copy is finished before this record changes, so an exception while copying leaves it
    // whole. The temporary must bind to a move assignment; without one this line would call
    // itself.
    if (this != &other) *this = SaveData(other);
    return *this;
}

// The tag argument carries no data; it only lets overload resolution pick this function by record
// type. The emptied statistics are what SaveDataHandler::Save checks for when it declines to
// write.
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
    // Members are filled in place, so an exception partway leaves the record half read; TryLoad in
    // the handler passes a local record and is not harmed by that.
    const foundation::JsonValue parsed = ContentIdJson::Parse(text);
    const foundation::JsonView root = parsed.View();
    ReadUnlessNull(root, "skillLevels", save.skillLevels);
    ReadUnlessNull(root, "resources", save.resources);
    root.Read("biomesCompleted", save.biomesCompleted);
    root.Read("amountOfAttempts", save.amountOfAttempts);
    root.Read("latestUnlockedRecipeIndex", save.latestUnlockedRecipeIndex);
    root.Read("totalPlayTime", save.totalPlayTime);
    ReadUnlessNull(root, "gameplayStatistics", save.gameplayStatistics);
    root.Read("currentTaskIndex", save.currentTaskIndex);
    root.Read("currentTaskBaseline", save.currentTaskBaseline);
    ReadUnlessNull(root, "seenTutorials", save.seenTutorials);
    // Infinity is caught here as well as not-a-number.
    if (!std::isfinite(save.totalPlayTime)) {
        // It would stay so forever: every later second added to it is lost.
        engine::Log::Warning("The save's play time is not a number of seconds; it counts again from 0.");
        save.totalPlayTime = 0.f;
    }
    // Reaching the end is the only outcome reported by value; a failure in the calls above can
    // surface only as an exception.
    return true;
}

} // namespace game::model
