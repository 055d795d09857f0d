/*
 * Exercises the resource bank, an inventory of items, together with the helpers that add to it,
 * price against it and refer to it. The fixture's Listen records change events, so the tests can
 * compare what a write stored with what it announced. The later tests are about lifetime:
 * references to a bank that is destroyed, and a bank that is replaced by a loaded one, even in the
 * middle of its own event.
 */
#include <vector>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <game/model/inventory/player_inventory.h>

namespace {

using game::model::Dish;
using game::model::GameplayStatistics;
using game::model::InventorySlotHandle;
using game::model::ItemUnion;
using game::model::ResourceBank;
using game::model::StackedObject;
using game::model::UnsafeResourceBankRef;
namespace CollectResource = game::model::CollectResource;
namespace PlayerInventory = game::model::PlayerInventory;
namespace ResourceBankExtensions = game::model::ResourceBankExtensions;

class ResourceBankTest : public model_test::KitchenTest {
protected:
    void Listen(ResourceBank& bank) {
        // The lambda captures the address of changes, because a captured copy would collect the
        // events where the test cannot see them.
        bank.InventoryChanged().Add(owner, [list = &changes](const ItemUnion& item, std::uint64_t count) {
            list->emplace_back(item, count);
        });
    }

    engine::SceneObject& owner = Object("View");
    // An entry pairs the item with the count its event carried. That is the new total, not the
    // amount added: adding 2 and then 3 gives 2 and 5.
    std::vector<StackedObject<ItemUnion>> changes;
    GameplayStatistics statistics;
};

TEST_F(ResourceBankTest, AddingToTheBankRevealsTheResource) {
    ResourceBank bank;
    bank.Set(Bone(), 1);
    Listen(bank);
    // Adding nothing is refused and must leave no statistics entry, or the resource would count as
    // revealed.
    EXPECT_FALSE(PlayerInventory::TryAddAndReveal(bank, statistics, Goo(), 0));
    EXPECT_FALSE(statistics.ContainsKey(Goo().Id()));
    EXPECT_TRUE(PlayerInventory::TryAddAndReveal(bank, statistics, Goo(), 2));
    EXPECT_TRUE(PlayerInventory::TryAddAndReveal(bank, statistics, Goo(), 3));
    EXPECT_EQ(bank.Stacks().back(), StackedObject<ItemUnion>(Goo(), 5)); // appended at the end
    EXPECT_EQ(changes, (std::vector<StackedObject<ItemUnion>>{{Goo(), 2}, {Goo(), 5}}));
    EXPECT_EQ(statistics[Goo().Id()], 5u);

    EXPECT_TRUE(ResourceBankExtensions::CanAfford(bank, Goo(), 5));
    EXPECT_FALSE(ResourceBankExtensions::CanAfford(bank, Goo(), 6));
    // A price of 0 is affordable even though the bank holds no gold.
    EXPECT_TRUE(ResourceBankExtensions::CanAfford(bank, Gold(), 0));
    EXPECT_TRUE(ResourceBankExtensions::CanAfford(bank, {&Bone(), 1}));

    changes.clear();
    const std::vector<StackedObject<ItemUnion>> reward{{Gold(), 0}, {Dish(&Stew(), 1), 2}, {Goo(), 1}};
    // The stack of 0 gold is skipped without an event, and the goo joins the 5 already there to
    // make 6.
    ResourceBankExtensions::AddAll(bank, reward);
    EXPECT_EQ(changes, (std::vector<StackedObject<ItemUnion>>{{Dish(&Stew(), 1), 2}, {Goo(), 6}}));
}

TEST_F(ResourceBankTest, CollectingAnIngredientAddsTheStatWithoutGoingBelowNothing) {
    const struct {
        const game::model::Resource* resource;
        std::uint64_t amount;
        std::int32_t extraGooValue;
        std::uint64_t credited;
    } cases[] = {
        {&Goo(), 1, 2, 3},
        {&Gold(), 1, 2, 1}, // only ingredients gain it
        {&Goo(), 5, -2, 3},
        {&Goo(), 1, -2, 0}, // not 2^64 - 1
        {&Goo(), 1, std::numeric_limits<std::int32_t>::min(), 0},
        {&Goo(), 18446744073709551615ull, 1, 18446744073709551615ull},
    };
    for (const auto& [resource, amount, extra, credited] : cases) {
        SCOPED_TRACE(::testing::Message() << amount << " with " << extra);
        // The result is held at both ends: 1 - 2 gives 0, and 2^64 - 1 plus 1 stays at 2^64 - 1
        // instead of wrapping to 0. The smallest int32 has no positive counterpart in its own
        // type, so its size has to be worked out in a wider or unsigned one.
        EXPECT_EQ(CollectResource::CreditedAmount(*resource, amount, extra), credited);
    }
}

TEST_F(ResourceBankTest, ABankReferenceReadsAsNoneOnceItsInventoryIsGone) {
    UnsafeResourceBankRef reference;
    InventorySlotHandle slot;
    {
        // Lives only in this inner scope, while reference and slot outlive it.
        ResourceBank pot;
        reference = pot;
        slot = InventorySlotHandle(pot, ItemUnion(Goo()));
        EXPECT_EQ(reference.Bank(), &pot);
        EXPECT_TRUE(reference);
        EXPECT_TRUE(slot);
        // A slot needs an item as well as a live bank, so the empty item makes it false.
        EXPECT_FALSE(InventorySlotHandle(pot, ItemUnion()));
        // A bank without a list reads as none even while the object itself exists.
        ResourceBank none = ResourceBank::WithoutList();
        EXPECT_FALSE(UnsafeResourceBankRef(none));
    }
    // Both handles have to learn that the bank is gone without reading the destroyed object.
    EXPECT_EQ(reference.Bank(), nullptr);
    EXPECT_FALSE(reference);
    EXPECT_EQ(slot.Inventory(), nullptr);
    EXPECT_FALSE(slot);
    EXPECT_FALSE(UnsafeResourceBankRef());
}

TEST_F(ResourceBankTest, WritingNoneOfTheEmptyItemDropsOneUnresolvedStack) {
    // What the save does before each write to the stacks a read left unresolved.
    ResourceBank bank;
    // Assign keeps the list as given, with two stacks of the empty item; Set would have written
    // both counts to one stack. An item with a null definition equals ItemUnion() whatever its
    // second argument, as the check of position 1 shows.
    bank.Assign({{ItemUnion(), 3}, {Goo(), 1}, {ItemUnion(nullptr, 2), 4}});
    Listen(bank);
    // Only the first match goes: the 3 is removed, the goo moves up to position 0 and the 4 stays
    // behind. Clearing them all takes one such write for each stack.
    bank.Set(ItemUnion(), 0);
    EXPECT_EQ(bank.Count(), 2);
    EXPECT_EQ(bank.Stacks()[1], StackedObject<ItemUnion>(ItemUnion(), 4));
    EXPECT_EQ(changes, (std::vector<StackedObject<ItemUnion>>{{ItemUnion(), 0}}));
}

TEST_F(ResourceBankTest, ALoadReplacesTheBankInPlaceWithoutItsListeners) {
    ResourceBank bank;
    Listen(bank);
    const UnsafeResourceBankRef reference(bank);
    ResourceBank loaded;
    loaded.Set(Goo(), 4);
    bank = std::move(loaded);
    // The reference was taken before the assignment and must stay bound to the same bank object,
    // through which it now reads the loaded stacks.
    EXPECT_EQ(reference.Bank(), &bank);
    EXPECT_EQ((*reference.Bank())[Goo()], 4u);
    bank.Set(Goo(), 5);
    EXPECT_TRUE(changes.empty()); // views subscribe again after a load
}

TEST_F(ResourceBankTest, ALoadFromInsideTheBanksOwnEventIsSafe) {
    ResourceBank bank;
    ResourceBank loaded;
    loaded.Set(Goo(), 4);
    // This handler assigns over the bank while the bank's own Set is still raising the event. The
    // raise must therefore not depend on stacks or listeners that the assignment replaces.
    bank.InventoryChanged().Add(owner, [target = &bank, source = &loaded](const ItemUnion&, std::uint64_t) {
        *target = std::move(*source);
    });
    Listen(bank); // subscribed when the raise began, so it still hears this one
    // The gold is stored before the event, and the load inside the event then replaces the stacks.
    // Afterwards the goo is 4 and the gold is gone.
    bank.Set(Gold(), 1);
    EXPECT_EQ(changes, (std::vector<StackedObject<ItemUnion>>{{Gold(), 1}}));
    EXPECT_EQ(bank[Goo()], 4u);
    EXPECT_EQ(bank[Gold()], 0u);
    // The load dropped both handlers, so this write is not recorded, and the first handler does
    // not move from loaded a second time.
    bank.Set(Goo(), 5);
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
