/*
 * Converts the counters by content to a JSON array and back. Reading first gathers the entries in
 * a local vector and then lets FromEntries build a whole new record, so the target is assigned
 * only when everything succeeded.
 */
#include <game/model/content/content_id_json.h>
#include <game/model/statistics/statistics_json.h>

namespace game::model {

foundation::JsonValue ToJson(const GameplayStatistics& statistics) {
    foundation::JsonValue array = foundation::JsonValue::Array();
    for (const auto& [id, count] : statistics.Entries()) {
        foundation::JsonValue pair = foundation::JsonValue::Object();
        pair.Set("Key", id);
        pair.Set("Value", count);
        array.Append(std::move(pair));
    }
    return array;
}

void FromJson(foundation::JsonView view, GameplayStatistics& statistics) {
    std::vector<GameplayStatistics::Entry> entries;
    entries.reserve(view.Size());
    for (std::size_t i = 0; i < view.Size(); ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        const foundation::JsonView element = view[i];
        try {
            // The pair starts with a count of 0, which stands when "Value" is absent; only the key
            // is mandatory.
            GameplayStatistics::Entry entry;
            if (!element.Read("Key", entry.first))
                throw foundation::JsonError("a counter without its \"Key\"");
            element.Read("Value", entry.second);
            entries.push_back(entry);
        } catch (const foundation::JsonError& error) {
            throw error.Within(at);
        }
    }
    try {
        statistics = GameplayStatistics::FromEntries(entries);
    } catch (const engine::ArgumentError& error) {
        // Turns the duplicate-identifier error into the type that callers of the JSON functions
        // already expect.
        throw foundation::JsonError(error.what());
    }
}

} // namespace game::model
