/*
 * Tests the hand-in at the seasoning station, from the cook's arms to the station's slots, and the
 * station's unlock look. A press on the zone picks one carried dish, takes its spice from the bank
 * and passes the dish's sprite on to the station. The zone and the two slots follow as the arms,
 * the bank and the station change. The hand-in tests fill the bank and the arms first, then raise
 * presses, and compare the carried list with the sprites in the tower, which must keep the same
 * order.
 */
#include <string>
#include <vector>

#include "seasoner_fixture.h"

#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/effects/items/item.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/kitchen/seasoner/seasoning_station_unlock_state.h>
#include <game/model/items/dish.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>

namespace {

using game::combat::PlayerKitchenController;
using game::effects::Item;
using game::kitchen::InteractionModule;
using game::kitchen::Seasoner;
using game::model::Dish;
using game::model::ItemUnion;
using game::ui::CookerInventorySlotViewer;

/// The shown station with the kitchen's recipe list and the cook, whose arms hold what `Carry` gave.
class SeasonerHandInTest : public seasoner_test::SeasonerTest {
protected:
    SeasonerHandInTest() {
        Spawn("kitchen");
        pool = Spawn("pool").GetComponent<game::effects::ItemsVisualsPool>();
        cook = Spawn("cook").GetComponent<PlayerKitchenController>();
        root = &Spawn("shown_station");
        station = root->GetComponent<Seasoner>();
        handIn = root->FindChild("HandIn")->GetComponent<InteractionModule>();
        dishSlot = root->FindChild("DishSlot")->GetComponent<CookerInventorySlotViewer>();
        spiceSlot = root->FindChild("SpiceSlot")->GetComponent<CookerInventorySlotViewer>();
        Frame();
    }

    /// Puts the dishes in the cook's arms, each with its sprite, and waits for them to land.
    std::vector<Item*> Carry(const std::vector<Dish>& dishes) {
        // The returned sprites follow the order of the dishes given, so a test can name one by its
        // index. The wait compares the whole arm count, so the arms must be empty beforehand: two
        // dishes on top of one carried would end at 3, not 2.
        std::vector<Item*> sprites;
        for (const Dish& dish : dishes) {
            Item& item = game::effects::DishesVisualsPoolExtensions::Get(*pool);
            ItemUnion what(dish);
            game::effects::ItemExtensions::Init(item, what, engine::SortingLayer(), 0);
            cook->CarryFood(dish, &item);
            sprites.push_back(&item);
        }
        EXPECT_TRUE(FramesUntil([&] { return cook->CarriedInventory().size() == dishes.size(); }));
        return sprites;
    }
    std::vector<Item*> ArmSprites() {
        std::vector<Item*> sprites;
        for (const game::effects::ItemTower::Entry& entry : cook->FoodTower())
            sprites.push_back(entry.item.TryGet());
        return sprites;
    }
    std::vector<ItemUnion> Carried() const { return cook->CarriedInventory(); }
    /// The cook steps into the hand-in zone.
    void Enter() { handIn->OnPlayerEnterRange.Raise(); }
    // Raises the zone's event directly without asking InteractionEnabled, so a test can press on a
    // closed zone as well.
    void Press() { handIn->OnInteractStarted.Raise(); }

    static std::string IconOf(const engine::Sprite* sprite) { return sprite ? sprite->Name() : "(none)"; }
    std::string Shown(CookerInventorySlotViewer& slot) const { return IconOf(slot.IconSprite()); }
    static std::string IconOf(const ItemUnion& what) { return what.Icon().Name(); }

