/*
 * Tests the rules that pick, from the carried items, the dish to season next and the dish to
 * report as lacking its spice. They are given just the spice stacks and the carried list, so no
 * station or cook is spawned. Every test starts with one pepper and no salt; an empty Dish stands
 * for no choice.
 */
#include <vector>

#include "seasoner_fixture.h"

#include <game/kitchen/interaction/interaction_binder_extensions.h>
#include <game/model/inventory/inventory.h>

namespace {

namespace Rules = game::kitchen::InteractionBinderExtensions;
using game::model::Dish;
using game::model::ItemUnion;

class SeasoningChoiceTest : public seasoner_test::SeasonerTest {
protected:
    SeasoningChoiceTest() { spices.Set(ItemUnion(Pepper()), 1); }

    Dish Best(const std::vector<ItemUnion>& carried) const {
        return Rules::FindOptimalDish(spices.Stacks(), &carried);
    }
    Dish Missing(const std::vector<ItemUnion>& carried) const {
        return Rules::FindFirstSeasonableDishMissingSpice(spices.Stacks(), &carried);
    }

    game::model::ResourceBank spices;
};

TEST_F(SeasoningChoiceTest, TheMostValuableAvailableDishWinsTiesGoToTheHigherLevel) {
    // Soup and stew are worth 10 (levels 1 and 2), peppered; the roast is worth 12 but salted.
    const std::vector<ItemUnion> carried{Dish(&Soup(), 0), Dish(&Stew(), 0), Dish(&Roast(), 0)};
    EXPECT_EQ(Best(carried), Dish(&Stew(), 0));
    // Not the first in carrying order, whatever the name says: the soup comes before the stew and
    // has its pepper too.
    EXPECT_EQ(Rules::FindFirstSeasonableDishWithSpice(spices.Stacks(), &carried), Dish(&Stew(), 0));
    EXPECT_EQ(Missing(carried), Dish(&Roast(), 0));
}

TEST_F(SeasoningChoiceTest, OnlyPlainDishesWithASpiceCount) {
    struct Case {
        const char* what;
        std::vector<ItemUnion> carried;
        Dish best;
        Dish missing;
    };
    // In the second case the roast is already seasoned, the bread needs no spice and the salt is
    // not a dish, so nothing is left to choose or to report.
    const Case cases[] = {
        {"seasoned dishes are never chosen",
         {Dish(&Stew(), 1), Dish(&Roast(), 2), Dish(&Soup(), 0)},
         Dish(&Soup(), 0),
         Dish()},
        {"nor reported missing", {Dish(&Roast(), 1), Dish(&Bread(), 0), ItemUnion(Salt())}, Dish(), Dish()},
        {"two alike: the first", {Dish(&Soup(), 0), Dish(&Soup(), 0)}, Dish(&Soup(), 0), Dish()},
        {"nothing carried", {}, Dish(), Dish()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Best(c.carried), c.best) << c.what;
        EXPECT_EQ(Missing(c.carried), c.missing) << c.what;
    }
    // A null list counts as carrying nothing and gives the empty dish, which tests as false.
    EXPECT_FALSE(Rules::FindOptimalDish(spices.Stacks(), nullptr));
    EXPECT_FALSE(Rules::FindFirstSeasonableDishMissingSpice(spices.Stacks(), nullptr));
}

TEST_F(SeasoningChoiceTest, ASpiceCountedAtZeroIsMissing) {
    spices.Set(ItemUnion(Pepper()), 0);
    const std::vector<ItemUnion> carried{Dish(&Soup(), 0)};
    EXPECT_FALSE(Best(carried));
    EXPECT_EQ(Missing(carried), Dish(&Soup(), 0));
}

} // namespace
