#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/errors.h>

namespace engine {

SchemaBase::~SchemaBase() = default;

std::optional<std::size_t> SchemaBase::FindField(std::string_view key) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        if (_fields[i]->Name() == key) return i;
    }
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        const auto& former = _fields[i]->Rules().formerNames;
        if (std::find(former.begin(), former.end(), key) != former.end()) return i;
    }
    return std::nullopt;
}

const OperationBase* SchemaBase::FindOperation(std::string_view name) const {
    for (const auto& operation : _operations) {
        if (operation->Name() == name) return operation.get();
    }
    return nullptr;
}

ValueRecord SchemaBase::Read(const ContentNode& map, ReadContext& context) const {
    ValueRecord record{this, {}, context.Mark(map), context.Field()};
    if (map.IsNull()) return record;
    if (!map.IsMap()) {
        context.Error(map, "expected a map of fields, got " + map.Describe());
        return record;
    }
    std::vector<std::size_t> givenAt(_fields.size(), SIZE_MAX); // the key that gave each field
    for (std::size_t key = 0; key < map.keys.size(); ++key) {
        const std::string& name = map.keys[key];
        const std::optional<std::size_t> index = FindField(name);
        if (!index) {
            context.Error(map.keyLines[key], context.Field() + "." + name, "unknown field");
            continue;
        }
        const FieldBase& field = *_fields[*index];
        if (givenAt[*index] != SIZE_MAX) {
            const std::size_t first = givenAt[*index];
            context.Error(map.keyLines[key], context.Field() + "." + field.Name(),
                          "given twice (also as \"" + map.keys[first] + "\" at line " +
                              std::to_string(map.keyLines[first]) + ")");
            continue;
        }
        givenAt[*index] = key;
        ReadContext::FieldScope scope(context, field.Name(), &field.Rules());
        if (std::optional<Value> value = field.Read(map.items[key], context)) {
            record.fields.emplace_back(static_cast<std::uint32_t>(*index), std::move(*value));
        }
    }
    return record;
}

void SchemaBase::CheckRequired(const ValueRecord& record, ContentErrors& errors) {
    ForEachRecord(record, [&](const ValueRecord& nested) {
        if (!nested.schema) return;
        for (std::size_t i = 0; i < nested.schema->FieldCount(); ++i) {
            const FieldBase& field = nested.schema->FieldAt(i);
            if (field.Rules().required && !nested.Find(static_cast<std::uint32_t>(i))) {
                errors.Add(nested.mark.File(), nested.mark.line, nested.label + "." + field.Name(),
                           "missing required field");
            }
        }
    });
}

void SchemaBase::Validate() const {
    std::vector<std::string_view> names;
    for (const FieldBase* field : _fields) {
        names.push_back(field->Name());
        for (const std::string& former : field->Rules().formerNames)
            names.push_back(former);
    }
    std::sort(names.begin(), names.end());
    const auto repeated = std::adjacent_find(names.begin(), names.end());
    if (repeated != names.end()) {
        throw ArgumentError(_typeName + " describes the field name \"" + std::string(*repeated) +
                            "\" twice.");
    }
}

void SchemaBase::AddField(FieldBase& field) {
    _fields.push_back(&field);
}

void SchemaBase::AddOperation(std::unique_ptr<OperationBase> operation) {
    if (FindOperation(operation->Name())) {
        throw ArgumentError(_typeName + " describes the operation \"" + operation->Name() + "\" twice.");
    }
    _operations.push_back(std::move(operation));
}

} // namespace engine