    game::effects::ItemsVisualsPool* pool = nullptr;
    PlayerKitchenController* cook = nullptr;
    engine::SceneObject* root = nullptr;
    Seasoner* station = nullptr;
    InteractionModule* handIn = nullptr;
    CookerInventorySlotViewer* dishSlot = nullptr;
    CookerInventorySlotViewer* spiceSlot = nullptr;
};

TEST_F(SeasonerHandInTest, EachPressHandsInTheBestCarriedDishWithItsOwnSprite) {
    // One pepper for two dishes that want it: after the stew the soup must go without.
    Give(Pepper(), 1);
    Give(Salt(), 1);
    const Dish soup(&Soup(), 0), stew(&Stew(), 0), roast(&Roast(), 0), seasoned(&Roast(), 1);
    const std::vector<Item*> sprites = Carry({soup, seasoned, roast, stew});
    auto* visuals = root->FindChild("Visuals")->GetComponent<game::kitchen::SeasonerVisuals>();
    Enter();
    ASSERT_TRUE(handIn->InteractionEnabled());

    Press(); // the roast is worth 12
    EXPECT_EQ(Carried(), (std::vector<ItemUnion>{soup, seasoned, stew}));
    EXPECT_EQ(ArmSprites(), (std::vector<Item*>{sprites[0], sprites[1], sprites[3]}));
    // The pointer itself is compared: the station takes over the very sprite that was in the arms,
    // index 2 in carrying order, instead of showing a new one.
    EXPECT_EQ(visuals->DishBeingSeasoned(), sprites[2]);
    EXPECT_EQ(Held(Salt()), 0u);

    Press(); // soup and stew are both worth 10: the higher level wins
    EXPECT_EQ(Carried(), (std::vector<ItemUnion>{soup, seasoned}));
    EXPECT_EQ(ArmSprites(), (std::vector<Item*>{sprites[0], sprites[1]}));
    EXPECT_FALSE(handIn->InteractionEnabled()) << "no pepper is left for the soup";

    Press(); // nothing the station can take: the arms stay as they are
    EXPECT_EQ(Carried(), (std::vector<ItemUnion>{soup, seasoned}));
    EXPECT_EQ(ArmSprites(), (std::vector<Item*>{sprites[0], sprites[1]}));
    EXPECT_TRUE(spiceSlot->IsShowingTemporaryRequirement());
    // Of the two dishes left, the roast is already seasoned, so the soup's pepper is the spice to
    // show.
    EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Pepper())));
}

TEST_F(SeasonerHandInTest, TheZoneClosesAfterTheLastDishItCanTakeThoughSpiceIsLeft) {
    // One pepper is left after the soup, so a zone that looked only at the spices would stay open.
    Give(Pepper(), 2);
    Carry({Dish(&Soup(), 0)});
    Enter();
    ASSERT_TRUE(handIn->InteractionEnabled());
    Press();
    EXPECT_TRUE(Carried().empty());
    EXPECT_FALSE(handIn->InteractionEnabled());
}

TEST_F(SeasonerHandInTest, ARefusedHandInPutsTheSpriteBackInItsPlace) {
    // The mirror still holds pepper that the bank lost without telling anyone (a load).
    Give(Pepper(), 2);
    station->SetSpiceSupplyMode(Seasoner::SpiceSupplyMode::AutoStockedMirror);
    const Dish soup(&Soup(), 0), stew(&Stew(), 0), bread(&Bread(), 0);
    const std::vector<Item*> sprites = Carry({soup, stew, bread});
    // Cleared after the mirror has been stocked and before the cook enters, so the zone opens on
    // stock that the bank can no longer pay.
    Bank().Clear();
    Enter();
    ASSERT_TRUE(handIn->InteractionEnabled()) << "the mirror still offers pepper";

    Press();
    EXPECT_EQ(Carried(), (std::vector<ItemUnion>{soup, stew, bread}));
    // The press picks the stew, the middle of the three; a sprite put back at the end of the tower
    // would give soup, bread, stew.
    EXPECT_EQ(ArmSprites(), sprites);
    EXPECT_TRUE(station->Input().empty());
    EXPECT_EQ(station->PendingInputArrivals(), 0);
}

