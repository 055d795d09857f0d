// CheckedRecordKind<R>: the field kind of a described record that content must
// also give consistently as a whole (a stat that names a field, a biome with
// rooms). R declares beside it
//
//   std::optional<std::string> ContentProblem(const R& record);
//
// which gives what is wrong with a record as content set it, or none. A record
// with a problem is a content error at its map's line, and the field keeps its
// default. A problem that lies in one field is better returned as a
// FieldProblem (ContentProblem then returns std::optional<FieldProblem>): it is
// reported at that field's line, or at its element's for a list.
//
// The check sees the record as applied outside any object: references to data
// assets are resolved (every asset exists, of its final type, before any field
// is read), but the assets' own fields are not set yet, and references to
// objects of a tree resolve to none. A type opts in by declaring `template <> struct
// engine::FieldKind<R>;` in its own header, so that no schema can read it
// without the check, and defining it as a CheckedRecordKind<R> beside its
// Describe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <engine/content/schema.h>

namespace game::model {

/// What is wrong with one field of a record (its element `index` when that is 0 or more);
/// no field: with the record as a whole.
struct FieldProblem {
    std::string field;
    std::string message;
    std::int32_t index = -1;
};

namespace detail {

/// Reports the problem at its field's line (its element's), or at the record's without that field.
inline void ReportFieldProblem(const engine::ContentNode& record, const FieldProblem& problem,
                               engine::ReadContext& context) {
    if (problem.field.empty()) {
        context.Error(record, problem.message);
        return;
    }
    const engine::ContentNode* at = record.Find(problem.field);
    std::string label = context.Field() + "." + problem.field;
    if (at && at->IsList() && problem.index >= 0 &&
        static_cast<std::size_t>(problem.index) < at->items.size()) {
        at = &at->items[static_cast<std::size_t>(problem.index)];
        label += "[" + std::to_string(problem.index) + "]";
    }
    context.Error(at ? at->line : record.line, std::move(label), problem.message);
}

} // namespace detail

template <class R>
struct CheckedRecordKind {
    static std::optional<engine::Value> Read(const engine::ContentNode& node, engine::ReadContext& context) {
        const engine::SchemaBase* schema = context.RecordSchema(typeid(R));
        if (!schema) {
            context.Error(node, "the record type " + engine::ShortTypeName(typeid(R)) + " is not registered");
            return std::nullopt;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map of fields, got " + node.Describe());
            return std::nullopt;
        }
        engine::ValueRecord record = schema->Read(node, context);
        R candidate{};
        static_cast<const engine::Schema<R>*>(schema)->Apply(record, candidate, engine::ApplyContext{});
        if (const auto problem = ContentProblem(candidate)) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*problem)>, FieldProblem>) {
                detail::ReportFieldProblem(node, *problem, context);
            } else {
                context.Error(node, *problem);
            }
            return std::nullopt;
        }
        return engine::Value(std::move(record));
    }

    static void Apply(const engine::Value& value, R& member, const engine::ApplyContext& context) {
        if (const auto* record = std::get_if<engine::ValueRecord>(&value.data)) {
            static_cast<const engine::Schema<R>*>(record->schema)->Apply(*record, member, context);
        }
    }

    static void Copy(const R& original, R& member, const engine::CloneContext& context) {
        member = original;
        if (const engine::SchemaBase* schema = context.RecordSchema(typeid(R))) {
            static_cast<const engine::Schema<R>*>(schema)->Copy(original, member, context);
        }
    }
};

} // namespace game::model
