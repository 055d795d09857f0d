// SchemaBase: the part of a type's schema that does not depend on the type:
// its fields by name (and former names), its operations, and reading a map of
// content into a record of values. Schema<T> in schema.h is what types describe.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/content/content_node.h>
#include <engine/content/field_context.h>
#include <engine/content/operation.h>
#include <engine/content/value.h>
#include <engine/core/engine_object.h>

namespace engine {

/// One field as the schema's readers see it, whatever its type.
class FieldBase {
public:
    virtual ~FieldBase() = default;
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    const std::string& Name() const noexcept { return _name; }
    FieldRules& Rules() noexcept { return _rules; }
    const FieldRules& Rules() const noexcept { return _rules; }
    virtual std::optional<Value> Read(const ContentNode& node, ReadContext& context) const = 0;

protected:
    explicit FieldBase(std::string name)
        : _name(std::move(name)) {}

private:
    std::string _name;
    FieldRules _rules;
};

/// The part of a schema that does not depend on its type.
class SchemaBase {
public:
    virtual ~SchemaBase();
    SchemaBase(const SchemaBase&) = delete;
    SchemaBase& operator=(const SchemaBase&) = delete;

    const std::string& TypeName() const noexcept { return _typeName; }
    std::size_t FieldCount() const noexcept { return _fields.size(); }
    const FieldBase& FieldAt(std::size_t index) const { return *_fields.at(index); }
    /// The field under this key, by its name or one of its former names.
    std::optional<std::size_t> FindField(std::string_view key) const;
    const OperationBase* FindOperation(std::string_view name) const;

    /// Reads a map of field values (null reads as no fields), labelled as the context's field.
    /// Reports unknown keys, fields given twice (also through a former name) and bad values.
    ValueRecord Read(const ContentNode& map, ReadContext& context) const;
    /// Reports the required fields that the record and those nested in it leave out.
    static void CheckRequired(const ValueRecord& record, ContentErrors& errors);

    /// Writes a record into a component or data asset of this schema's type.
    virtual void ApplyTo(const ValueRecord& record, EngineObject& target,
                         const ApplyContext& context) const = 0;
    /// Copies every described field from one component or data asset of this type to another.
    virtual void CopyTo(const EngineObject& original, EngineObject& target,
                        const CloneContext& context) const = 0;

    /// Raises ArgumentError when two fields share a name or a former name.
    void Validate() const;

protected:
    explicit SchemaBase(std::string typeName)
        : _typeName(std::move(typeName)) {}
    void AddField(FieldBase& field);
    void AddOperation(std::unique_ptr<OperationBase> operation);

private:
    std::string _typeName;
    std::vector<FieldBase*> _fields; ///< Owned by the typed schema.
    std::vector<std::unique_ptr<OperationBase>> _operations;
};

} // namespace engine
