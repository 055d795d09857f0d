// Value: an authored field value, parsed and checked once when content loads.
// Instantiation converts values into members without reading text again.
//
// Leaves hold the member's own C++ value (a float, a colour, a reference to a
// data asset). References to objects inside a template or scene hold the path
// as written until the whole tree is known, then the index of the target node
// in the tree's depth-first order; instantiation maps that index to the new
// object, which is how clones point at their own objects.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <engine/core/engine_object.h>

namespace engine {

class SchemaBase;
class OperationBase;
struct ContentType;

/// Where a value was written.
struct SourceMark {
    std::shared_ptr<const std::string> file;
    int line = 0;

    const std::string& File() const;
};

/// A reference to an object of the same template or scene, by path.
struct InnerRef {
    static constexpr std::uint32_t LOCAL_SCOPE = 0;
    static constexpr std::uint32_t NO_NODE = UINT32_MAX;

    /// Child names from the scope's root, separated by '/'; "." is the root itself.
    std::string path;
    /// The expansion of the file where it was written; LOCAL_SCOPE until templates are put together.
    std::uint32_t scope = LOCAL_SCOPE;
    /// The target's depth-first index once resolved; NO_NODE while unresolved or broken.
    std::uint32_t node = NO_NODE;
    /// Tells whether a component type is acceptable as the target; none: any object will do.
    bool (*accepts)(const ContentType& type) = nullptr;
    /// A wired call's target: the object must carry this type.
    const ContentType* component = nullptr;
    /// The target's kind for messages ("Light").
    std::string targetName;
    SourceMark mark;
    std::string field;
};

struct Value;

/// The fields that one map of content sets, by their index in the schema.
struct ValueRecord {
    const SchemaBase* schema = nullptr;
    std::vector<std::pair<std::uint32_t, Value>> fields;
    SourceMark mark;
    /// How messages name this record: "Torch", "Spawner.waves[2]".
    std::string label;

    const Value* Find(std::uint32_t index) const;
};

/// One call of a wiring as authored.
struct WiredCall {
    InnerRef target; ///< The object whose component is called (scene targets).
    ObjectId asset;  ///< Or a data asset.
    const ContentType* type = nullptr;
    const OperationBase* operation = nullptr;
    std::vector<Value> argument; ///< None or one.
};

struct WiringValue {
    std::vector<WiredCall> calls;
};

struct Value {
    /// Null (an empty reference, an absent optional), a leaf, a list, a record, an inner reference, a wiring.
    std::variant<std::monostate, std::any, std::vector<Value>, ValueRecord, InnerRef, WiringValue> data;

    Value() = default;
    template <class Alternative>
        requires(!std::is_same_v<std::decay_t<Alternative>, Value>)
    explicit Value(Alternative&& alternative)
        : data(std::forward<Alternative>(alternative)) {}

    /// A leaf holding the member's value.
    template <class K>
    static Value Leaf(K value) {
        return Value(std::any(std::move(value)));
    }
    bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(data); }
};

/// Calls `visit` for every inner reference in the value, nested ones included.
void ForEachInnerRef(Value& value, const std::function<void(InnerRef&)>& visit);
void ForEachInnerRef(ValueRecord& record, const std::function<void(InnerRef&)>& visit);
/// Calls `visit` for the record and every record nested in it.
void ForEachRecord(const ValueRecord& record, const std::function<void(const ValueRecord&)>& visit);
/// Writes `over` onto `into`: fields of nested records merge, anything else is replaced.
void MergeRecord(ValueRecord& into, const ValueRecord& over);

} // namespace engine
