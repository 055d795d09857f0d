// Reflection: field positions of plain records, from descriptions that the
// records give of themselves. A record type T declares beside it
//
//   const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<T>);
//
// listing its fields in order, each made with FOUNDATION_REFLECTED_FIELD, so
// that a dotted path of field names ("level.levelTimer") turns into the byte
// position of that field inside the outer record. Described records must be
// standard-layout, which is what makes their byte positions defined.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace foundation::Reflection {

struct RecordInfo;

/// One field of a described record.
struct FieldInfo {
    std::string_view name;
    const std::type_info* type = nullptr; ///< The field's declared type.
    std::size_t offset = 0;               ///< Its byte position inside the record.
    /// The description of the field's own type when that is a described record, else none.
    const RecordInfo* record = nullptr;
};

/// A described record: its fields in declaration order.
struct RecordInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    std::span<const FieldInfo> fields;

    /// The field of this exact name (case-sensitive), or none.
    const FieldInfo* FindField(std::string_view fieldName) const noexcept;
};

template <class T>
concept Reflected = requires {
    { DescribeRecord(std::type_identity<T>{}) } -> std::same_as<const RecordInfo&>;
};

template <Reflected T>
const RecordInfo& RecordOf() {
    return DescribeRecord(std::type_identity<T>{});
}

/// Where a path ends: the byte position from the start of the outer record, and the last field.
struct FieldPosition {
    int offset = 0;
    const FieldInfo* field = nullptr;
};

/// The byte position of the field inside its record.
int GetFieldOffset(const FieldInfo& field) noexcept;

/// Walks the path one name at a time, from `type` into the record of each field
/// found. None when a name is missing at any level (also an empty name: an empty
/// path, a path that begins with the separator or holds two in a row). A trailing
/// separator ends the walk as if it were not there.
std::optional<FieldPosition> FindFieldNested(const RecordInfo& type, std::string_view path,
                                             char separator = '.');

/// True and the byte position when every name of the path is found; false and -1 otherwise.
bool TryGetFieldOffsetNested(const RecordInfo& type, std::string_view path, int& position,
                             char separator = '.');

template <Reflected T>
bool TryGetFieldOffsetNested(std::string_view path, int& position) {
    return TryGetFieldOffsetNested(RecordOf<T>(), path, position, '.');
}

/// The byte position, or -1.
template <Reflected T>
int GetFieldOffsetNested(std::string_view path, char separator = '.') {
    int position = -1;
    TryGetFieldOffsetNested(RecordOf<T>(), path, position, separator);
    return position;
}

namespace detail {

template <class Record, class Field>
FieldInfo MakeField(std::string_view name, std::size_t offset) {
    static_assert(std::is_standard_layout_v<Record>,
                  "Only standard-layout records have defined field positions");
    const RecordInfo* record = nullptr;
    if constexpr (Reflected<Field>) record = &RecordOf<Field>();
    return FieldInfo{name, &typeid(Field), offset, record};
}

} // namespace detail
} // namespace foundation::Reflection

/// The description of one field of a record, for the table of its DescribeRecord.
#define FOUNDATION_REFLECTED_FIELD(Record, field)                                                            \
    ::foundation::Reflection::detail::MakeField<Record, decltype(Record::field)>(#field,                     \
                                                                                 offsetof(Record, field))
