// Reading JSON: a read-only view of a value that JsonValue::Parse made.
//
// Reading is strict: a value of another kind, or a number outside the range of
// the field it goes to, raises JsonError, and the field keeps its value. Members
// that a text lacks are simply not read, so a codec reads over a record that
// holds its defaults.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <engine/core/errors.h>

namespace foundation {

/// A text that is not the JSON its reader expects: empty, truncated or malformed,
/// or a value of another kind or out of range. The message says where, as a path
/// of keys and indices ("resources._items[2].stacks").
class JsonError : public engine::Error {
public:
    explicit JsonError(std::string problem, std::string location = {});

    /// The same error as seen from the value that holds `step` (a key, or "[index]").
    JsonError Within(std::string_view step) const;
    const std::string& Problem() const noexcept { return _problem; }
    const std::string& Location() const noexcept { return _location; }

private:
    std::string _problem;
    std::string _location;
};

enum class JsonKind : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };

class JsonValue;
class JsonView;

/// A codec's own type, read by `void FromJson(JsonView, T&)` declared beside it.
template <class T>
concept JsonReadable = requires(const JsonView& view, T& out) { FromJson(view, out); };

/// A read-only view of a value inside a JsonValue; it must not outlive that value.
class JsonView {
public:
    class Iterator;

    JsonKind Kind() const noexcept;
    bool IsNull() const noexcept { return Kind() == JsonKind::Null; }

    /// Reads this value into `out`. Raises JsonError, leaving `out` as it was, when
    /// the value is of another kind or outside the range of `out`'s type. Floats
    /// also read integers, and the texts "NaN", "Infinity" and "-Infinity".
    void Get(bool& out) const;
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    void Get(I& out) const {
        if constexpr (std::is_signed_v<I>) {
            out = static_cast<I>(SignedWithin(std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
        } else {
            out = static_cast<I>(UnsignedUpTo(std::numeric_limits<I>::max()));
        }
    }
    void Get(float& out) const;
    void Get(double& out) const;
    void Get(std::string& out) const;
    /// An array, each element read with Get; replaces the whole vector.
    template <class T>
    void Get(std::vector<T>& out) const;
    template <JsonReadable T>
    void Get(T& out) const {
        FromJson(*this, out);
    }

    template <class T>
    T As() const {
        T value{};
        Get(value);
        return value;
    }

    /// The member with this key, or none. Raises JsonError when this is not an object.
    std::optional<JsonView> Find(std::string_view key) const;
    /// Reads the member with this key into `out` when there is one; tells whether there was.
    template <class T>
    bool Read(std::string_view key, T& out) const;

    /// The number of elements. Raises JsonError when this is not an array.
    std::size_t Size() const;
    /// Raises engine::IndexOutOfRangeError past the end.
    JsonView operator[](std::size_t index) const;
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonValue;
    explicit JsonView(const void* node) noexcept
        : _node(node) {}

    std::int64_t SignedWithin(std::int64_t minimum, std::int64_t maximum) const;
    std::uint64_t UnsignedUpTo(std::uint64_t maximum) const;

    const void* _node; // the library's value, named only in the source file
};

/// Walks the elements of an array.
class JsonView::Iterator {
public:
    using value_type = JsonView;
    using difference_type = std::ptrdiff_t;

    Iterator() noexcept
        : _array(nullptr) {}
    JsonView operator*() const { return _array[_index]; }
    Iterator& operator++() noexcept {
        ++_index;
        return *this;
    }
    Iterator operator++(int) noexcept {
        Iterator before = *this;
        ++_index;
        return before;
    }
    bool operator==(const Iterator& other) const noexcept { return _index == other._index; }

private:
    friend class JsonView;
    Iterator(JsonView array, std::size_t index) noexcept
        : _array(array)
        , _index(index) {}

    JsonView _array;
    std::size_t _index = 0;
};

inline JsonView::Iterator JsonView::begin() const {
    Size(); // an array, or JsonError
    return Iterator(*this, 0);
}

inline JsonView::Iterator JsonView::end() const {
    return Iterator(*this, Size());
}

template <class T>
void JsonView::Get(std::vector<T>& out) const {
    const std::size_t size = Size();
    std::vector<T> elements(size);
    for (std::size_t i = 0; i < size; ++i) {
        try {
            (*this)[i].Get(elements[i]);
        } catch (const JsonError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
    out = std::move(elements);
}

template <class T>
bool JsonView::Read(std::string_view key, T& out) const {
    const std::optional<JsonView> member = Find(key);
    if (!member) return false;
    try {
        member->Get(out);
    } catch (const JsonError& error) {
        throw error.Within(key);
    }
    return true;
}
} // namespace foundation
