/*
 * Resolves a dotted path of field names to a byte position, with FindFieldNested doing the walk
 * and TryGetFieldOffsetNested reducing its result to a flag and an int.
 */
#include <foundation/reflection/reflection.h>
#include <foundation/text/string_extensions.h>

namespace foundation::Reflection {

const FieldInfo* RecordInfo::FindField(std::string_view fieldName) const noexcept {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

int GetFieldOffset(const FieldInfo& field) noexcept {
    return static_cast<int>(field.offset);
}

std::optional<FieldPosition> FindFieldNested(const RecordInfo& type, std::string_view path, char separator) {
    FieldPosition position;
    const RecordInfo* record = &type;
    std::string_view rest = path;
    // The test comes after the body, so an empty path is still looked up once, as an empty name,
    // and gives none.
    do {
        std::string_view name;
        StringExtensions::Split(rest, name, rest, separator);
        const FieldInfo* field = record ? record->FindField(name) : nullptr;
        if (!field) return std::nullopt;
        // Each offset counts from its own record, so they add up: a field at 8 inside a record at
        // 16 gives 24.
        position.offset += GetFieldOffset(*field);
        position.field = field;
        // Null for a field whose type is not described; a path that goes on past it finds nothing.
        record = field->record;
    } while (!rest.empty());
    return position;
}

bool TryGetFieldOffsetNested(const RecordInfo& type, std::string_view path, int& position, char separator) {
    const std::optional<FieldPosition> found = FindFieldNested(type, path, separator);
    position = found ? found->offset : -1;
    return found.has_value();
}

} // namespace foundation::Reflection
