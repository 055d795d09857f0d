// A wireable operation of a described type: a member function that takes no
// argument or one of a field kind, looked up by name when content wires an
// event to it.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include <engine/content/field_kind.h>
#include <engine/core/engine_object.h>

namespace engine {

class OperationBase {
public:
    virtual ~OperationBase() = default;
    OperationBase(const OperationBase&) = delete;
    OperationBase& operator=(const OperationBase&) = delete;

    const std::string& Name() const noexcept { return _name; }
    virtual bool TakesArgument() const noexcept = 0;

    virtual std::optional<Value> ReadArgument(const ContentNode& node, ReadContext& context) const = 0;
    virtual std::any ApplyArgument(const Value& value, const ApplyContext& context) const = 0;
    virtual std::any CopyArgument(const std::any& argument, const CloneContext& context) const = 0;
    /// Calls the operation on the target; a target of another type is left alone.
    virtual void Invoke(EngineObject& target, const std::any& argument) const = 0;

protected:
    explicit OperationBase(std::string name)
        : _name(std::move(name)) {}

private:
    std::string _name;
};

namespace detail {

/// `Argument` is void for an operation that takes none.
template <class T, class Method, class Argument>
class MemberOperation final : public OperationBase {
public:
    MemberOperation(std::string name, Method method)
        : OperationBase(std::move(name))
        , _method(method) {}

    bool TakesArgument() const noexcept override { return !std::is_void_v<Argument>; }

    std::optional<Value> ReadArgument(const ContentNode& node, ReadContext& context) const override {
        if constexpr (std::is_void_v<Argument>) {
            return std::nullopt;
        } else {
            return FieldKind<Argument>::Read(node, context);
        }
    }

    std::any ApplyArgument(const Value& value, const ApplyContext& context) const override {
        if constexpr (std::is_void_v<Argument>) {
            return {};
        } else {
            Argument argument{};
            FieldKind<Argument>::Apply(value, argument, context);
            return argument;
        }
    }

    std::any CopyArgument(const std::any& argument, const CloneContext& context) const override {
        if constexpr (std::is_void_v<Argument>) {
            return {};
        } else {
            Argument copy{};
            FieldKind<Argument>::Copy(std::any_cast<const Argument&>(argument), copy, context);
            return copy;
        }
    }

    void Invoke(EngineObject& target, const std::any& argument) const override {
        T* typed = dynamic_cast<T*>(&target);
        if (!typed) return;
        if constexpr (std::is_void_v<Argument>) {
            (typed->*_method)();
        } else {
            (typed->*_method)(std::any_cast<const Argument&>(argument));
        }
    }

private:
    Method _method;
};

} // namespace detail
} // namespace engine
