// CheckedRecordKind<R>: the field kind of a described record that content must
// also give consistently as a whole (a stat that names a field, a biome with
// rooms). R declares beside it
//
//   std::optional<std::string> ContentProblem(const R& record);
//
// which gives what is wrong with a record as content set it, or none. A record
// with a problem is a content error at its map's line, and the field keeps its
// default. A type opts in by declaring `template <> struct
// engine::FieldKind<R>;` in its own header, so that no schema can read it
// without the check, and defining it as a CheckedRecordKind<R> beside its
// Describe.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include <engine/content/schema.h>

namespace game::model {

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
        if (const std::optional<std::string> problem = ContentProblem(candidate)) {
            context.Error(node, *problem);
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
