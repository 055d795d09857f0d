/*
 * Binds rows of slots to the bank and compares them, in display order, with strings of an item's
 * name and count. The row templates differ in what they show at zero: one keeps gold and the
 * currencies already met, the others drop empty stacks. The tests step no frames themselves, so a
 * row has to follow a bank change, a filter or a purchase event right away.
 */
#include "bank_fixture.h"

#include <game/model/progression/purchase_skill.h>

namespace {

using bank_test::Strings;
using game::model::BiomeId;

class ResourceBankViewerTest : public bank_test::BankTest {};

TEST_F(ResourceBankViewerTest, ResourceBankViewer_GoldShowsAtZeroUnlessOnlyCollectedOnesShow) {
    game::ui::ResourceBankViewer& all = Row("currencies");
    game::ui::ResourceBankViewer& collected = Row("collected");
    all.SetView(Bank());
    collected.SetView(Bank());
    EXPECT_EQ(Shown(all), (Strings{"gold 0"}));
    EXPECT_EQ(Shown(collected), Strings{});

    Give("gold", 1234567);
    EXPECT_EQ(Shown(collected), (Strings{"gold 1,234,567"}));
}

TEST_F(ResourceBankViewerTest, ResourceBankViewer_ACurrencyOnceMetStaysAtZeroUntilTheNextBinding) {
    game::ui::ResourceBankViewer& row = Row("currencies");
    row.SetView(Bank());
    Give("beet", 2);
    EXPECT_EQ(Shown(row), (Strings{"gold 0", "beet 2"}));

    // Marks arrive after the beet but show before it: in this row currencies precede ingredients.
    Give("marks", 3);
    EXPECT_EQ(Shown(row), (Strings{"gold 0", "marks 3", "beet 2"}));
    Give("marks", 0); // spent
    EXPECT_EQ(Shown(row), (Strings{"gold 0", "marks 0", "beet 2"}));

    // Binding again forgets which currencies were met during the last one, so the empty marks slot
    // goes.
    row.SetView(Bank());
    EXPECT_EQ(Shown(row), (Strings{"gold 0", "beet 2"}));

    // Once the statistics record it as gathered, a binding shows it from the start.
    ASSERT_TRUE(game::model::PlayerInventory::TryAddAndReveal(Resource("marks"), 1));
    // Emptied before the binding, so the slot can only come from the record and not from an amount
    // held.
    Give("marks", 0);
    row.SetView(Bank());
    EXPECT_EQ(Shown(row), (Strings{"gold 0", "marks 0", "beet 2"}));
}

// One filter and the ingredients it should leave, in display order. Gold is not listed because the
// filter and its cap do not touch it.
struct BiomeFilter {
    BiomeId biome;
    std::int32_t max;
    Strings ingredients;
};

class ResourceBankViewerBiomes : public ResourceBankViewerTest,
                                 public ::testing::WithParamInterface<BiomeFilter> {};

TEST_P(ResourceBankViewerBiomes, ResourceBankViewer_NarrowsIngredientsToOneBiomeAndCapsThem) {
    const BiomeFilter& c = GetParam();
    for (const char* name : {"beet", "moss", "kale", "leek", "okra", "yam"})
        Give(name, 1);
    game::ui::ResourceBankViewer& row = Row("currencies");
    row.SetView(Bank());
    // Set after the binding, so it has to narrow a row that is already filled.
    row.SetIngredientBiomeFilter(c.biome, c.max);
    Strings expected{"gold 0"};
    for (const std::string& name : c.ingredients)
        expected.push_back(name + " 1");
    EXPECT_EQ(Shown(row), expected);
}

// A cap of 0 still shows one ingredient. Biome1 shows just moss under a cap of 4, so the cap is a
// limit and not a quota. None and a value outside the named biomes lift both filter and cap: all
// six show despite the 2.
INSTANTIATE_TEST_SUITE_P(
    Filters, ResourceBankViewerBiomes,
    ::testing::Values(BiomeFilter{BiomeId::Biome2, 3, {"beet", "kale", "leek"}},
                      BiomeFilter{BiomeId::Biome2, 0, {"beet"}}, BiomeFilter{BiomeId::Biome1, 4, {"moss"}},
                      BiomeFilter{BiomeId::None, 2, {"beet", "moss", "kale", "leek", "okra", "yam"}},
                      BiomeFilter{
                          static_cast<BiomeId>(7), 2, {"beet", "moss", "kale", "leek", "okra", "yam"}}));

// Here gold has no exemption at zero, and moss stays ahead of marks, so currencies are not moved
// to the front.
TEST_F(ResourceBankViewerTest, ResourceBankViewer_WithoutAFilterShowsEveryStackThatIsNotEmpty) {
    Give("moss", 4);
    Give("gold", 0);
    Give("marks", 2);
    game::ui::ResourceBankViewer& row = Row("row");
    row.SetView(Bank());
    EXPECT_EQ(Shown(row), (Strings{"moss 4", "marks 2"}));
    Give("moss", 0);
    EXPECT_EQ(Shown(row), (Strings{"marks 2"}));
}

TEST_F(ResourceBankViewerTest, ResourceBankViewer_APurchaseLabelsTheSpentCurrencyOnlyWhileShown) {
    game::ui::ResourceBankViewer& row = Row("currencies");
    row.SetView(Bank());
    Give("gold", 1500);
    const game::model::PurchaseSkill::Event purchase({}, 0, 1, &Resource("gold"), 1500);
    // Just the event is raised and the bank keeps its 1,500, so the label's amount comes from the
    // event's price and not from a change in the count.
    game::model::PurchaseSkill::OnSkillPurchased.Raise(purchase);
    const game::ui::InventorySlotViewer& gold = *row.Slots().AsSpan()[0];
    ASSERT_EQ(gold.SpendFeedbackCount(), 1);
    EXPECT_EQ(gold.SpendFeedbackLabels()[0]->ShownText(), "-1,500");

    // The slot reference is used again below, so hiding the row must not destroy its slots.
    row.Object().SetActive(false);
    game::model::PurchaseSkill::OnSkillPurchased.Raise(purchase);
    EXPECT_EQ(gold.SpendFeedbackCount(), 0) << "hiding dropped the label, and no new one came";
}

} // namespace
