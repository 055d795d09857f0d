/*
 * Chooses between grouped full digits and compact text for an amount. The item overloads reduce to
 * the resource test, and a null resource counts as not compact, so it shows in full.
 */
#include <game/model/format/compact_number_formatter.h>
#include <game/model/format/currency_display_formatter.h>
#include <game/model/format/number_text.h>

namespace game::model::CurrencyDisplayFormatter {

bool UsesCompactFormatting(const Resource* resource) noexcept {
    return resource && resource->Type() != ResourceType::Ingredient;
}

bool UsesCompactFormatting(const ItemUnion& item) noexcept {
    return UsesCompactFormatting(item.AsResource());
}

std::string FormatAmount(std::uint64_t amount) {
    // 12,345 becomes 12.35K, while 999 goes on to the grouped form, which has no separator at that
    // size.
    if (amount >= 1000) return CompactNumberFormatter::FormatCompact(amount, 2, 0);
    return NumberText::Grouped(amount, FullValueCulture());
}

std::string FormatAmount(const Resource* resource, std::uint64_t amount) {
    return UsesCompactFormatting(resource) ? FormatAmount(amount)
                                           : NumberText::Grouped(amount, FullValueCulture());
}

std::string FormatAmount(const ItemUnion& item, std::uint64_t amount) {
    return UsesCompactFormatting(item) ? FormatAmount(amount)
                                       : NumberText::Grouped(amount, FullValueCulture());
}

std::string FormatSkillTreeNodePrice(std::uint64_t amount) {
    const engine::NumberCulture& culture = SkillTreeDisplayCulture();
    std::string text = NumberText::Grouped(amount, culture);
    // 999,999 stays alone; 1,234,567 gains "(1.23M)". The same culture goes to both parts, so
    // their separators agree.
    if (amount >= 1'000'000)
        text += " (" + CompactNumberFormatter::FormatCompact(amount, 2, 0, &culture) + ")";
    return text;
}

} // namespace game::model::CurrencyDisplayFormatter
