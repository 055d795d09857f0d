/*
 * Turns a stat's path or stored byte position into the description of its field, by way of one
 * catalogue made from the reflection tables of Stats. The first lookup builds the catalogue and
 * throws if the fields do not lie in record order, 4 bytes apart. From then on a field's index and
 * its position convert by multiplying or dividing by 4, which the lookups depend on. Resolving a
 * stat tries the path first and then its stored position, while Validate asks the reflection
 * tables directly and overwrites the stored position.
 */
#include <map>
#include <typeinfo>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats.h>

namespace game::model {
namespace {

using foundation::Reflection::FieldInfo;
using foundation::Reflection::RecordOf;

/// The tables behind every stat, built once from the record's field tables.
struct StatCatalogue {
    // Callers are handed pointers and a span into this vector, so it must not change once the
    // catalogue is built.
    std::vector<SupportedStatField> fields; ///< In record order: field i is at position 4 i.
    // Holds indices, not pointers, because the vector may move its elements while it grows.
    // std::less<> allows a lookup by string_view without making a string.
    std::map<std::string, std::size_t, std::less<>> byPath;
};

// Matches the exact type. A new kind of field needs a case here and in StatFieldType; without one,
// BuildCatalogue skips the field and then throws.
std::optional<StatFieldType> KindOf(const FieldInfo& field) {
    if (*field.type == typeid(std::int32_t)) return StatFieldType::Int;
    if (*field.type == typeid(std::uint32_t)) return StatFieldType::UInt;
    if (*field.type == typeid(float)) return StatFieldType::Float;
    return std::nullopt;
}

/// The position of the stat field at the end of the path, or -1 when the path
/// ends anywhere else (at a group, at nothing).
std::int32_t ResolvePath(std::string_view path) {
    const auto found = foundation::Reflection::FindFieldNested(RecordOf<Stats>(), path);
    // "weapon" names a group and gives -1. "weapon.baseDamage" follows the 8 + 11 fields of Player
    // and Adrenaline and gives 19 x 4 = 76.
    if (!found || !KindOf(*found->field) || found->field->record) return -1;
    return found->offset;
}

// Walks exactly two levels, groups and then their fields, so each member of Stats has to be a
// record with a field table of its own.
StatCatalogue BuildCatalogue() {
    StatCatalogue catalogue;
    for (const FieldInfo& group : RecordOf<Stats>().fields) {
        for (const FieldInfo& field : group.record->fields) {
            const std::optional<StatFieldType> kind = KindOf(field);
            if (!kind) continue;
            std::string path = std::string(group.name) + "." + std::string(field.name);
            const std::int32_t position = ResolvePath(path);
            // The number of fields collected so far is the running number of this one. For
            // level.levelTimer that is 8 + 11 + 52 = 71, so its position must be 284.
            // ResolvedField can divide a position to get an index only because this holds.
            if (position != static_cast<std::int32_t>(catalogue.fields.size()) * STAT_FIELD_BYTES) {
                throw engine::InvalidOperationError("The stat " + path +
                                                    " is not where the record's order puts it");
            }
            // Comes before the push_back, while the size is still the index the new field will
            // get; afterwards it would be one too high.
            catalogue.byPath.emplace(path, catalogue.fields.size());
            // Stores the address of the reflection entry itself, which is why the loops go by
            // reference: with a copy the pointer would dangle after each round.
            catalogue.fields.push_back(SupportedStatField{path, std::string(group.name),
                                                          StatType::NicifyFieldName(field.name), *kind,
                                                          StatType(path, position), &field});
        }
    }
    // A skipped field in the middle already fails the position check of the field after it. One at
    // the very end of the record shows only in this count.
    if (catalogue.fields.size() != STAT_COUNT) {
        throw engine::InvalidOperationError("The stat record does not hold the expected number of stats");
    }
    return catalogue;
}

// Built on the first call, and safely so when several threads make it at once. If building throws,
// the next call tries again. Nothing that BuildCatalogue uses may call back into this function,
// since re-entering the initialization of a static is undefined behaviour.
const StatCatalogue& Catalogue() {
    static const StatCatalogue catalogue = BuildCatalogue();
    return catalogue;
}

// Compares plain ASCII ranges, so the result does not depend on the locale.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void StatType::Describe(engine::Schema<StatType>& schema) {
    schema.Field("statIndex", &StatType::statIndex);
    schema.Field("_fieldName", &StatType::_fieldName);
}

// "level.levelTimer" gives 284 whatever statIndex says. The catalogue knows current names only, so
// "weaponStats.baseDamage" with a stored 76 is not found and gives 76. The stored number is
// returned unchecked and may be -1 or no field's position; ResolvedField does the checking.
std::int32_t StatType::ResolvedStatIndex() const {
    if (_fieldName.empty()) return statIndex;
    const StatCatalogue& catalogue = Catalogue();
    const auto found = catalogue.byPath.find(_fieldName);
    if (found == catalogue.byPath.end()) return statIndex;
    return static_cast<std::int32_t>(found->second) * STAT_FIELD_BYTES;
}

const SupportedStatField* StatType::ResolvedField() const {
    const std::int32_t position = ResolvedStatIndex();
    // Refuses the default -1, a position between two fields such as 78, and anything from 544 on;
    // the last field is at 540.
    if (position < 0 || position % STAT_FIELD_BYTES != 0 || position / STAT_FIELD_BYTES >= STAT_COUNT) {
        return nullptr;
    }
    return &Catalogue().fields[static_cast<std::size_t>(position / STAT_FIELD_BYTES)];
}

// False covers signed and unsigned stats as well as a stat that resolves to nothing; IsValid tells
// these apart.
bool StatType::IsFloat() const {
    const SupportedStatField* field = ResolvedField();
    return field && field->IsFloat();
}

// Replaces the stored position even when the path resolves to nothing. The position that
// ResolvedStatIndex would have fallen back on is then lost, and such a stat no longer resolves.
std::int32_t StatType::Validate() {
    statIndex = ResolvePath(_fieldName);
    return statIndex;
}

std::span<const SupportedStatField> StatType::GetSupportedStatFields() {
    return Catalogue().fields;
}

// Unlike ResolvedField there is no stored position to fall back on: a path that is not in the
// catalogue gives null.
const SupportedStatField* StatType::TryGetSupportedStatField(std::string_view path) {
    const StatCatalogue& catalogue = Catalogue();
    const auto found = catalogue.byPath.find(path);
    return found == catalogue.byPath.end() ? nullptr : &catalogue.fields[found->second];
}

std::string StatType::NicifyFieldName(std::string_view fieldName) {
    std::string readable;
    readable.reserve(fieldName.size() + fieldName.size() / 2);
    for (std::size_t i = 0; i < fieldName.size(); ++i) {
        const char c = fieldName[i];
        if (i == 0) {
            readable += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            continue;
        }
        // Taken from the original name, not from the output, whose first letter is already a
        // capital: in "iFramesDuration" the F follows a small i and so gets its space, "I Frames
        // Duration".
        const char previous = fieldName[i - 1];
        // A space goes in only where a run of capitals or digits begins, so a number of several
        // digits stays whole. "damageBoostPer6Bags" gives "Damage Boost Per 6 Bags": the 6 follows
        // a letter, and the B follows a character that is no capital.
        if ((IsUpper(c) && !IsUpper(previous)) || (IsDigit(c) && !IsDigit(previous))) readable += ' ';
        readable += c;
    }
    return readable;
}

} // namespace game::model
