/*
 * Checks how items and inventories are written to JSON and read back. Identifiers are written as
 * bare hex digits without quotes, which plain JSON does not allow, so text goes through
 * ContentIdJson both ways. Reading looks an identifier up among the loaded definitions, which is
 * why the tests run on the kitchen fixture. Input of the wrong type throws, and an inventory being
 * read into then keeps what it had.
 */
#include <string>
#include <vector>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <game/model/content/content_id_json.h>
#include <game/model/inventory/inventory_json.h>
#include <game/model/items/item_json.h>

namespace {

using foundation::JsonError;
using foundation::JsonValue;
using game::model::Dish;
using game::model::Inventory;
using game::model::ItemUnion;
using game::model::StackedObject;
namespace ContentIdJson = game::model::ContentIdJson;

using ItemJsonTest = model_test::KitchenTest;

// These must match the identifiers of the stew and the goo in the fixture folder. They are views,
// so they are turned into std::string before being joined to other text.
constexpr std::string_view STEW = "3f2a9c0d41b7e6583c1d0f9a2b4e7c61";
constexpr std::string_view GOO = "00000000000000000000000000000001";

ItemUnion ReadItem(const std::string& text) {
    // Starts with a stray tier of 99, so a read that forgets to set the tier shows up where 0 is
    // expected.
    ItemUnion item(nullptr, 99);
    ContentIdJson::Parse(text).View().Get(item);
    return item;
}

TEST_F(ItemJsonTest, AnItemIsItsIdentifierAndForADishItsTier) {
    const auto written = [](const ItemUnion& item) {
        return ContentIdJson::Dump(JsonValue(item), {.indent = -1});
    };
    EXPECT_EQ(written(Goo()), "{\"Id\":00000000000000000000000000000001}");
    EXPECT_EQ(written(Dish(&Stew(), 0)), "{\"Id\":" + std::string(STEW) + ",\"tier\":0}");
    EXPECT_EQ(written(Dish(&Stew(), 2)), "{\"Id\":" + std::string(STEW) + ",\"tier\":2}");
    EXPECT_EQ(written(ItemUnion()), "{\"Id\":00000000000000000000000000000000}");
}

TEST_F(ItemJsonTest, ReadingResolvesTheIdentifierAndKeepsTheTiersLowByte) {
    const std::string stew(STEW), goo(GOO);
    const struct {
        std::string text;
        ItemUnion expected;
        std::uint8_t tier;
    } cases[] = {
        {"{\"Id\":" + stew + "}", ItemUnion(Dish(&Stew(), 0)), 0},
        {"{\"Id\":\"" + stew + "\",\"tier\":2}", ItemUnion(Dish(&Stew(), 2)), 2},
        {"{\"Id\":" + stew + ",\"tier\":257}", ItemUnion(Dish(&Stew(), 1)), 1},
        {"{\"Id\":" + stew + ",\"tier\":-1}", ItemUnion(Dish(&Stew(), 255)), 255},
        {"{\"Id\":" + goo + ",\"colour\":\"green\"}", ItemUnion(Goo()), 0},
        {"{\"Id\":" + goo + ",\"tier\":1}", ItemUnion(), 1},           // a tier beside a resource
        {"{\"Id\":0000000000000000000000000000000c}", ItemUnion(), 0}, // not registered
        {"{\"tier\":1}", ItemUnion(), 1},
    };
    // Only the low byte of a tier is kept: 257 is 256 + 1 and reads as 1, -1 reads as 255. The
    // tier is compared on its own because empty items are equal whatever tier they hold.
    for (const auto& [text, expected, tier] : cases) {
        SCOPED_TRACE(text);
        const ItemUnion item = ReadItem(text);
        EXPECT_EQ(item, expected);
        EXPECT_EQ(item.Tier(), tier);
    }
    // These throw instead of giving an empty item: a number too short to be an identifier, a tier
    // in quotes, a tier of 2^32, and an array where an object belongs.
    for (const std::string& text :
         std::vector<std::string>{"{\"Id\":5}", "{\"Id\":" + stew + ",\"tier\":\"1\"}",
                                  "{\"Id\":" + stew + ",\"tier\":4294967296}", "[]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadItem(text), JsonError);
    }
}

TEST_F(ItemJsonTest, AnInventoryReadsBackAsStoredWithExactCounts) {
    Inventory<ItemUnion> bank;
    // The largest 64-bit count, 2^64 - 1. A double has 53 bits of precision and would round it to
    // 2^64, so the count has to stay an integer all the way.
    bank.Set(Goo(), 18446744073709551615ull);
    bank.Set(Dish(&Stew(), 1), 3);
    const std::string text = ContentIdJson::Dump(JsonValue(bank), {.indent = -1});
    EXPECT_EQ(text, "{\"_items\":[{\"obj\":{\"Id\":" + std::string(GOO) +
                        "},\"stacks\":18446744073709551615},{\"obj\":{\"Id\":" + std::string(STEW) +
                        ",\"tier\":1},\"stacks\":3}]}");

    Inventory<ItemUnion> read;
    ContentIdJson::Parse(text).View().Get(read);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read[Goo()], 18446744073709551615ull);
    EXPECT_EQ(read[Dish(&Stew(), 1)], 3u);

    // The former key; stored stacks stay as they are, unknown items and zeros included.
    ContentIdJson::Parse("{\"items\":[{\"obj\":{\"Id\":" + std::string(GOO) +
                         "},\"stacks\":0},{\"obj\":{\"Id\":0000000000000000000000000000000c},\"stacks\":4},"
                         "{\"obj\":{\"Id\":" +
                         std::string(GOO) + "},\"stacks\":2}]}")
        .View()
        .Get(read);
    // The read replaces the two stacks held before, and the two goo stacks are not merged.
    EXPECT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Stacks()[1], StackedObject<ItemUnion>(ItemUnion(), 4));
    // Looking up goo gives its first stack, 0, not the later 2 or the sum.
    EXPECT_EQ(read[Goo()], 0u);
}

TEST_F(ItemJsonTest, AWronglyTypedInventoryIsAFailedReadThatChangesNothing) {
    Inventory<ItemUnion> bank;
    bank.Set(Goo(), 5);
    // Left open after the key, so that each text below supplies its own count and closing
    // brackets.
    const std::string goo = "{\"obj\":{\"Id\":" + std::string(GOO) + "},\"stacks\":";
    for (const std::string& text : std::vector<std::string>{
             "{\"_items\":null}",
             "{\"_items\":[" + goo + "-1}]}",
             "{\"_items\":[" + goo + "18446744073709551616}]}", // 2^64
             "{\"_items\":[" + goo + "1.5}]}",
             "{\"_items\":[" + goo + "1}, 7]}",
             "[]",
         }) {
        SCOPED_TRACE(text);
        // The bank is shared by all the texts. The one ending in 7 has a valid stack of 1 goo
        // before the bad element, so storing stacks as they are read would leave 1 here instead of
        // 5.
        EXPECT_THROW(ContentIdJson::Parse(text).View().Get(bank), JsonError);
        EXPECT_EQ(bank.Count(), 1);
        EXPECT_EQ(bank[Goo()], 5u);
    }
}

} // namespace
