// CurrencyDisplayFormatter: whether an amount shows in full or compact, per
// resource and per place. Currencies are compact from 1000 on (12.35K);
// ingredients and dishes always show every digit (25,000).
#pragma once

#include <cstdint>
#include <string>

#include <engine/text/number_culture.h>
#include <game/model/items/item_union.h>

namespace game::model::CurrencyDisplayFormatter {

/// Full values are written in the invariant culture.
inline engine::NumberCulture FullValueCulture() {
    return engine::NumberCulture::Invariant();
}
/// The skill tree writes its prices in the device's culture, read afresh on each call.
inline const engine::NumberCulture& SkillTreeDisplayCulture() {
    return engine::NumberCulture::Current();
}

/// The resource exists and is not an ingredient.
bool UsesCompactFormatting(const Resource* resource) noexcept;
/// The item holds a resource that is compact; dishes and the empty item never are.
bool UsesCompactFormatting(const ItemUnion& item) noexcept;

/// From 1000 on compact with at most two decimals (1K, 12.35K); below it in full.
std::string FormatAmount(std::uint64_t amount);
/// FormatAmount for compact resources, the full value ("N0") otherwise.
std::string FormatAmount(const Resource* resource, std::uint64_t amount);
std::string FormatAmount(const ItemUnion& item, std::uint64_t amount);

/// The full price in the device's culture, from 1,000,000 on followed by the
/// compact one in brackets: "1,500,000 (1.5M)".
std::string FormatSkillTreeNodePrice(std::uint64_t amount);

} // namespace game::model::CurrencyDisplayFormatter
