// StatType: one field of the stat record named by its path, the group field's
// name, a dot and the field's name ("level.levelTimer").
//
// A stat resolves to the field's byte position. The path decides while it names
// a field; a path that no longer does (a field renamed since the content was
// written) falls back to the position stored with it. A stat that resolves to
// no field's position is a content error: nothing reads or writes the record
// through it (see stats_extensions.h).
#pragma once

#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include <foundation/reflection/reflection.h>

namespace engine {
template <class T>
class Schema;
template <class K>
struct FieldKind;
} // namespace engine

namespace game::model {

/// The kinds of the stat record's fields.
enum class StatFieldType : std::uint8_t { Int, UInt, Float };

struct SupportedStatField;

class StatType {
public:
    StatType() = default;
    /// A stat named by this path, with a stored position for when the path no longer resolves.
    explicit StatType(std::string fieldName, std::int32_t storedIndex = -1)
        : statIndex(storedIndex)
        , _fieldName(std::move(fieldName)) {}

    /// Authored as `_fieldName` (the path) and `statIndex` (the position stored with it).
    static void Describe(engine::Schema<StatType>& schema);

    /// The field's position as last resolved when the content was validated; -1 for none.
    std::int32_t statIndex = -1;

    const std::string& FieldName() const noexcept { return _fieldName; }

    /// The position of the path's field; for an empty path, or one that names no
    /// field, the stored `statIndex`.
    std::int32_t ResolvedStatIndex() const;
    /// The field at the resolved position, or none when that is no field's position.
    const SupportedStatField* ResolvedField() const;
    bool IsValid() const { return ResolvedField() != nullptr; }
    /// Whether the resolved position is a float field's; false when it is no field's.
    bool IsFloat() const;

    /// Resolves the path afresh, stores the result in `statIndex` (-1 for a path
    /// that names no field) and returns it.
    std::int32_t Validate();

    /// Stats are equal when they resolve to the same position.
    friend bool operator==(const StatType& a, const StatType& b) {
        return a.ResolvedStatIndex() == b.ResolvedStatIndex();
    }
    std::size_t Hash() const { return std::hash<std::int32_t>{}(ResolvedStatIndex()); }

    /// The 136 fields of the record, in record order.
    static std::span<const SupportedStatField> GetSupportedStatFields();
    /// The field of this exact path, or none.
    static const SupportedStatField* TryGetSupportedStatField(std::string_view path);
    /// The descriptors of every field, group by group in record order.
    static auto GetAllStats();

    /// A field name made readable: "enemiesPerWaveBiome1" gives "Enemies Per Wave Biome 1".
    static std::string NicifyFieldName(std::string_view fieldName);

private:
    std::string _fieldName;
};

/// One field of the stat record as stats see it.
struct SupportedStatField {
    std::string path;        ///< "weapon.baseDamage"
    std::string category;    ///< the group field's name, "weapon"
    std::string displayName; ///< the field's name made readable, "Base Damage"
    StatFieldType fieldType = StatFieldType::Int;
    StatType statType; ///< the path with the field's position stored
    const foundation::Reflection::FieldInfo* fieldInfo = nullptr;

    bool IsFloat() const noexcept { return fieldType == StatFieldType::Float; }
};

inline auto StatType::GetAllStats() {
    return GetSupportedStatFields() |
           std::views::transform(
               [](const SupportedStatField& field) -> const foundation::Reflection::FieldInfo& {
                   return *field.fieldInfo;
               });
}

} // namespace game::model

// Content reads a stat through a kind that checks it (stat_content.h).
template <>
struct engine::FieldKind<game::model::StatType>;

template <>
struct std::hash<game::model::StatType> {
    std::size_t operator()(const game::model::StatType& stat) const { return stat.Hash(); }
};
