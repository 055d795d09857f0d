// Schema<T>: the authored fields and wireable operations of a type, declared
// once by the type itself:
//
//   static void Describe(engine::Schema<Torch>& schema) {
//       schema.Field("light", &Torch::_light).Required();
//       schema.Field("recoverTime", &Torch::_recoverTime).AtLeast(0.f).FormerName("recovery");
//       schema.Operation("Snuff", &Torch::Snuff);
//   }
//
// A field's default is the member's initial value: content that leaves a field
// out, or gets it wrong, leaves the member as the constructor made it. Range
// rules apply to every number of a field (the elements of a list, the
// components of a vector). Operations take no argument or one of a field kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <engine/content/field_kind.h>
#include <engine/content/field_kind_container.h>
#include <engine/content/field_kind_curve.h>
#include <engine/content/field_kind_math.h>
#include <engine/content/field_kind_ref.h>
#include <engine/content/operation.h>
#include <engine/content/schema_base.h>
#include <engine/content/wiring.h>

namespace engine {

namespace detail {

template <class... Arguments>
struct OperationArgument {
    using type = void;
};
template <class Argument>
struct OperationArgument<Argument> {
    using type = std::remove_cvref_t<Argument>;
};

template <class T>
class TypedField : public FieldBase {
public:
    virtual void Apply(const Value& value, T& target, const ApplyContext& context) const = 0;
    virtual void Copy(const T& original, T& target, const CloneContext& context) const = 0;

protected:
    using FieldBase::FieldBase;
};

template <class T, class K>
class MemberField final : public TypedField<T> {
public:
    MemberField(std::string name, K T::* member)
        : TypedField<T>(std::move(name))
        , _member(member) {}

    std::optional<Value> Read(const ContentNode& node, ReadContext& context) const override {
        return FieldKind<K>::Read(node, context);
    }
    void Apply(const Value& value, T& target, const ApplyContext& context) const override {
        FieldKind<K>::Apply(value, target.*_member, context);
    }
    void Copy(const T& original, T& target, const CloneContext& context) const override {
        FieldKind<K>::Copy(original.*_member, target.*_member, context);
    }

private:
    K T::* _member;
};

} // namespace detail

/// The chainable rules of a field being described.
template <class K>
class FieldBuilder {
public:
    explicit FieldBuilder(FieldRules& rules)
        : _rules(&rules) {}

    /// Content must give the field (in the template, a base of it, or the data asset).
    FieldBuilder& Required() {
        _rules->required = true;
        return *this;
    }
    /// Every number of the field is at least this; not-a-number is refused.
    template <class Bound>
        requires(IsNumericField<K>::value && std::is_arithmetic_v<Bound>)
    FieldBuilder& AtLeast(Bound bound) {
        _rules->atLeast = static_cast<double>(bound);
        return *this;
    }
    template <class Bound>
        requires(IsNumericField<K>::value && std::is_arithmetic_v<Bound>)
    FieldBuilder& AtMost(Bound bound) {
        _rules->atMost = static_cast<double>(bound);
        return *this;
    }
    /// A name the field had before; content written with it still loads.
    FieldBuilder& FormerName(std::string name) {
        _rules->formerNames.push_back(std::move(name));
        return *this;
    }

private:
    FieldRules* _rules;
};

template <class T>
class Schema final : public SchemaBase {
public:
    explicit Schema(std::string typeName)
        : SchemaBase(std::move(typeName)) {}

    template <class K, class Owner>
        requires std::is_base_of_v<Owner, T>
    FieldBuilder<K> Field(std::string name, K Owner::* member) {
        static_assert(FieldType<K>, "This member's type is not one that content can set");
        auto field =
            std::make_unique<detail::MemberField<T, K>>(std::move(name), static_cast<K T::*>(member));
        FieldBuilder<K> builder(field->Rules());
        AddField(*field);
        _typed.push_back(std::move(field));
        return builder;
    }

    template <class Owner, class Result, class... Arguments>
        requires std::is_base_of_v<Owner, T>
    void Operation(std::string name, Result (Owner::*method)(Arguments...)) {
        AddOperation(MakeOperation<Arguments...>(std::move(name), method));
    }
    template <class Owner, class Result, class... Arguments>
        requires std::is_base_of_v<Owner, T>
    void Operation(std::string name, Result (Owner::*method)(Arguments...) const) {
        AddOperation(MakeOperation<Arguments...>(std::move(name), method));
    }

    void Apply(const ValueRecord& record, T& target, const ApplyContext& context) const {
        for (const auto& [index, value] : record.fields)
            _typed[index]->Apply(value, target, context);
    }
    void Copy(const T& original, T& target, const CloneContext& context) const {
        for (const auto& field : _typed)
            field->Copy(original, target, context);
    }

    void ApplyTo(const ValueRecord& record, EngineObject& target,
                 const ApplyContext& context) const override {
        if constexpr (std::is_base_of_v<EngineObject, T>) Apply(record, static_cast<T&>(target), context);
    }
    void CopyTo(const EngineObject& original, EngineObject& target,
                const CloneContext& context) const override {
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            Copy(static_cast<const T&>(original), static_cast<T&>(target), context);
        }
    }

private:
    template <class... Arguments, class Method>
    static std::unique_ptr<OperationBase> MakeOperation(std::string name, Method method) {
        static_assert(sizeof...(Arguments) <= 1, "An operation takes at most one argument");
        static_assert(std::is_base_of_v<EngineObject, T>, "Only components and data assets have operations");
        static_assert(((!std::is_lvalue_reference_v<Arguments> ||
                        std::is_const_v<std::remove_reference_t<Arguments>>) &&
                       ...),
                      "An operation takes its argument by value or by const reference");
        using Argument = typename detail::OperationArgument<Arguments...>::type;
        static_assert(std::is_void_v<Argument> || FieldType<Argument>,
                      "An operation's argument must be of a field kind");
        return std::make_unique<detail::MemberOperation<T, Method, Argument>>(std::move(name), method);
    }

    std::vector<std::unique_ptr<detail::TypedField<T>>> _typed;
};

template <class T>
concept Described = requires(Schema<T>& schema) { T::Describe(schema); };

/// Plain records (structs) used as field values: a registered type with a Describe, read from a map.
/// Undescribed members are copied as they are; described ones through their kinds.
template <class R>
    requires(std::is_class_v<R> && !std::is_base_of_v<EngineObject, R> && Described<R>)
struct FieldKind<R> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        const SchemaBase* schema = context.RecordSchema(typeid(R));
        if (!schema) {
            context.Error(node, "the record type " + ShortTypeName(typeid(R)) + " is not registered");
            return std::nullopt;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map of fields, got " + node.Describe());
            return std::nullopt;
        }
        return Value(schema->Read(node, context));
    }
    static void Apply(const Value& value, R& member, const ApplyContext& context) {
        if (const auto* record = std::get_if<ValueRecord>(&value.data)) {
            static_cast<const Schema<R>*>(record->schema)->Apply(*record, member, context);
        }
    }
    static void Copy(const R& original, R& member, const CloneContext& context) {
        member = original;
        if (const SchemaBase* schema = context.RecordSchema(typeid(R))) {
            static_cast<const Schema<R>*>(schema)->Copy(original, member, context);
        }
    }
};

} // namespace engine
