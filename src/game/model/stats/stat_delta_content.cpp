// How content gives a stat change: `statType` and either the stored `statInt`
// or an `amount` of the stat's own kind, which is stored as the float's bits or
// as the whole number.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <engine/content/schema.h>
#include <game/model/stats/stat_content.h>

namespace game::model {
namespace {

/// The map without its `amount` key, which the record's schema does not know.
engine::ContentNode WithoutKey(const engine::ContentNode& map, std::size_t key) {
    // Works on a copy, because Read still takes the amount's item and line from the original node
    // afterwards. The keys, items and keyLines run in parallel, so the same index is erased from
    // all three; leaving one out would pair later keys with the wrong value or line. The index
    // must be one that KeyIndex found in this map.
    engine::ContentNode fields = map;
    const auto at = static_cast<std::ptrdiff_t>(key);
    fields.keys.erase(fields.keys.begin() + at);
    fields.items.erase(fields.items.begin() + at);
    fields.keyLines.erase(fields.keyLines.begin() + at);
    return fields;
}

// Gives an index, not the item, since that one index serves keys, items and keyLines alike. Index
// 0 is a valid answer, so callers test whether the optional holds anything, not its value. The
// match is exact and the first one wins.
std::optional<std::size_t> KeyIndex(const engine::ContentNode& map, std::string_view key) {
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        if (map.keys[i] == key) return i;
    }
    return std::nullopt;
}

// Hands the node to the engine's own kind for K and takes the number back out of the value it
// built. K must be exactly the type that kind stores: std::any_cast converts nothing and throws on
// any other type.
template <class K>
std::optional<K> ReadNumber(const engine::ContentNode& node, engine::ReadContext& context) {
    const std::optional<engine::Value> value = engine::FieldKind<K>::Read(node, context);
    if (!value) return std::nullopt;
    return std::any_cast<K>(std::get<std::any>(value->data));
}

/// The amount's stored form for this stat, or none (with the error reported).
std::optional<std::int32_t> StoredAmount(const StatType& stat, const engine::ContentNode& amount,
                                         engine::ReadContext& context) {
    // IsFloat is false also for a stat that resolves to no field, which would then be taken for an
    // integer one, so the caller checks IsValid first. Signed and unsigned stats both go down the
    // integer branch below.
    if (stat.IsFloat()) {
        const std::optional<float> value = ReadNumber<float>(amount, context);
        if (!value) return std::nullopt;
        // Infinity and NaN have bit patterns like any other float, so nothing further down would
        // stop them from being stored.
        if (!std::isfinite(*value)) {
            context.Error(amount, "expected a finite change of the float stat '" + stat.FieldName() +
                                      "', got " + amount.Describe());
            return std::nullopt;
        }
        // Keeps the bits and does not convert: 0.5 is stored as 1056964608, where a static_cast
        // would store 0.
        return std::bit_cast<std::int32_t>(*value);
    }
    // Read as double because it holds every 32-bit integer exactly. A float would turn 16777217
    // into 16777216 before the checks below could see it.
    const std::optional<double> value = ReadNumber<double>(amount, context);
    if (!value) return std::nullopt;
    constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    // Written as the negation of what is accepted, so that NaN, which fails every comparison, is
    // rejected too. 3.0 passes and becomes 3; 2.5 fails because trunc gives 2; 2147483648 is one
    // above HIGHEST. Infinity equals its own trunc and is stopped by the range.
    if (!(std::trunc(*value) == *value && *value >= LOWEST && *value <= HIGHEST)) {
        context.Error(amount, "expected a whole number from " + std::to_string(LOWEST) + " to " +
                                  std::to_string(HIGHEST) + " for the integer stat '" + stat.FieldName() +
                                  "', got " + amount.Describe());
        return std::nullopt;
    }
    // The range check has to come first: converting a double outside the target's range is
    // undefined behaviour.
    return static_cast<std::int32_t>(*value);
}

} // namespace
} // namespace game::model