TEST_F(SeasonerHandInTest, TheSlotsShowTheDishOnShowAndItsSpice) {
    const engine::Color bad{1.f, 0.f, 0.f, 1.f};
    auto countColor = [&] {
        return spiceSlot->Object().FindChild("Count")->GetComponent<engine::Text>()->GetColor();
    };

    // Nothing carried and no recipe chosen: no dish, no spice needed.
    EXPECT_EQ(Shown(*dishSlot), "");
    EXPECT_EQ(Shown(*spiceSlot), "icons/padlock");

    // The best carried dish whose spice is there, its spice bound and met.
    Give(Pepper(), 1);
    Carry({Dish(&Roast(), 0), Dish(&Soup(), 0)});
    EXPECT_EQ(Shown(*dishSlot), IconOf(Dish(&Soup(), 0)));
    EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Pepper())));
    EXPECT_TRUE(spiceSlot->DisplaysItem(ItemUnion(Pepper())));
    EXPECT_NE(countColor(), bad);

    // Without any spice, the first dish that misses its spice, in the bad colour.
    Bank().Set(ItemUnion(Pepper()), 0);
    // With neither spice in stock the carrying order decides, not the worth: the roast is first in
    // the arms, so salt is asked for.
    EXPECT_EQ(Shown(*dishSlot), IconOf(Dish(&Roast(), 0)));
    EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Salt())));
    EXPECT_EQ(countColor(), bad);

    // While a dish seasons it is the one on show, whatever is carried.
    Give(Salt(), 1);
    Press(); // the roast
    ASSERT_TRUE(FramesUntil([&] { return station->IsCooking(); }));
    // This pepper would make the soup the best carried dish again, yet the slots must stay with
    // the roast in the station.
    Give(Pepper(), 1);
    EXPECT_EQ(Shown(*dishSlot), IconOf(Dish(&Roast(), 0)));
    EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Salt())));
}

TEST_F(SeasonerHandInTest, APressWithOnlyMissingSpicesFlashesTheFirstMissingSpiceForASecond) {
    // Both a press on the closed zone and a press that finds nothing show the flash.
    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked press" : "press");
        // The second round reuses the arms, since a refused press takes nothing. The seasoned
        // roast in front must be passed over, and the soup comes before the plain roast.
        if (cook->CarriedInventory().empty()) Carry({Dish(&Roast(), 1), Dish(&Soup(), 0), Dish(&Roast(), 0)});
        Enter();
        ASSERT_FALSE(handIn->InteractionEnabled());
        if (blocked) {
            handIn->OnInteractionBlocked.Raise();
        } else {
            Press();
        }
        EXPECT_TRUE(spiceSlot->IsShowingTemporaryRequirement());
        EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Pepper()))) << "the soup is carried first";
        Frames(54); // 0.9 s
        EXPECT_TRUE(spiceSlot->IsShowingTemporaryRequirement());
        // 54 + 12 frames are 1.1 s, past the one second. The icon is pepper before and after, so
        // only the flag tells that the flash is over.
        Frames(12);
        EXPECT_FALSE(spiceSlot->IsShowingTemporaryRequirement());
        EXPECT_EQ(Shown(*spiceSlot), IconOf(ItemUnion(Pepper()))) << "back to the dish on show";
    }
}

class SeasoningStationUnlockStateTest : public seasoner_test::SeasonerTest {};

TEST_F(SeasoningStationUnlockStateTest, ShowsTheLookOfTheStatWhileEnabledAndCatchesUpWhenEnabledAgain) {
    engine::SceneObject& look = Spawn("unlock_look");
    engine::SceneObject& grinder = *look.FindChild("Grinder");
    engine::SceneObject& covered = *look.FindChild("Covered");
    auto shows = [&](bool unlocked) {
        // Exactly one of the two parts may be active; both on or both off fails for either state.
        return grinder.ActiveSelf() == unlocked && covered.ActiveSelf() == !unlocked;
    };
    EXPECT_TRUE(shows(true));
    SetStat("cooking.isSeasoningStationUnlocked", 0.f);
    EXPECT_TRUE(shows(false));

    auto* state = look.GetComponent<game::kitchen::SeasoningStationUnlockState>();
    state->SetEnabled(false);
    // 2 rather than 1: the look must count this as unlocked too, so it may not test for exactly 1.
    SetStat("cooking.isSeasoningStationUnlocked", 2.f);
    EXPECT_TRUE(shows(false)) << "not listening while disabled";
    // The stat does not change again here, so enabling has to read the current value itself.
    state->SetEnabled(true);
    EXPECT_TRUE(shows(true));
}

} // namespace
