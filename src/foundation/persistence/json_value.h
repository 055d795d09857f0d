// JSON values for the codecs of persisted records. A codec builds a JsonValue
// and dumps it to text, or parses a text and reads it through a JsonView
// (json_view.h).
//
// The parser and the writer live in one source file, so that a codec compiles as
// fast as any other file. The text stays in the codec's hands, so a codec can
// pass over it before parsing or after dumping (for tokens that strict JSON lacks).
//
// Nested values of a codec's own types: declare `JsonValue ToJson(const T&)` and
// `void FromJson(JsonView, T&)` beside the type; Set, Append, Get and Read find
// them by argument-dependent lookup.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <foundation/persistence/json_view.h>

namespace foundation {

/// How a record is written: indented by `indent` spaces, or on one line when it is negative.
struct JsonSettings {
    int indent = 2;
};

class JsonValue;

/// A codec's own type, written by `JsonValue ToJson(const T&)` declared beside it.
template <class T>
concept JsonWritable = requires(const T& value) {
    { ToJson(value) } -> std::same_as<JsonValue>;
};

/// An owned JSON value. Objects keep their members in the order first set.
/// Moving leaves null behind; copies are not made implicitly.
class JsonValue {
public:
    JsonValue() noexcept;
    JsonValue(bool value);
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    JsonValue(I value)
        : JsonValue(MakeInteger(value)) {}
    /// Floats are written in their shortest exact form ("0.1"); not-a-number and the
    /// infinities, which JSON lacks, as the texts "NaN", "Infinity" and "-Infinity".
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    JsonValue(const std::string& text);
    template <JsonWritable T>
    JsonValue(const T& value)
        : JsonValue(ToJson(value)) {}
    template <class T>
    JsonValue(const std::vector<T>& elements)
        : JsonValue(ArrayOf(elements)) {}

    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;
    JsonValue(const JsonValue&) = delete;
    JsonValue& operator=(const JsonValue&) = delete;
    ~JsonValue();

    static JsonValue Object();
    static JsonValue Array();
    template <std::ranges::input_range R>
    static JsonValue ArrayOf(const R& elements) {
        JsonValue array = Array();
        for (const auto& element : elements)
            array.Append(JsonValue(element));
        return array;
    }

    /// Adds a member, or replaces the one with this key in its place. Raises
    /// InvalidOperationError when this is not an object.
    JsonValue& Set(std::string_view key, JsonValue value);
    /// Raises InvalidOperationError when this is not an array.
    JsonValue& Append(JsonValue value);

    /// A view for reading; valid while this value lives and is not changed.
    JsonView View() const noexcept;

    std::string Dump(const JsonSettings& settings = {}) const;
    /// Parses a whole text. Raises JsonError when it is empty, truncated,
    /// malformed, or followed by anything but white space.
    static JsonValue Parse(std::string_view text);

private:
    struct Node;

    static JsonValue FromSigned(std::int64_t value);
    static JsonValue FromUnsigned(std::uint64_t value);
    template <class I>
    static JsonValue MakeInteger(I value) {
        if constexpr (std::is_signed_v<I>) {
            return FromSigned(value);
        } else {
            return FromUnsigned(value);
        }
    }

    std::unique_ptr<Node> _node; // none while null
};

} // namespace foundation
