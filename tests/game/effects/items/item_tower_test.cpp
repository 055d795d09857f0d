/*
 * Checks the tower as a container of pooled visuals: the slots and sorting orders it hands out,
 * removal and reinsertion, visuals that leave without being removed, and matching a list of items.
 * Each test starts with an empty tower and one pool, changes the tower through its own methods or
 * the extensions, and reads it back bottom first. No frame is run, so the positions and orders
 * seen are those set by the calls themselves.
 */
#include <vector>

#include "items_fixture.h"

#include <game/effects/towers/item_tower_extensions.h>

namespace {

using engine::Ref;
using game::effects::Item;
using game::effects::ItemTower;
using game::effects::DishesVisualsPoolExtensions::Get;
using game::model::ItemUnion;
namespace ItemTowerExtensions = game::effects::ItemTowerExtensions;

class ItemTowerTest : public items_test::ItemsTest {
protected:
    /// The visuals bottom first.
    static std::vector<Item*> Visuals(ItemTower& tower) {
        std::vector<Item*> visuals;
        for (const ItemTower::Entry& entry : tower)
            visuals.push_back(&entry.item.Get());
        return visuals;
    }
    // Runs in the same bottom-first sequence as Visuals, so an index means the same visual in both
    // lists.
    static std::vector<std::int32_t> Orders(ItemTower& tower) {
        std::vector<std::int32_t> orders;
        for (Item* visual : Visuals(tower))
            orders.push_back(Order(*visual));
        return orders;
    }

