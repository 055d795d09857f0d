// The tooltip's texts: the level in the title, the description's value and the
// stat before and after one more level.
#include <string>

#include <support/world_fixture.h>

#include <game/model/stats/stats.h>
#include <game/ui/tooltip/tooltip_content.h>

namespace {

namespace Content = game::ui::TooltipContent;
using game::model::Skill;
using game::model::Stats;

// Builds a skill whose level adds amount to the float stat at path. The size of costPerLevel is
// the number of levels, here five; the display flags keep their defaults until a test sets them.
Skill FloatSkill(const char* path, float amount) {
    Skill skill;
    skill.stat.statType = game::model::StatType(path);
    skill.stat.SetStatFloat(amount);
    skill.costPerLevel.resize(5);
    return skill;
}

Skill IntSkill(const char* path, std::int32_t amount) {
    Skill skill;
    skill.stat.statType = game::model::StatType(path);
    skill.stat.statInt = amount;
    skill.costPerLevel.resize(5);
    return skill;
}

// AppendComparison adds to the string it is given, so starting from an empty one returns just its
// own text, and "" means it appended nothing.
std::string Comparison(const Skill& skill, const Stats& current, const Stats& base, bool percent,
                       bool atMax = false) {
    std::string out;
    Content::AppendComparison(out, skill, current, base, percent, atMax);
    return out;
}

TEST(TooltipContent, Comparison_ShowsEachStatKindAsItsFlagsAsk) {
    Stats base;
    base.player.pickupRange = 1.f;
    base.player.movementSpeed = 5.f;
    base.player.health = 4;
    // Copying base first keeps every stat not changed below equal to its base, so only these three
    // show a gain.
    Stats current = base;
    current.player.pickupRange = 1.2f;
    current.player.movementSpeed = 5.5f;
    current.player.health = 6;

    // This flag shows the stat as a share of its base instead of the gain: 1.2 / 1 is 120%, and
    // 1.3 / 1 after the level is 130%.
    Skill realPercent = FloatSkill("player.pickupRange", 0.1f);
    realPercent.showRealBasePercentageValueComparison = true;
    // Health is 6 over a base of 4, a gain of 2 / 4 = 50%; two more make it 8, a gain of 4 / 4 =
    // 100%.
    Skill asPercent = IntSkill("player.health", 2);
    asPercent.showStatValueComparisonAsPercentage = true;
    // Run with percent false below, so the flag alone has to turn the float into a gain.
    Skill floatAsPercent = FloatSkill("player.pickupRange", 0.1f);
    floatAsPercent.showStatValueComparisonAsPercentage = true;

    struct Case {
        const char* what;
        Skill skill;
        bool percent;
        const char* shown;
    };
    for (const Case& c : {
             // The gain is (1.2 - 1) / 1 = 20% now and (1.3 - 1) / 1 = 30% after the level.
             // Movement speed ignores percent and prints 5.5 + 0.25 as a value.
             Case{"gain over the base", FloatSkill("player.pickupRange", 0.1f), true, "20% -> 30%"},
             Case{"real percentages", realPercent, true, "120% -> 130%"},
             Case{"movement speed as its value", FloatSkill("player.movementSpeed", 0.25f), true,
                  "5.5 -> 5.75"},
             Case{"plain float", FloatSkill("player.pickupRange", 0.05f), false, "1.2 -> 1.25"},
             Case{"float as a gain without %", floatAsPercent, false, "20% -> 30%"},
             Case{"plain integer", IntSkill("player.health", 1), false, "6 -> 7"},
             Case{"integer as a gain", asPercent, false, "50% -> 100%"},
             Case{"a level that changes nothing", FloatSkill("player.pickupRange", 0.f), true, ""},
             Case{"a negative gain", FloatSkill("player.movementSpeed", -1.f), false, "5.5 -> 4.5"},
         }) {
        EXPECT_EQ(Comparison(c.skill, current, base, c.percent), c.shown) << c.what;
    }
    EXPECT_EQ(Comparison(FloatSkill("player.pickupRange", 0.1f), current, base, true, true), "20%")
        << "no arrow at the last level";
}

TEST(TooltipContent, Comparison_GainsOverAZeroBaseShowTheValueAndNeverGoBelowZero) {
    Stats base;
    base.player.pickupRange = 0.f;
    base.player.movementSpeed = 2.f;
    Stats current;
    current.player.pickupRange = 0.f;
    current.player.movementSpeed = 1.f; // below its base
    // A base of zero cannot be divided by, so the value itself is read as the percentage: 0 + 0.25
    // gives 25%.
    EXPECT_EQ(Comparison(FloatSkill("player.pickupRange", 0.25f), current, base, true), "0% -> 25%");
    Skill slower = FloatSkill("player.movementSpeed", 0.5f);
    slower.showStatValueComparisonAsPercentage = true;
    // Unclamped, the gains would be (1 - 2) / 2 = -50% and (1.5 - 2) / 2 = -25%; both are held at
    // 0%.
    EXPECT_EQ(Comparison(slower, current, base, false), "0% -> 0%");
}

TEST(TooltipContent, DescriptionValue_IsTheChangeAsAShareOfTheBase) {
    Stats base;
    base.player.pickupRange = 2.f;
    base.player.health = 4;
    Skill real = FloatSkill("player.pickupRange", 0.3f);
    real.showRealBasePercentageValueComparison = true;

    // The change of 0.3 over a base of 2 gives 0.15. With the real-percentage flag, or with no
    // base stats, the float comes back undivided.
    EXPECT_FLOAT_EQ(*Content::DescriptionValue(FloatSkill("player.pickupRange", 0.3f), &base), 0.15f);
    EXPECT_FLOAT_EQ(*Content::DescriptionValue(real, &base), 0.3f);
    EXPECT_FLOAT_EQ(*Content::DescriptionValue(FloatSkill("player.pickupRange", 0.3f), nullptr), 0.3f);
    EXPECT_FLOAT_EQ(*Content::DescriptionValue(IntSkill("player.health", 1), &base), 0.25f);
    // An integer has no such fallback: without base stats the result is empty, so callers must
    // test it before dereferencing.
    EXPECT_FALSE(Content::DescriptionValue(IntSkill("player.health", 1), nullptr)) << "no stat manager";
    // A third of a level rounds to the nearest half percent.
    EXPECT_FLOAT_EQ(Content::RoundSkillPercentageValue(1.f / 3.f), 0.335f);
}

TEST(TooltipContent, HidesComparison_ForUnlocksAndSkillsThatAskForIt) {
    Skill hidden = IntSkill("player.health", 1);
    hidden.hideStatValueComparisonInTooltip = true;
    EXPECT_TRUE(Content::HidesComparison(hidden));
    // No hide flag is set here; the unlock stat alone hides the comparison.
    EXPECT_TRUE(Content::HidesComparison(IntSkill("weapon.rollingPinUnlocked", 1)));
    EXPECT_FALSE(Content::HidesComparison(IntSkill("player.health", 1)));
}

class TooltipTitleTest : public testing_support::WorldTest {};

TEST_F(TooltipTitleTest, Title_ShowsTheLevelOnlyForSkillsOfSeveralLevels) {
    Skill five = IntSkill("player.health", 1);
    const std::string title = Content::Title(five, 2);
    // The suffix is six characters long. A shorter title would wrap the unsigned subtraction and
    // make substr throw.
    EXPECT_EQ(title.substr(title.size() - 6), " (2/5)");
    Skill one = five;
    // With a single cost entry the title is the bare name, without brackets.
    one.costPerLevel.resize(1);
    EXPECT_EQ(Content::Title(one, 0), one.name.Resolve());
}

} // namespace
