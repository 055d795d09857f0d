// ContentId: the stable 128-bit identifier of a piece of authored content. The
// save names content by it; everything else compares definition objects.
//
// Its text is 32 hexadecimal digits, the high word first, written in lower case
// ("000000000000000a00000000000000ff"); either case is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game::model {

struct ContentId {
    static constexpr std::size_t TEXT_LENGTH = 32;

    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// The identifier of this text, or none when it is not exactly 32 hexadecimal digits.
    static std::optional<ContentId> Parse(std::string_view text) noexcept;
    /// True for a text of exactly 32 hexadecimal digits.
    static bool IsText(std::string_view text) noexcept;

    std::string ToString() const;
    /// The all-zero identifier is what the save writes for no content.
    bool IsZero() const noexcept { return high == 0 && low == 0; }

    friend constexpr bool operator==(const ContentId&, const ContentId&) = default;
};

} // namespace game::model

template <>
struct std::hash<game::model::ContentId> {
    std::size_t operator()(const game::model::ContentId& id) const noexcept {
        // The words of authored identifiers are already well mixed.
        return std::hash<std::uint64_t>{}(id.high ^ (id.low * 0x9e3779b97f4a7c15ull));
    }
};
