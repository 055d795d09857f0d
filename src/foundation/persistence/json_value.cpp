// The one source file that includes the JSON library: it costs seconds of
// compile time for each file that does.
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include <foundation/persistence/json_value.h>

namespace foundation {

using Json = nlohmann::ordered_json;

// A JsonValue without a node stands for JSON null: View, Dump, Set and Append each handle a null
// _node.
struct JsonValue::Node {
    Json value;
};

namespace {

// JSON has no spelling for these numbers, so they are stored as strings. JsonView::Get(double&)
// matches them exactly, case included, so a changed text no longer reads from files already
// written.
constexpr std::string_view NOT_A_NUMBER = "NaN";
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY_TEXT = "-Infinity";

// The pointer must lead to a Json, not to the Node around it; the cast cannot check that.
const Json& Of(const void* node) noexcept {
    return *static_cast<const Json*>(node);
}

// Gives the view of an empty JsonValue something to point at that outlives it.
const Json& NullJson() noexcept {
    static const Json null;
    return null;
}

// Numbers are quoted in full because they may fail on their range rather than their kind.
std::string KindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "the integer " + value.dump();
    case Json::value_t::number_float:
        return "the number " + value.dump();
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "no value";
    }
}

[[noreturn]] void Mismatch(std::string_view expected, const Json& found) {
    throw JsonError("expected " + std::string(expected) + ", found " + KindName(found));
}

} // namespace

// ---- JsonError ----

JsonError::JsonError(std::string problem, std::string location)
    : engine::Error(location.empty() ? problem : location + ": " + problem)
    , _problem(std::move(problem))
    , _location(std::move(location)) {}

// Locations grow from the inside out as callers add their step: an error at "x" becomes "[2].x"
// within "[2]", then "items[2].x" within "items". An index takes no dot before it. The message is
// built anew from _problem, so the old location is not repeated in it.
JsonError JsonError::Within(std::string_view step) const {
    std::string location(step);
    if (!_location.empty()) {
        if (_location.front() != '[') location += '.';
        location += _location;
    }
    return JsonError(_problem, std::move(location));
}

// ---- JsonValue ----

JsonValue::JsonValue() noexcept = default;
// Defaulted here because destroying or replacing the node needs the complete Node. A moved-from
// value has no node and so reads as null.
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(bool value)
    : _node(std::make_unique<Node>(Node{Json(value)})) {}

JsonValue::JsonValue(float value) {
    // The double constructor turns these into text; the library would write them as null.
    if (!std::isfinite(value)) {
        *this = JsonValue(static_cast<double>(value));
        return;
    }
    // The shortest text that reads back as this float, held as the double it
    // names, so that the file says 0.1 rather than 0.10000000149011612.
    char text[32];
    // A float's shortest text is about 15 characters at most, as in -1.17549435e-38, so it fits.
    // No terminator is written; written.ptr marks the end for from_chars.
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = 0.0;
    std::from_chars(std::begin(text), written.ptr, shortest);
    _node = std::make_unique<Node>(Node{Json(shortest)});
}

JsonValue::JsonValue(double value) {
    if (std::isnan(value)) {
        _node = std::make_unique<Node>(Node{Json(NOT_A_NUMBER)});
    } else if (std::isinf(value)) {
        _node = std::make_unique<Node>(Node{Json(value > 0 ? INFINITY_TEXT : NEGATIVE_INFINITY_TEXT)});
    } else {
        _node = std::make_unique<Node>(Node{Json(value)});
    }
}

JsonValue::JsonValue(std::string_view text)
    : _node(std::make_unique<Node>(Node{Json(std::string(text))})) {}

// A null pointer gives an empty string, not JSON null. Without this overload a string literal
// would convert to bool in preference to string_view.
JsonValue::JsonValue(const char* text)
    : JsonValue(std::string_view(text ? text : "")) {}

JsonValue::JsonValue(const std::string& text)
    : JsonValue(std::string_view(text)) {}

JsonValue JsonValue::FromSigned(std::int64_t value) {
    JsonValue result;
    result._node = std::make_unique<Node>(Node{Json(value)});
    return result;
}

// Kept apart from FromSigned so that values above the largest int64 keep their magnitude.
JsonValue JsonValue::FromUnsigned(std::uint64_t value) {
    JsonValue result;
    result._node = std::make_unique<Node>(Node{Json(value)});
    return result;
}

JsonValue JsonValue::Object() {
    JsonValue result;
    result._node = std::make_unique<Node>(Node{Json::object()});
    return result;
}

JsonValue JsonValue::Array() {
    JsonValue result;
    result._node = std::make_unique<Node>(Node{Json::array()});
    return result;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (!_node || !_node->value.is_object()) {
        throw engine::InvalidOperationError("Members can only be set on a JSON object.");
    }
    // A key that exists keeps its place and gets the new value; a new one goes last, since
    // ordered_json keeps insertion order. A value without a node is stored as null.
    _node->value[std::string(key)] = value._node ? std::move(value._node->value) : Json();
    return *this;
}

JsonValue& JsonValue::Append(JsonValue value) {
    if (!_node || !_node->value.is_array()) {
        throw engine::InvalidOperationError("Elements can only be appended to a JSON array.");
    }
    // An appended array becomes one nested element; its elements are not merged into this one.
    _node->value.push_back(value._node ? std::move(value._node->value) : Json());
    return *this;
}

// The view borrows from this value: it must not outlive it, and Set or Append may move the members
// and elements it points to.
JsonView JsonValue::View() const noexcept {
    return JsonView(_node ? &_node->value : &NullJson());
}

