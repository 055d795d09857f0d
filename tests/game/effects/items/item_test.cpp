/*
 * Checks how a pooled item visual takes on its look and sheds it again. Tests take a visual from
 * the pool, give it an icon, a tier or a flash, and read the result from its renderer, its
 * material and its children. A released visual is handed out again, so much of the file is about
 * nothing leaking from one use to the next. The small helpers read the look from the scene and
 * don't rely on what the item says about itself.
 */
#include "items_fixture.h"

#include <engine/render/particles/particle_system.h>
#include <engine/render/shader.h>
#include <game/effects/items/item_extensions.h>

namespace {

using engine::Vector3;
using game::effects::Item;
using game::effects::ItemsVisualsPool;
using game::effects::DishesVisualsPoolExtensions::Get;
namespace ItemExtensions = game::effects::ItemExtensions;

class ItemTest : public items_test::ItemsTest {
protected:
    // A missing child counts as no sparkle. An active child isn't enough, since its particles must
    // be playing too.
    static bool Sparkles(const Item& item) {
        const engine::SceneObject* sparkle = item.Object().FindChild("Sparkle");
        return sparkle && sparkle->ActiveSelf() &&
               sparkle->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
    static bool Rainbow(Item& item) {
        return item.Renderer().MaterialInstance().IsKeywordEnabled(Item::RAINBOW_KEYWORD);
    }
    // Null until a flash has created the overlay. Afterwards the object stays and is only hidden,
    // so tests tell these two states apart.
    static engine::SpriteRenderer* Overlay(const Item& item) {
        engine::SceneObject* overlay = item.Object().FindChild(Item::WHITE_FLASH_OVERLAY_NAME);
        return overlay ? overlay->GetComponent<engine::SpriteRenderer>() : nullptr;
    }

    ItemsVisualsPool& pool = Pool();
};

TEST_F(ItemTest, ItemsVisualsPool_IsTheLatestPoolAndHandsOutItsTemplateFirst) {
    // The second pool becomes the shared instance, while the first keeps working through its own
    // reference.
    ItemsVisualsPool& latest = Pool();
    EXPECT_EQ(ItemsVisualsPool::Instance(), &latest);
    ASSERT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.At(0).Template().TryGet(), library.FindTemplate("item"));

    Item& item = Get(pool);
    EXPECT_TRUE(item.IsActive());
    EXPECT_EQ(item.Object().Parent(), &pool.Object());
    EXPECT_EQ(item.Transform().Position(), Vector3(0.f));
    item.Release();
    // The second release must do nothing. Were the visual stored twice, the inactive count would
    // be 2 and two callers could later be given the same object.
    item.Release();
    EXPECT_FALSE(item.IsActive());
    EXPECT_EQ(pool.At(0).CountInactive(), 1);
    EXPECT_EQ(&Get(pool), &item);
}

TEST_F(ItemTest, Item_TheTierLookDependsOnlyOnTheLastTierWritten) {
    struct Case {
        std::uint8_t before, after;
        bool sparkles, rainbow;
    };
    // Tier 0 is plain, tier 1 sparkles, and tier 2 and above add the rainbow, so 7 looks like 2.
    // The steps down from 2 check that effects are switched off again, and 1 after 1 checks that
    // writing the same tier keeps the look.
    for (const Case& c : {Case{2, 1, true, false}, Case{2, 0, false, false}, Case{0, 2, true, true},
                          Case{1, 7, true, true}, Case{1, 1, true, false}}) {
        Item& item = Get(pool);
        item.SetTier(c.before);
        item.SetTier(c.after);
        EXPECT_EQ(Sparkles(item), c.sparkles) << int(c.before) << " then " << int(c.after);
        EXPECT_EQ(Rainbow(item), c.rainbow) << int(c.before) << " then " << int(c.after);
        // Returned so that the next case runs on a reused visual and has to override its earlier
        // look.
        item.Release();
    }
}

TEST_F(ItemTest, ItemExtensions_InitShowsTheIconAndADishTierButNeverAResourceTier) {
    Item& item = Get(pool);
    ItemExtensions::Init(item, Soup(2), engine::SortingLayer("Front"), 17);
    EXPECT_EQ(item.Renderer().GetSprite(), Soup(2).Icon());
    EXPECT_EQ(item.Renderer().GetSortingLayer().Name(), "Front");
    EXPECT_EQ(Order(item), 17);
    EXPECT_TRUE(Rainbow(item));

    // The same visual still has the rainbow from the dish. A resource of tier 2 must clear it, and
    // its icon is the same as that of a resource without a tier.
    ItemExtensions::Init(item, Tomato(2), engine::SortingLayer("Default"), 3);
    EXPECT_EQ(item.Renderer().GetSprite(), Tomato().Icon());
    EXPECT_EQ(item.Renderer().GetSortingLayer().Name(), "Default");
    EXPECT_FALSE(Rainbow(item));
    EXPECT_FALSE(Sparkles(item));
}

TEST_F(ItemTest, Item_TheFlashFadesAndShrinksOverItsDurationThenHides) {
    Item& item = Get(pool);
    ItemExtensions::Init(item, Soup(1), engine::SortingLayer("Default"), 12);
    // Set before the flash, because the overlay is expected to match the item's sprite, flip and
    // layer at that moment.
    item.Renderer().SetFlipX(true);
    item.PlaySeasoningCompleteFlash();
    engine::SpriteRenderer* overlay = Overlay(item);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Object().ActiveSelf());
    EXPECT_EQ(overlay->GetSprite(), item.Renderer().GetSprite());
    EXPECT_TRUE(overlay->FlipX());
    // One above the item's 12, so the flash draws over it.
    EXPECT_EQ(overlay->SortingOrder(), 13);
    EXPECT_EQ(overlay->GetSortingLayer().Name(), "Default");
    EXPECT_FLOAT_EQ(overlay->Transform().LocalScale().x, 1.5f);
    EXPECT_NEAR(overlay->GetColor().a, 0.8f, 0.01f);
    // Without the content's material the shader's own fallback is used.
    ASSERT_NE(overlay->SharedMaterial(), nullptr);
    EXPECT_EQ(overlay->SharedMaterial()->GetShader()->Name(), Item::WHITE_FLASH_SHADER);

