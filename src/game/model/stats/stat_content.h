// How content gives a stat: a map of `_fieldName` (the path) and `statIndex`
// (the position stored with it, optional). A stat that resolves to no field is a
// content error. A change of a stat (StatDelta) is its `statType` and either
// `amount` or `statInt` (stat_delta.h). Include this wherever a schema has a
// StatType or a StatDelta field.
#pragma once

#include <game/model/checked_record_kind.h>
#include <game/model/stats/stat_delta.h>
#include <game/model/stats/stat_type.h>

namespace game::model {

std::optional<std::string> ContentProblem(const StatType& stat);

} // namespace game::model

template <>
struct engine::FieldKind<game::model::StatType> : game::model::CheckedRecordKind<game::model::StatType> {};

template <>
struct engine::FieldKind<game::model::StatDelta> {
    /// The record's fields, with `amount` turned into the stored `statInt` by the stat's kind.
    static std::optional<engine::Value> Read(const engine::ContentNode& node, engine::ReadContext& context);
    static void Apply(const engine::Value& value, game::model::StatDelta& member,
                      const engine::ApplyContext& context);
    static void Copy(const game::model::StatDelta& original, game::model::StatDelta& member,
                     const engine::CloneContext& context);
};