    // Spawned once for each test and kept, because another call to Pool() or Tower() would
    // instantiate a further copy.
    game::effects::ItemsVisualsPool& pool = Pool();
    ItemTower& tower = Tower();
};

TEST_F(ItemTowerTest, ItemTower_StacksVisualsInRisingSlotsAndOrders) {
    for (int i = 0; i < 3; ++i)
        tower.Add(Get(pool), -1);
    ASSERT_EQ(tower.Count(), 3);
    EXPECT_EQ(Orders(tower), (std::vector<std::int32_t>{10, 11, 12}));
    for (int i = 0; i < 3; ++i) {
        const Item& visual = *Visuals(tower)[static_cast<std::size_t>(i)];
        EXPECT_EQ(visual.Object().Parent(), &tower.Parent());
        // 0.6 visual-units apart at the template's scale of 0.5.
        EXPECT_FLOAT_EQ(visual.Transform().LocalPosition().y, 0.3f * static_cast<float>(i));
        EXPECT_EQ(visual.Renderer().GetSortingLayer().Name(), "Default");
    }
    EXPECT_FLOAT_EQ(tower[0].spacing, 0.f);
    EXPECT_FLOAT_EQ(tower[1].spacing, 0.6f);

    // A visual put under the others sits on the base with the bottom order; the others keep theirs.
    Item& under = Get(pool);
    // Index 0 inserts and does not replace: the count goes from 3 to 4.
    tower.Add(under, 0);
    EXPECT_EQ(Visuals(tower)[0], &under);
    // Two visuals now share order 10, since inserting does not renumber those above.
    EXPECT_EQ(Orders(tower), (std::vector<std::int32_t>{10, 10, 11, 12}));
    EXPECT_FLOAT_EQ(under.Transform().LocalPosition().y, 0.f);

    // On top of an order of 14 comes 15, whatever the bottom order is.
    Visuals(tower).back()->Renderer().SetSortingOrder(14);
    // The new order is the top visual's current one plus 1. Counting from the bottom would give 10
    // + 4 = 14 instead.
    tower.Add(Get(pool), -1);
    EXPECT_EQ(Orders(tower).back(), 15);
}

TEST_F(ItemTowerTest, ItemTower_TakingOutAndPuttingBackAtAnIndexRestoresTheOrder) {
    for (int i = 0; i < 4; ++i)
        tower.Add(Get(pool), -1);
    // Four visuals give 10, 11, 12, 13. Taking out index 2 leaves 10, 11, 13, and putting it back
    // there must yield 12 again.
    const std::vector<std::int32_t> built = Orders(tower);
    Ref<Item> taken;
    ASSERT_TRUE(tower.Remove(2, taken));
    EXPECT_EQ(tower.Count(), 3);
    EXPECT_TRUE(taken->IsActive()) << "removing never releases";
    tower.Add(*taken, 2);
    EXPECT_EQ(Orders(tower), built);

    // Starts out alive, so the check below proves that a failed removal clears the reference and
    // does not leave the old visual in it.
    Ref<Item> none = taken;
    // The tower holds four again, so the valid indices are 0 to 3 and 4 is the first one past the
    // end.
    EXPECT_FALSE(tower.Remove(4, none));
    EXPECT_FALSE(none.IsAlive());
    EXPECT_FALSE(tower.Remove(-1, none));
    Ref<Item> bottom;
    // The extension takes no index and removes the bottom visual.
    ASSERT_TRUE(ItemTowerExtensions::Remove(tower, bottom));
    EXPECT_EQ(Order(*bottom), 10) << "first in, first out";
}

TEST_F(ItemTowerTest, ItemTower_ForgetsVisualsReleasedOrTakenElsewhereBehindItsBack) {
    Item& released = Get(pool);
    Item& moved = Get(pool);
    Item& destroyed = Get(pool);
    Item& kept = Get(pool);
    for (Item* visual : {&released, &moved, &destroyed, &kept})
        tower.Add(*visual, -1);
    ItemTower& other = Tower("bare_tower");

    // Three ways to leave without a call to Remove on this tower: back to the pool, into another
    // tower, and destroyed.
    released.Release();
    other.Add(moved, -1);
    engine::Destroy(destroyed.Object());
    // The stale entries are still stored here; the walk on the next line passes over them and
    // yields just the one that still belongs.
    EXPECT_EQ(tower.RawEntries().size(), 4u);
    EXPECT_EQ(Visuals(tower), (std::vector<Item*>{&kept}));

    // Clearing gives back only what is still the tower's own: the visual that went elsewhere stays.
    tower.Clear();
    EXPECT_EQ(tower.Count(), 0);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_TRUE(moved.IsActive());
    EXPECT_EQ(other.Count(), 1);
}

TEST_F(ItemTowerTest, ItemTowerExtensions_MatchInventoryShowsExactlyTheItemsInOrder) {
    const std::vector<ItemUnion> three{Soup(0), Soup(2), Tomato(1)};
    ItemTowerExtensions::MatchInventory(tower, three);
    const std::vector<Item*> shown = Visuals(tower);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(Orders(tower), (std::vector<std::int32_t>{10, 11, 12}));
    // The middle item is the soup of tier 2, which turns the rainbow keyword on; tier 1 below has
    // it off.
    EXPECT_TRUE(shown[1]->Renderer().MaterialInstance().IsKeywordEnabled(Item::RAINBOW_KEYWORD));
    EXPECT_EQ(shown[2]->Renderer().GetSprite(), Tomato().Icon());

    ItemTowerExtensions::MatchInventory(tower, three);
    // Pointers are compared, so releasing the visuals and fetching equal ones would not be enough
    // unless the pool gave back the same objects in the same order.
    EXPECT_EQ(Visuals(tower), shown) << "the same items keep the same visuals";
    EXPECT_EQ(Orders(tower), (std::vector<std::int32_t>{10, 11, 12}));

    // A shorter list keeps the bottom visual, shows the new item on it and releases the two left
    // over.
    ItemTowerExtensions::MatchInventory(tower, std::vector<ItemUnion>{Soup(1)});
    EXPECT_EQ(Visuals(tower), (std::vector<Item*>{shown[0]}));
    EXPECT_FALSE(shown[1]->IsActive());
    EXPECT_FALSE(shown[2]->IsActive());
    EXPECT_FALSE(shown[0]->Renderer().MaterialInstance().IsKeywordEnabled(Item::RAINBOW_KEYWORD));

    ItemTowerExtensions::MatchInventory(tower, std::vector<ItemUnion>{});
    EXPECT_EQ(tower.Count(), 0);
    EXPECT_FALSE(shown[0]->IsActive());
}

TEST_F(ItemTowerTest, ItemTowerExtensions_SetPastTheEndOrBelowZeroAddsOnTop) {
    // On an empty tower even index 0 is past the end, so this adds the first visual.
    ItemTowerExtensions::Set(tower, Soup(0), 0);
    ItemTowerExtensions::Set(tower, Soup(0), 5);
    ItemTowerExtensions::Set(tower, Tomato(), -3);
    EXPECT_EQ(tower.Count(), 3);
    // Index 0 is in range now: the bottom item changes from soup to tomato and the count stays at
    // 3.
    ItemTowerExtensions::Set(tower, Tomato(), 0);
    EXPECT_EQ(tower.Count(), 3);
    EXPECT_EQ(tower[0].item->Renderer().GetSprite(), Tomato().Icon());
}

} // namespace
