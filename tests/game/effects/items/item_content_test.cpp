// The game's own item template and flights load and fly.
#include <array>

#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/input/input_system.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/items/item.h>
#include <game/flow/input/input_types.h>

namespace {

using game::effects::ItemFlyingAnimation;

class ItemContentTest : public testing_support::WorldTest {
protected:
    // The library member is already installed when this body runs, but it stays empty until the
    // test loads it. Sorting layers and input composites are therefore in place before any content
    // is read.
    ItemContentTest() {
        engine::ContentErrors layerErrors;
        engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", layerErrors);
        EXPECT_TRUE(layerErrors.IsEmpty()) << layerErrors.Text();
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
    }
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, game_testing::GameRegistry());
};

TEST_F(ItemContentTest, ItemContent_EveryStationsFlightIsAuthoredAndTheTemplateShinesAndFlashes) {
    const engine::ContentErrors errors = library.Load(engine::Paths::ContentFolder());
    ASSERT_TRUE(errors.IsEmpty()) << errors.Text();

    // The list is written out by hand, so a new flight is checked only once its name is added
    // here.
    for (const char* name : {"flights/pot_input", "flights/pot_output", "flights/to_hands", "flights/to_shop",
                             "flights/seasoner_spice", "flights/seasoner_dish"}) {
        const auto* flight = library.FindAsset<ItemFlyingAnimation>(name);
        ASSERT_NE(flight, nullptr) << name;
        const ItemFlyingAnimation::AnimationParameters& p = flight->Animation();
        // A range with a positive minimum that doesn't exceed its maximum keeps every duration
        // drawn from it above zero.
        EXPECT_GT(p.duration.min, 0.f) << name;
        EXPECT_LE(p.duration.min, p.duration.max) << name;
        // The rise is a share of the flight, so the whole range has to lie between 0 and 1.
        EXPECT_GE(p.riseRelative.min, 0.f) << name;
        EXPECT_LE(p.riseRelative.max, 1.f) << name;
        // Landed dishes stand among the stations, never under the floor.
        EXPECT_EQ(p.endLayer.Name(), "Default") << name;
        EXPECT_FALSE(p.landingSounds.empty()) << name;
    }

    const engine::Template* item = library.FindTemplate("kitchen/item");
    ASSERT_NE(item, nullptr);
    game::effects::Item& visual = *engine::Instantiate(*item).GetComponent<game::effects::Item>();
    // Tier 2 turns the rainbow on; tier 1 would only sparkle and leave the last check failing.
    visual.SetTier(2);
    // The authored flash material is the content's, made from the flash shader.
    ASSERT_NE(visual.GetWhiteFlashMaterial(), nullptr);
    // Item falls back on a material of its own when content gives none, so the authored material
    // is checked on the item itself and has to use the same shader.
    EXPECT_EQ(visual.GetWhiteFlashMaterial()->GetShader()->Name(), game::effects::Item::WHITE_FLASH_SHADER);
    EXPECT_TRUE(visual.Renderer().MaterialInstance().IsKeywordEnabled(game::effects::Item::RAINBOW_KEYWORD));
}

} // namespace