std::string JsonValue::Dump(const JsonSettings& settings) const {
    // Text that is not valid UTF-8 is written with replacement characters rather
    // than failing the whole record.
    const Json& value = _node ? _node->value : NullJson();
    // A negative indent gives a single line, while 0 still breaks lines but does not indent them.
    return value.dump(settings.indent < 0 ? -1 : settings.indent, ' ', false, Json::error_handler_t::replace);
}

JsonValue JsonValue::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw JsonError("the text is empty");
    JsonValue result;
    try {
        result._node = std::make_unique<Node>(Node{Json::parse(text.begin(), text.end())});
    } catch (const Json::exception& error) {
        // The library's texts begin with its own error code in brackets.
        std::string_view message = error.what();
        if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw JsonError("not valid JSON, " + std::string(message));
    }
    return result;
}

// ---- JsonView ----

JsonKind JsonView::Kind() const noexcept {
    switch (Of(_node).type()) {
    case Json::value_t::boolean:
        return JsonKind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return JsonKind::Integer;
    case Json::value_t::number_float:
        return JsonKind::Float;
    case Json::value_t::string:
        return JsonKind::String;
    case Json::value_t::array:
        return JsonKind::Array;
    case Json::value_t::object:
        return JsonKind::Object;
    default:
        return JsonKind::Null;
    }
}

// Strict, as the other readers are: 0, 1 or "true" is no boolean. On a mismatch out keeps its
// value.
void JsonView::Get(bool& out) const {
    const Json& value = Of(_node);
    if (!value.is_boolean()) Mismatch("a boolean", value);
    out = value.get<bool>();
}

std::int64_t JsonView::SignedWithin(std::int64_t minimum, std::int64_t maximum) const {
    const Json& value = Of(_node);
    const std::string range = "an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum);
    // Parsed non-negative integers arrive here. Comparing before the cast matters:
    // 18446744073709551615 would otherwise turn into -1. This branch relies on maximum not being
    // negative and minimum not being above 0, as neither is tested here.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(maximum)) Mismatch(range, value);
        return static_cast<std::int64_t>(number);
    }
    // Fractions and numbers written like 3.0 are floats to the library and are refused.
    if (!value.is_number_integer()) Mismatch(range, value);
    const auto number = value.get<std::int64_t>();
    if (number < minimum || number > maximum) Mismatch(range, value);
    return number;
}

std::uint64_t JsonView::UnsignedUpTo(std::uint64_t maximum) const {
    const Json& value = Of(_node);
    const std::string range = "an integer from 0 to " + std::to_string(maximum);
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > maximum) Mismatch(range, value);
        return number;
    }
    // A non-negative integer is parsed as unsigned, so a signed one here is negative.
    Mismatch(range, value);
}

void JsonView::Get(double& out) const {
    const Json& value = Of(_node);
    // Integers are accepted too, so 5 reads as 5.0; those beyond 2^53 may be rounded.
    if (value.is_number()) {
        out = value.get<double>();
    } else if (value.is_string() && value.get_ref<const std::string&>() == NOT_A_NUMBER) {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (value.is_string() && value.get_ref<const std::string&>() == INFINITY_TEXT) {
        out = std::numeric_limits<double>::infinity();
    } else if (value.is_string() && value.get_ref<const std::string&>() == NEGATIVE_INFINITY_TEXT) {
        out = -std::numeric_limits<double>::infinity();
    } else {
        Mismatch("a number", value);
    }
}

void JsonView::Get(float& out) const {
    double number = 0.0;
    Get(number);
    // The shortest text of the largest float names a double slightly above it:
    // whatever rounds to a finite float is in range.
    constexpr auto LARGEST = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double ROUNDING_LIMIT = 0x1.ffffffp+127; // halfway from the largest float to 2^128
    // The text 3.4028235e38 lies just above the largest float but below the limit, so it becomes
    // the largest float; 3.4028236e38 is refused. The limit itself is refused because a tie would
    // round to 2^128. Clamping comes before the cast, which is undefined for a double outside the
    // float's range. NaN and infinities skip this block.
    if (std::isfinite(number) && std::fabs(number) > LARGEST) {
        if (std::fabs(number) >= ROUNDING_LIMIT) Mismatch("a number within the range of a float", Of(_node));
        number = std::copysign(LARGEST, number);
    }
    out = static_cast<float>(number);
}

void JsonView::Get(std::string& out) const {
    const Json& value = Of(_node);
    if (!value.is_string()) Mismatch("a string", value);
    out = value.get<std::string>();
}

// An absent key gives nullopt, but a key holding null gives a view of kind Null, so callers can
// tell them apart.
std::optional<JsonView> JsonView::Find(std::string_view key) const {
    const Json& value = Of(_node);
    if (!value.is_object()) Mismatch("an object", value);
    const auto member = value.find(key);
    if (member == value.end()) return std::nullopt;
    return JsonView(&*member);
}

std::size_t JsonView::Size() const {
    const Json& value = Of(_node);
    // Checked first because the library's size() also answers for other kinds: 1 for a number, 0
    // for null.
    if (!value.is_array()) Mismatch("an array", value);
    return value.size();
}

JsonView JsonView::operator[](std::size_t index) const {
    // Size also refuses anything but an array. The check is needed since the library's own const
    // indexing is undefined past the end.
    if (index >= Size()) throw engine::IndexOutOfRangeError();
    return JsonView(&Of(_node)[index]);
}

} // namespace foundation
