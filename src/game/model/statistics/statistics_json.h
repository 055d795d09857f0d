// The JSON form of the gameplay statistics (the save's "gameplayStatistics"): an
// array with one object per counter by content, in their order,
// [{"Key": identifier, "Value": count}, ...], the identifier written bare by
// ContentIdJson::Dump. Totals and biome counters are not stored; reading rebuilds
// them. An identifier given twice, or a value of the wrong kind, raises
// foundation::JsonError and leaves the record as it was.
#pragma once

#include <foundation/persistence/json_value.h>
#include <game/model/statistics/gameplay_statistics.h>

namespace game::model {

foundation::JsonValue ToJson(const GameplayStatistics& statistics);
void FromJson(foundation::JsonView view, GameplayStatistics& statistics);

} // namespace game::model
