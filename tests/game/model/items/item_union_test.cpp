/*
 * Checks the item type that holds a resource, a dish or nothing. Items are equal when they refer
 * to the same definition object and, for dishes, have the same tier, and the hash has to agree
 * with that. The definitions come from the kitchen fixture.
 */
#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <engine/render/sprite_atlas.h>
#include <game/model/items/item_union.h>

namespace {

using game::model::Dish;
using game::model::ItemUnion;

using ItemUnionTest = model_test::KitchenTest;

TEST_F(ItemUnionTest, ItemsCompareByDefinitionObjectAndDishesByTierToo) {
    const ItemUnion goo(Goo());
    const ItemUnion plainStew(Dish(&Stew(), 0));
    const ItemUnion seasonedStew(Dish(&Stew(), 1));
    const ItemUnion stewAsDefinition(Stew());

    EXPECT_TRUE(goo.IsResource());
    EXPECT_TRUE(goo.IsIngredient());
    EXPECT_FALSE(ItemUnion(Gold()).IsIngredient());
    EXPECT_TRUE(plainStew.IsDish());
    EXPECT_EQ(goo, ItemUnion(&Goo()));
    EXPECT_NE(goo, ItemUnion(Bone()));
    EXPECT_EQ(plainStew, stewAsDefinition); // a recipe alone is its plain dish
    EXPECT_NE(plainStew, seasonedStew);
    EXPECT_EQ(seasonedStew.AsDish(), Dish(&Stew(), 1));
    // Asking for the other kind is no error: a resource gives an empty dish, a dish gives a null
    // resource.
    EXPECT_EQ(goo.AsDish(), Dish());
    EXPECT_EQ(plainStew.AsResource(), nullptr);

    // A resource and a dish are never equal, even with the same bytes around them.
    EXPECT_NE(ItemUnion(&Goo(), 0), plainStew);
    // Empty items are equal whatever stray tier they keep.
    EXPECT_EQ(ItemUnion(), ItemUnion(nullptr, 7));
    EXPECT_FALSE(ItemUnion());
    EXPECT_EQ(ItemUnion().Hash(), 0u);
    // Equal items must hash alike, so the tier that equality ignores here must stay out of the
    // hash too.
    EXPECT_EQ(ItemUnion(nullptr, 7).Hash(), 0u);
    EXPECT_EQ(plainStew.Hash(), stewAsDefinition.Hash());

    EXPECT_EQ(seasonedStew.ToString(), "recipes/stew - Tier 1");
    EXPECT_EQ(goo.ToString(), "resources/goo");
    EXPECT_EQ(ItemUnion().ToString(), "");
}

TEST_F(ItemUnionTest, AnItemShowsItsDefinitionsIcon) {
    EXPECT_EQ(Goo().Icon(), engine::SpriteAtlases::Find("props/red_block"));
    EXPECT_EQ(ItemUnion(Goo()).Icon(), Goo().Icon());
    EXPECT_FALSE(ItemUnion(Dish(&Stew(), 1)).Icon()) << "the stew has none";
    // A definition without an icon gives an empty one, but an empty item has no definition to ask
    // and raises.
    EXPECT_THROW(ItemUnion().Icon(), engine::NullReferenceError);
}

} // namespace
