// The kitchen's rows that follow the pot's recipe: the pot's ingredient slots with plus signs
// between them, and the bank row across the top narrowed to the recipe's biome.
#include "bank_fixture.h"

#include <game/ui/inventory/cooker_inventory_slot_viewer.h>
#include <game/ui/inventory/resource_bank_viewer.h>

namespace {

using bank_test::Strings;

class KitchenRowsTest : public bank_test::KitchenTest {
protected:
    /// The pot's row as it reads, left to right: each active slot's item and count, "+" for a plus.
    Strings Ingredients() const {
        const engine::SceneObject& row = *kitchen->FindChild("Ingredients");
        Strings shown;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            const engine::SceneObject& child = row.Child(i);
            if (!child.ActiveSelf()) continue;
            const auto* slot = child.GetComponent<game::ui::CookerInventorySlotViewer>();
            shown.push_back(slot ? NameOf(slot->View().item) + " " +
                                       child.FindChild("Count")->GetComponent<engine::Text>()->ShownText()
                                 : "+");
        }
        return shown;
    }
    void Choose(const char* recipe) {
        pot->SetRecipe(&Recipe(recipe));
        Frames(2);
    }
};

TEST_F(KitchenRowsTest, CookerInventoryViewer_PutsAPlusBetweenTheRecipesSlotsAndNoneAfterTheLast) {
    MakeKitchen();
    InPot("kale", 1);
    EXPECT_EQ(Ingredients(), (Strings{"beet 0/5", "+", "kale 1", "+", "leek 0/1"}));

    Choose("broth"); // the broth takes no kale: it goes back to the bank
    EXPECT_EQ(Ingredients(), (Strings{"moss 0/2"}));

    Choose("salad"); // the pooled slots come back in their places
    EXPECT_EQ(Ingredients(), (Strings{"beet 0/5", "+", "kale 0/1", "+", "leek 0/1"}));
    InPot("kale", 1);
    EXPECT_EQ(Ingredients(), (Strings{"beet 0/5", "+", "kale 1", "+", "leek 0/1"}));
}

TEST_F(KitchenRowsTest, ViewPlayerInventory_FollowsTheBooksRecipeAndClearsTheFilterForNoBiome) {
    for (const char* name : {"beet", "moss", "kale", "leek", "okra", "yam"})
        Give(name, 1);
    MakeKitchen();
    const game::ui::ResourceBankViewer& bank =
        *kitchen->FindChild("Bank")->GetComponent<game::ui::ResourceBankViewer>();
    // The salad is the second biome's: two of its ingredients at most.
    EXPECT_EQ(Shown(bank), (Strings{"gold 0", "beet 1", "kale 1"}));

    Choose("broth");
    EXPECT_EQ(Shown(bank), (Strings{"gold 0", "moss 1"}));
    Choose("gruel"); // of no biome: every ingredient, no cap
    EXPECT_EQ(Shown(bank), (Strings{"gold 0", "beet 1", "moss 1", "kale 1", "leek 1", "okra 1", "yam 1"}));
    Choose("salad");
    EXPECT_EQ(Shown(bank), (Strings{"gold 0", "beet 1", "kale 1"}));
}

} // namespace
