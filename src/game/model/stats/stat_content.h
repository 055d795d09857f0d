// How content gives a stat: a map of `_fieldName` (the path) and `statIndex`
// (the position stored with it, optional). A stat that resolves to no field is a
// content error. Include this wherever a schema has a StatType field.
#pragma once

#include <game/model/checked_record_kind.h>
#include <game/model/stats/stat_delta.h>
#include <game/model/stats/stat_type.h>

namespace game::model {

std::optional<std::string> ContentProblem(const StatType& stat);

} // namespace game::model

template <>
struct engine::FieldKind<game::model::StatType> : game::model::CheckedRecordKind<game::model::StatType> {};
