#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <game/model/inventory/inventory_management.h>

namespace {

using game::model::Inventory;
using game::model::StackedObject;
using Stack = StackedObject<std::string>;
namespace InventoryManagement = game::model::InventoryManagement;

using Change = std::pair<std::string, std::uint64_t>;

class InventoryTest : public testing_support::WorldTest {
protected:
    /// Records every change event of the inventory into `changes`.
    void Listen(Inventory<std::string>& inventory, std::vector<Change>& into) {
        inventory.InventoryChanged().Add(owner, [list = &into](const std::string& item, std::uint64_t count) {
            list->emplace_back(item, count);
        });
    }

    static std::vector<Stack> StacksOf(const Inventory<std::string>& inventory) {
        return {inventory.Stacks().begin(), inventory.Stacks().end()};
    }

    engine::SceneObject& owner = Object("Listener");
    std::vector<Change> changes;
};

TEST_F(InventoryTest, AddsMergeIntoOneStackAndEveryWriteRaisesTheNewCount) {
    Inventory<std::string> inventory;
    Listen(inventory, changes);
    EXPECT_TRUE(InventoryManagement::TryAdd(inventory, "goo", 3));
    EXPECT_TRUE(InventoryManagement::TryAdd(inventory, "gold", 1));
    EXPECT_TRUE(InventoryManagement::TryAdd(inventory, "goo", 4));
    EXPECT_FALSE(InventoryManagement::TryAdd(inventory, "goo", 0));
    inventory.Set("salt", 0); // absent and 0: nothing at all
    inventory.Set("gold", 1); // unchanged, and still an event
    EXPECT_EQ(StacksOf(inventory), (std::vector<Stack>{{"goo", 7}, {"gold", 1}}));
    EXPECT_EQ(changes, (std::vector<Change>{{"goo", 3}, {"gold", 1}, {"goo", 7}, {"gold", 1}}));
    EXPECT_EQ(inventory["goo"], 7u);
    EXPECT_EQ(inventory["salt"], 0u);
    EXPECT_EQ(inventory.CountAt(1), 1u);
    EXPECT_EQ(inventory.CountAt(-1), 0u);
    EXPECT_EQ(inventory.CountAt(2), 0u);

    // Counts wrap: a wrap to exactly 0 removes the stack.
    EXPECT_TRUE(InventoryManagement::TryAdd(inventory, "goo", 0xffff'ffff'ffff'fff9ull));
    EXPECT_EQ(StacksOf(inventory), (std::vector<Stack>{{"gold", 1}}));
    EXPECT_EQ(changes.back(), Change("goo", 0));
}

TEST_F(InventoryTest, TakesAreAllOrNothing) {
    Inventory<std::string> inventory;
    inventory.Set("goo", 5);
    inventory.Set("gold", 2);
    Listen(inventory, changes);
    Stack taken;

    EXPECT_FALSE(InventoryManagement::TryTake(inventory, "goo", 6, taken));
    EXPECT_EQ(taken, Stack("goo", 0));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(InventoryManagement::TryTake(inventory, "salt", 0, taken)); // nothing of nothing
    EXPECT_EQ(taken, Stack("salt", 0));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(InventoryManagement::TryTake(inventory, "gold", 0, taken)); // one event, count unchanged
    EXPECT_EQ(changes, (std::vector<Change>{{"gold", 2}}));

    EXPECT_TRUE(InventoryManagement::TryTake(inventory, 0, 5, taken)); // by position: all the goo
    EXPECT_EQ(taken, Stack("goo", 5));
    EXPECT_EQ(changes.back(), Change("goo", 0));
    EXPECT_EQ(StacksOf(inventory), (std::vector<Stack>{{"gold", 2}})); // the next stack moved up

    EXPECT_FALSE(InventoryManagement::TryTake(inventory, 7, 1, taken));
    EXPECT_EQ(taken, Stack());
    EXPECT_FALSE(InventoryManagement::TryRemove(inventory, -1, 0));
}

TEST_F(InventoryTest, StoredStacksAreTakenAsTheyAreAndPredicatesUseTheFirstMatch) {
    Inventory<std::string> inventory;
    inventory.Assign({{"goo", 0}, {"salt", 2}, {"salt", 9}});
    EXPECT_FALSE(InventoryManagement::Contains(inventory.Stacks(), std::string("goo")));
    EXPECT_EQ(InventoryManagement::FindExisting(inventory.Stacks(), std::string("goo")), 0);
    EXPECT_EQ(InventoryManagement::TryGetExisting(inventory.Stacks(), std::string("salt"))->stacks, 2u);
    EXPECT_EQ(InventoryManagement::Total(inventory), 11u);
    EXPECT_EQ(InventoryManagement::Total(inventory, [](const Stack& s) { return s.obj.size(); }), 11u);

    const auto isSalt = [](const Stack& stack) { return stack.obj == "salt"; };
    EXPECT_FALSE(InventoryManagement::TryRemove(inventory, isSalt, 3)); // only the first salt counts
    EXPECT_TRUE(InventoryManagement::TryRemove(inventory, isSalt, 2));
    EXPECT_EQ(StacksOf(inventory), (std::vector<Stack>{{"goo", 0}, {"salt", 9}}));
    EXPECT_EQ(InventoryManagement::FindExisting(inventory.Stacks(), isSalt), 1);
}

TEST_F(InventoryTest, ACloneIsIndependentWhileAShareWritesTheSameStacks) {
    Inventory<std::string> bank;
    bank.Set("goo", 4);
    Listen(bank, changes);

    // Planning on a copy must not drain the bank, nor tell the bank's listeners.
    Inventory<std::string> plan = bank.Clone();
    EXPECT_TRUE(InventoryManagement::TryRemove(plan, 0, 4));
    plan.Set("gold", 1);
    EXPECT_EQ(bank["goo"], 4u);
    EXPECT_EQ(bank.Count(), 1);
    EXPECT_TRUE(changes.empty());

    Inventory<std::string> shared = bank.Share();
    shared.Set("goo", 1);
    EXPECT_EQ(bank["goo"], 1u);
    EXPECT_TRUE(changes.empty()); // the share carries no listeners of its own
    bank.Set("goo", 2);
    EXPECT_EQ(shared["goo"], 2u);
    EXPECT_EQ(changes, (std::vector<Change>{{"goo", 2}}));

    // Moving a clone over an inventory replaces its stacks and drops its listeners.
    bank = plan.Clone();
    bank.Set("salt", 1);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(shared["goo"], 2u);
}

// Which copy is meant is always said: an implicit copy of the bank would be a
// clone that the caller takes for the bank.
static_assert(!std::is_copy_constructible_v<Inventory<std::string>>);
static_assert(!std::is_copy_assignable_v<Inventory<std::string>>);
static_assert(std::is_nothrow_move_constructible_v<Inventory<std::string>>);

// Writing through a stack's own item: the stack is gone before the event is
// raised, and with it the item (names longer than a short string's buffer, so
// that reading a freed one is caught).
TEST_F(InventoryTest, WritesNamingAStacksOwnItemReportThatItem) {
    const std::string goo = "goo from the deepest sewer of all";
    const std::string gold = "gold from the hoard of the last boss";
    Inventory<std::string> inventory;
    inventory.Set(goo, 1);
    inventory.Set(gold, 2);
    Listen(inventory, changes);

    inventory.Set(inventory.Stacks()[0].obj, 0); // its place then holds the gold
    EXPECT_EQ(changes, (std::vector<Change>{{goo, 0}}));

    Stack taken;
    EXPECT_TRUE(
        InventoryManagement::TryTake(inventory, inventory.Stacks()[0].obj, 2, taken)); // the last stack
    EXPECT_EQ(taken, Stack(gold, 2));
    EXPECT_EQ(changes.back(), Change(gold, 0));
    EXPECT_TRUE(inventory.Empty());
}

TEST_F(InventoryTest, EnumerationFailsOnceAStackIsAddedOrRemoved) {
    Inventory<std::string> inventory;
    inventory.Set("goo", 1);
    inventory.Set("gold", 1);
    const auto read = inventory.AsReadOnly();

    std::vector<std::string> seen;
    for (const Stack& stack : inventory) {
        seen.push_back(stack.obj);
        inventory.Set(stack.obj, 5); // in place: fine
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"goo", "gold"}));
    EXPECT_EQ(read[1].stacks, 5u);

    for (const auto& removal : {std::string("goo"), std::string("salt")}) {
        auto at = inventory.begin();
        inventory.Set(removal, removal == "goo" ? 0 : 1);
        EXPECT_THROW(++at, engine::InvalidOperationError);
        auto viewed = read.begin();
        inventory.Set("pepper", inventory["pepper"] == 0 ? 1 : 0);
        EXPECT_THROW(*viewed, engine::InvalidOperationError);
    }
    EXPECT_THROW(read[9], engine::IndexOutOfRangeError);
}

TEST_F(InventoryTest, AnInventoryWithoutAListReadsEmptyAndRefusesWrites) {
    Inventory<std::string> none = Inventory<std::string>::WithoutList();
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none["goo"], 0u);
    EXPECT_TRUE(none.AsReadOnly().empty());
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_THROW(InventoryManagement::TryAdd(none, "goo", 1), engine::InvalidOperationError);
    EXPECT_TRUE(none.Clone().HasList()); // its copy is an empty inventory

    Inventory<std::string> cleared;
    cleared.Set("goo", 3);
    Listen(cleared, changes);
    cleared.Clear();
    EXPECT_TRUE(cleared.Empty());
    EXPECT_TRUE(changes.empty());
}

TEST(StackedObject, CountsWrapAndDivisionByZeroGivesZero) {
    const Stack two("goo", 2);
    EXPECT_EQ((two - 3).stacks, 0xffff'ffff'ffff'ffffull);
    EXPECT_EQ((two + 0xffff'ffff'ffff'fffeull).stacks, 0u);
    EXPECT_EQ((two * 0x8000'0000'0000'0000ull).stacks, 0u);
    EXPECT_EQ((two / 0).stacks, 0u);
    EXPECT_EQ((Stack("goo", 7) / 2), Stack("goo", 3));
    EXPECT_NE(Stack("goo", 7), Stack("gold", 7));
    EXPECT_EQ(Stack("goo", 7).ToString(), "goo x7");
}

} // namespace
