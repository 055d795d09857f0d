/*
 * Turns authored colours into Color values and Euler degrees into quaternions. ReadColor chooses
 * by node kind: text goes through the hex parser, a list through ReadNumbers.
 */
#include <engine/content/field_kind_math.h>
#include <engine/scene/transform.h>

namespace engine::detail {
namespace {

// Gives -1 for a character that is no hex digit; 0 is a valid result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each channel is two digits divided by 255: "#ff8000" gives 1, 128/255 (about 0.502) and 0, and
// alpha keeps its preset 1.
std::optional<Color> ParseHexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[channel] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> ReadColor(const ContentNode& node, ReadContext& context) {
    if (node.IsScalar()) {
        // Text that does not parse falls through to the error at the end.
        if (auto color = ParseHexColor(node.text)) return color;
    } else if (node.IsList()) {
        const auto channels = ReadNumbers<float>(node, context, 3, 4);
        // ReadNumbers has already reported the problem.
        if (!channels) return std::nullopt;
        return Color{(*channels)[0], (*channels)[1], (*channels)[2],
                     channels->size() == 4 ? (*channels)[3] : 1.f};
    }
    context.Error(node, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 numbers, got " +
                            node.Describe());
    return std::nullopt;
}

Quaternion QuaternionFromEuler(Vector3 degrees) {
    return Rotation::FromEuler(degrees);
}

} // namespace engine::detail