namespace engine {

using game::model::StatDelta;

// Gives none only when the type has no schema or the node is no map. After any later error it
// still returns the record, without a statInt, so that the rest of the change is kept.
std::optional<Value> FieldKind<StatDelta>::Read(const ContentNode& node, ReadContext& context) {
    const SchemaBase* schema = context.RecordSchema(typeid(StatDelta));
    if (!schema) {
        context.Error(node, "the record type " + ShortTypeName(typeid(StatDelta)) + " is not registered");
        return std::nullopt;
    }
    if (!node.IsMap()) {
        context.Error(node, "expected a map of fields, got " + node.Describe());
        return std::nullopt;
    }
    const std::optional<std::size_t> amountKey = game::model::KeyIndex(node, "amount");
    // Without an amount the schema reads the map as it stands, and a statInt in it needs no
    // conversion.
    if (!amountKey) return Value(schema->Read(node, context));

    // The other fields are read first, since the amount cannot be interpreted until statType is
    // known.
    ValueRecord record = schema->Read(game::model::WithoutKey(node, *amountKey), context);
    const int line = node.keyLines[*amountKey];
    const std::string field = context.Field() + ".amount";
    // The optional result is dereferenced unchecked, so this name has to match the one under which
    // StatDelta::Describe registers the field.
    const std::uint32_t statInt = static_cast<std::uint32_t>(*schema->FindField("statInt"));
    // Looks in the record and in the source map: a statInt key that was written counts as given
    // even when the record holds no value for it.
    if (record.Find(statInt) || game::model::KeyIndex(node, "statInt")) {
        // Neither is taken: the change stays 0.
        std::erase_if(record.fields, [&](const auto& entry) { return entry.first == statInt; });
        context.Error(line, field, "give the change as amount or as statInt, not both");
        return Value(std::move(record));
    }
    // A throwaway change that exists only to turn the record's statType into a real StatType that
    // can be asked for its kind. With no statType given it keeps the default position -1 and fails
    // the check below. The cast relies on the schema having been looked up by typeid(StatDelta).
    StatDelta candidate;
    static_cast<const Schema<StatDelta>*>(schema)->Apply(record, candidate, ApplyContext{});
    if (!candidate.statType.IsValid()) {
        // A stat that names no field is reported as such; one left out is reported here.
        if (!node.Find("statType"))
            context.Error(line, field, "an amount takes its kind from statType: give it");
        return Value(std::move(record));
    }
    // Must be a named variable: a temporary would be gone before StoredAmount runs and reports its
    // errors. The errors above pass their field name themselves.
    const ReadContext::FieldScope scope(context, "amount", nullptr);
    const ContentNode& amount = node.items[*amountKey];
    if (const std::optional<std::int32_t> stored =
            game::model::StoredAmount(candidate.statType, amount, context)) {
        // From here the record looks as if content had given statInt itself, so Apply needs to
        // know nothing of amounts. When the amount was refused nothing is added, and a fresh
        // StatDelta keeps its 0.
        record.fields.emplace_back(statInt, Value::Leaf(*stored));
    }
    return Value(std::move(record));
}

// A value that holds no record leaves the member as it was. The cast is unchecked and relies on
// the record having been made with StatDelta's schema, as Read makes it.
void FieldKind<StatDelta>::Apply(const Value& value, StatDelta& member, const ApplyContext& context) {
    if (const auto* record = std::get_if<ValueRecord>(&value.data)) {
        static_cast<const Schema<StatDelta>*>(record->schema)->Apply(*record, member, context);
    }
}

// Plain assignment is a full copy: the change holds a position, a path string and an integer, with
// no reference to another object to redirect, so the clone context is not needed.
void FieldKind<StatDelta>::Copy(const StatDelta& original, StatDelta& member, const CloneContext&) {
    member = original;
}

} // namespace engine
