#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include <engine/content/content_registry.h>
#include <engine/content/scalar_reader.h>

namespace engine::detail {
namespace {

enum class Parsed : std::uint8_t { Ok, NotANumber, OutOfRange };

template <class Number>
Parsed ParseWhole(std::string_view text, Number& out) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return Parsed::NotANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    if (end != text.data() + text.size()) return Parsed::NotANumber;
    if (error == std::errc::result_out_of_range) return Parsed::OutOfRange;
    return error == std::errc() ? Parsed::Ok : Parsed::NotANumber;
}

template <class Float>
Parsed ParseFloating(std::string_view text, Float& out) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text == ".inf" || text == ".Inf" || text == ".INF") {
        out = negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return Parsed::Ok;
    }
    if (text == ".nan" || text == ".NaN" || text == ".NAN") {
        out = std::numeric_limits<Float>::quiet_NaN();
        return Parsed::Ok;
    }
    // Only digits or a point may lead: from_chars would also take a second sign, "inf" and "nan".
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return Parsed::NotANumber;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    if (end != text.data() + text.size()) return Parsed::NotANumber;
    if (error == std::errc::result_out_of_range) return Parsed::OutOfRange;
    if (error != std::errc()) return Parsed::NotANumber;
    if (negative) out = -out;
    return Parsed::Ok;
}

/// The text without a leading plus, which from_chars does not take. Only a digit may follow it:
/// "+-5" keeps its plus and fails.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    return text;
}

bool ObeysRules(double value, const ContentNode& node, ReadContext& context) {
    const FieldRules* rules = context.Rules();
    if (!rules) return true;
    if (rules->atLeast && !(value >= *rules->atLeast)) {
        context.Error(node, fmt::format("expected at least {}, got {}", *rules->atLeast, node.Describe()));
        return false;
    }
    if (rules->atMost && !(value <= *rules->atMost)) {
        context.Error(node, fmt::format("expected at most {}, got {}", *rules->atMost, node.Describe()));
        return false;
    }
    return true;
}

template <class Float>
std::optional<Float> ReadFloating(const ContentNode& node, ReadContext& context, const char* kind) {
    Float value{};
    const Parsed parsed = node.IsPlainScalar() ? ParseFloating(node.text, value) : Parsed::NotANumber;
    if (parsed == Parsed::NotANumber) {
        context.Error(node, "expected a number, got " + node.Describe());
        return std::nullopt;
    }
    if (parsed == Parsed::OutOfRange) {
        context.Error(node, node.Describe() + " is out of range for " + kind);
        return std::nullopt;
    }
    if (!ObeysRules(static_cast<double>(value), node, context)) return std::nullopt;
    return value;
}

} // namespace

std::optional<bool> ReadBool(const ContentNode& node, ReadContext& context) {
    if (node.IsPlainScalar()) {
        const std::string& t = node.text;
        if (t == "true" || t == "True" || t == "TRUE") return true;
        if (t == "false" || t == "False" || t == "FALSE") return false;
    }
    context.Error(node, "expected true or false, got " + node.Describe());
    return std::nullopt;
}

std::optional<std::int64_t> ReadSigned(const ContentNode& node, ReadContext& context, std::int64_t minimum,
                                       std::int64_t maximum) {
    std::int64_t value = 0;
    const std::string_view text = WithoutPlus(node.text);
    Parsed parsed = node.IsPlainScalar() ? ParseWhole(text, value) : Parsed::NotANumber;
    if (parsed == Parsed::Ok && (value < minimum || value > maximum)) parsed = Parsed::OutOfRange;
    if (parsed == Parsed::NotANumber) {
        context.Error(node, "expected a whole number, got " + node.Describe());
        return std::nullopt;
    }
    if (parsed == Parsed::OutOfRange) {
        context.Error(node, fmt::format("expected a whole number from {} to {}, got {}", minimum, maximum,
                                        node.Describe()));
        return std::nullopt;
    }
    if (!ObeysRules(static_cast<double>(value), node, context)) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ReadUnsigned(const ContentNode& node, ReadContext& context,
                                          std::uint64_t maximum) {
    std::uint64_t value = 0;
    const std::string_view text = WithoutPlus(node.text);
    Parsed parsed = Parsed::NotANumber;
    if (node.IsPlainScalar()) {
        // A minus sign is a number out of range, not a wrong kind.
        std::int64_t negative = 0;
        if (!text.empty() && text[0] == '-' && ParseWhole(text, negative) != Parsed::NotANumber) {
            parsed = Parsed::OutOfRange;
        } else {
            parsed = ParseWhole(text, value);
        }
    }
    if (parsed == Parsed::Ok && value > maximum) parsed = Parsed::OutOfRange;
    if (parsed == Parsed::NotANumber) {
        context.Error(node, "expected a whole number, got " + node.Describe());
        return std::nullopt;
    }
    if (parsed == Parsed::OutOfRange) {
        context.Error(node,
                      fmt::format("expected a whole number from 0 to {}, got {}", maximum, node.Describe()));
        return std::nullopt;
    }
    if (!ObeysRules(static_cast<double>(value), node, context)) return std::nullopt;
    return value;
}

std::optional<float> ReadFloat(const ContentNode& node, ReadContext& context) {
    return ReadFloating<float>(node, context, "a single-precision number");
}

std::optional<double> ReadDouble(const ContentNode& node, ReadContext& context) {
    return ReadFloating<double>(node, context, "a double-precision number");
}

std::optional<std::string> ReadText(const ContentNode& node, ReadContext& context) {
    if (!node.IsScalar()) {
        context.Error(node, "expected a text, got " + node.Describe());
        return std::nullopt;
    }
    return node.text;
}

std::optional<std::int64_t> ReadEnum(const ContentNode& node, ReadContext& context, std::type_index type,
                                     const std::string& typeName) {
    const EnumType* enumType = context.Enum(type);
    if (!enumType) {
        context.Error(node, "the enum type " + typeName + " is not registered");
        return std::nullopt;
    }
    if (node.IsScalar()) {
        for (const auto& [name, value] : enumType->values) {
            if (name == node.text) return value;
        }
    }
    std::string names;
    for (const auto& entry : enumType->values)
        names += (names.empty() ? "" : ", ") + entry.first;
    context.Error(node, "expected one of " + names + ", got " + node.Describe());
    return std::nullopt;
}

} // namespace engine::detail
