/*
 * Pins down the texts that the number formatters produce for amounts, prices, damage and
 * percentages. The compact form shortens a value with a suffix, and the currency and combat tests
 * expect that form again with their own rules on top. Some calls take a culture as an argument
 * while others follow the current one, which is global state, so the tests that depend on it set
 * it first.
 */
#include <cmath>
#include <limits>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <engine/text/localization.h>
#include <game/model/format/combat_number_formatter.h>
#include <game/model/format/compact_number_formatter.h>
#include <game/model/format/currency_display_formatter.h>
#include <game/model/format/percentage_formatter.h>

namespace {

using engine::NumberCulture;
namespace CombatNumberFormatter = game::model::CombatNumberFormatter;
namespace CompactNumberFormatter = game::model::CompactNumberFormatter;
namespace CurrencyDisplayFormatter = game::model::CurrencyDisplayFormatter;

// Comma and point trade places against the invariant culture, so a formatter that used the wrong
// culture would show in the text.
const NumberCulture GERMAN{.decimalSeparator = ",", .groupSeparator = "."};

TEST(CompactNumberFormatter, TheWorkedFigures) {
    // A row holds the value, the largest and then the smallest number of decimals, and the
    // expected text. Trailing zeros are dropped down to the smallest number: 1'500 is 1.50K with
    // (2, 2) but 1.5K with (2, 1).
    const struct {
        std::int64_t value;
        std::int32_t max, min;
        const char* text;
    } cases[] = {
        {999, 2, 0, "999"},
        {-999, 2, 0, "-999"},
        {1'000, 2, 0, "1K"},
        {1'500, 1, 0, "1.5K"},
        {1'234, 2, 0, "1.23K"},
        {1'005, 2, 0, "1.01K"}, // an exact decimal half goes away from zero
        {2'500'000, 0, 0, "3M"},
        {-1'500, 0, 0, "-2K"},
        {999'950, 1, 0, "1M"}, // 999.95K rounds to 1000.0K: the next suffix
        {999'999, 0, 0, "1M"},
        {1'500, 2, 2, "1.50K"},
        {1'500, 2, 1, "1.5K"},
        {1'000, 2, 1, "1.0K"},
        {1'500, -3, 0, "2K"}, // no decimals below 0
        {1'234'567'890'123, 2, 0, "1.23T"},
        {std::numeric_limits<std::int64_t>::max(), 0, 0, "9Qi"},
        {std::numeric_limits<std::int64_t>::min(), 1, 0, "-9.2Qi"},
        {1'500, 40, 30, "1.5000000000000000000000000000K"}, // at most 28 places
    };
    for (const auto& [value, max, min, text] : cases) {
        SCOPED_TRACE(::testing::Message() << value << " (" << max << ", " << min << ")");
        // The table includes the smallest int64, whose magnitude does not fit into int64, so a
        // formatter cannot just negate it to get the digits.
        EXPECT_EQ(CompactNumberFormatter::FormatCompact(value, max, min), text);
    }
    // This value is above the int64 range and would turn into -1 if it were converted to that
    // type. 18.446... rounds to 18.45.
    EXPECT_EQ(CompactNumberFormatter::FormatCompact(std::numeric_limits<std::uint64_t>::max(), 2, 0),
              "18.45Qi");
    // 12.345 is an exact half at two decimals and goes up to 12.35, then gets the German comma.
    EXPECT_EQ(CompactNumberFormatter::FormatCompact(std::uint64_t{12'345}, 2, 0, &GERMAN), "12,35K");
}

using CurrencyDisplayFormatterTest = model_test::KitchenTest;

TEST_F(CurrencyDisplayFormatterTest, CurrenciesAreCompactAndIngredientsAndDishesInFull) {
    // The overload without an item treats the amount as a currency.
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(999), "999");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(1'000), "1K");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(12'345), "12.35K");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(&Goo(), 25'000), "25,000");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(&Gold(), 25'000), "25K");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(&Gems(), 999), "999");
    // A null item, like the empty ItemUnion below, gets the full form; among the overloads with an
    // item, the compact form is for currencies.
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(nullptr, 25'000), "25,000");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(game::model::ItemUnion(Gold()), 25'000), "25K");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(game::model::Dish(&Stew(), 1), 25'000), "25,000");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(game::model::ItemUnion(), 25'000), "25,000");
}

TEST_F(CurrencyDisplayFormatterTest, SkillPricesFollowTheDevicesCultureAndAddTheCompactFormFromAMillion) {
    NumberCulture::SetCurrent(NumberCulture::Invariant()); // whatever the machine's locale
    // One below the threshold there is no compact part; at exactly 1'000'000 it appears.
    EXPECT_EQ(CurrencyDisplayFormatter::FormatSkillTreeNodePrice(999'999), "999,999");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatSkillTreeNodePrice(1'000'000), "1,000,000 (1M)");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatSkillTreeNodePrice(1'500'000), "1,500,000 (1.5M)");
    NumberCulture::SetCurrent(GERMAN); // the world's end sets it back
    // Both parts follow the culture: points group the full number and a comma marks the decimals
    // of the compact one.
    EXPECT_EQ(CurrencyDisplayFormatter::FormatSkillTreeNodePrice(1'500'000), "1.500.000 (1,5M)");
    EXPECT_EQ(CurrencyDisplayFormatter::FormatAmount(&Goo(), 25'000), "25,000"); // full values stay invariant
}

TEST(CombatNumberFormatter, DamageIsRoundedHalfAwayFromZeroThenCompact) {
    // Two roundings follow each other. 1'499.4 becomes 1'499 and then 1K, while 1'500 is a half at
    // the second step and becomes 2K.
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(999.5f), "1K");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(1'499.4f), "1K");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(1'500.f), "2K");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(0.4f), "0");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(-2.5f), "-3");
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so these inputs
    // need answers of their own: 0 for NaN, and 9Qi or -9Qi beyond the range.
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(1e30f), "9Qi");
    EXPECT_EQ(CombatNumberFormatter::FormatRounded(-std::numeric_limits<float>::infinity()), "-9Qi");
    EXPECT_EQ(CombatNumberFormatter::FormatWhole(999), "999");
}

// Fails the test if the formatter refuses the value. The invariant default keeps the expected
// texts independent of the current culture.
std::string Percent(const engine::TextValue& value,
                    const NumberCulture& culture = NumberCulture::Invariant()) {
    std::string text;
    EXPECT_TRUE(game::model::PercentageFormatter().TryFormat(value, culture, text));
    return text;
}

TEST(PercentageFormatter, AFractionShowsAsAPercentageWithAtMostTwoDecimals) {
    EXPECT_EQ(Percent(0.125f), "12.5%");
    EXPECT_EQ(Percent(1.f), "100%");
    EXPECT_EQ(Percent(0.1f), "10%"); // not 10.000000149
    EXPECT_EQ(Percent(1.0 / 3.0), "33.33%");
    // 12.3456 rounds to 12.35. In the next case 99.999 rounds to 100.00, whose zeros are dropped.
    EXPECT_EQ(Percent(0.123456), "12.35%");
    EXPECT_EQ(Percent(0.99999), "100%");
    EXPECT_EQ(Percent(-0.25f), "-25%");
    EXPECT_EQ(Percent(0.00001f), "0%");
    EXPECT_EQ(Percent(std::int32_t{2}), "200%");
    EXPECT_EQ(Percent(std::uint32_t{0}), "0%");
    EXPECT_EQ(Percent(0.125f, GERMAN), "12,5%");
    // The nearest float to 1e30 is about 1.000000015e30, yet only zeros follow the 1, so the extra
    // binary digits must not reach the text.
    EXPECT_EQ(Percent(1e30f), "100000000000000000000000000000000%");

    std::string text;
    // Texts and 64-bit integers are refused, although 32-bit integers are accepted above, and a
    // refusal writes nothing to the output.
    EXPECT_FALSE(game::model::PercentageFormatter().TryFormat(std::string("half"), GERMAN, text));
    EXPECT_FALSE(game::model::PercentageFormatter().TryFormat(std::int64_t{1}, GERMAN, text));
    EXPECT_TRUE(text.empty());
}

class PercentageFormatterTest : public testing_support::WorldTest {};

TEST_F(PercentageFormatterTest, TextsChooseItByEitherName) {
    engine::Localization& localization = engine::Localization::Current();
    // Has to run before Format, since it makes the formatter known to this localization under both
    // names.
    game::model::PercentageFormatter::Register(localization);
    NumberCulture::SetCurrent(GERMAN); // the device's; the world's end sets it back
    const std::vector<engine::TextVariable> variables{{"value", 0.125f}, {"name", std::string("Stew")}};
    // The name variable holds a text, which the formatter refuses; the text then appears as it is.
    EXPECT_EQ(localization.Format("{value:percentage} and {value:percent}, {name:percent}", variables),
              "12,5% and 12,5%, Stew");
}

} // namespace