    // Six steps make 0.1 s. The scale goes from 1.5 towards 1 and stands at 1.5 - 0.25 = 1.25,
    // while the alpha has fallen from 0.8 to 0.4.
    Frames(6, 0.0166667); // half of 0.2 s
    EXPECT_NEAR(overlay->Transform().LocalScale().x, 1.25f, 0.01f);
    EXPECT_NEAR(overlay->GetColor().a, 0.4f, 0.01f);

    // A second flash starts again from full size and alpha.
    item.PlaySeasoningCompleteFlash();
    EXPECT_EQ(Overlay(item), overlay) << "one overlay per item";
    EXPECT_FLOAT_EQ(overlay->Transform().LocalScale().x, 1.5f);
    EXPECT_NEAR(overlay->GetColor().a, 0.8f, 0.01f);
    // 13 steps make about 0.217 s, just past the 0.2 s that the restarted flash lasts.
    Frames(13, 0.0166667);
    EXPECT_FALSE(overlay->Object().ActiveSelf());
}

TEST_F(ItemTest, Item_FlashIsIgnoredOnADisabledItemOrWithoutASprite) {
    // Fresh from the pool and never initialised, so it has no sprite to copy. It isn't released,
    // so the next Get returns a different visual.
    Item& blank = Get(pool);
    blank.PlaySeasoningCompleteFlash();
    EXPECT_EQ(Overlay(blank), nullptr);

    Item& flying = Get(pool);
    ItemExtensions::Init(flying, Tomato(), engine::SortingLayer("Default"), 0);
    // A visual in flight is disabled in the same way, so a flash asked for then leaves no overlay
    // behind.
    flying.SetEnabled(false);
    flying.PlaySeasoningCompleteFlash();
    EXPECT_EQ(Overlay(flying), nullptr);
}

TEST_F(ItemTest, Item_ReleasedMidFlashComesBackPlainAtTheTemplateScale) {
    Item& item = Get(pool);
    ItemExtensions::Init(item, Soup(2), engine::SortingLayer("Default"), 0);
    item.Transform().SetLocalScale(Vector3(2.f)); // as a station may scale it
    item.PlaySeasoningCompleteFlash();
    Frames(3);
    item.Release();
    // Long enough for the flash to have ended, so a tween that survived the release would have
    // changed the pooled visual by now.
    Frames(20);

    Item& again = Get(pool);
    ASSERT_EQ(&again, &item);
    engine::SpriteRenderer* overlay = Overlay(again);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->Transform().LocalScale().x, 1.f);
    // 0.5 is the template's own scale. Neither the 2 set above nor a plain 1 may survive the
    // release.
    EXPECT_FLOAT_EQ(again.Transform().LocalScale().x, 0.5f);
    EXPECT_FALSE(Rainbow(again));
    EXPECT_FALSE(Sparkles(again));
}

} // namespace
