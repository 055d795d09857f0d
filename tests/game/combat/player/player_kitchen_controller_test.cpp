/*
 * Follows dishes through the cook's arms: CarryFood takes them in, a sprite flies for a second
 * before its dish counts, and PopFirst or RemoveFood hands dish and sprite out again. A dish in
 * flight already uses up room, but it is counted as landed only after those handed over before it.
 * The base fixture loads a small content set, spawns the pool and the cook, and counts the added
 * event in a field. The derived fixture also spawns the sound manager and reads the number of
 * plays from its pitch, so tests can tell which operations give feedback and which are silent.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/animation/animator.h>
#include <engine/content/instantiate.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/model/items/dish.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>

namespace {

using game::combat::PlayerKitchenController;
using game::model::Dish;

/// The cook's arms with a carry limit of 2, the item pool and a 1 s hop into the arms.
class PlayerKitchenControllerTest : public testing_support::WorldTest {
protected:
    PlayerKitchenControllerTest()
        : library(game_testing::LoadGameContent(world, "tests/game/combat/player/fixtures/kitchen")) {
        library.FindAsset<game::model::SaveDataHandler>("save")->Init();
        Spawn("stats");
        pool = Spawn("pool").GetComponent<game::effects::ItemsVisualsPool>();
        cook = Spawn("kitchen_cook").GetComponent<PlayerKitchenController>();
        // Raised when a dish is committed to the stack, not when CarryFood is called, so the
        // counter shows landings.
        cook->OnFoodAddedToInventory.Add(*cook, [this] { ++added; });
    }

    engine::SceneObject& Spawn(const char* name) {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::Instantiate(*found);
    }
    Dish Soup(std::uint8_t tier = 0) const {
        return Dish(library.FindAsset<game::model::Recipe>("recipes/soup"), tier);
    }
    /// A visual of the dish standing a little way off, as on a station's tower.
    game::effects::Item& Visual(const Dish& dish) {
        game::effects::Item& item = game::effects::DishesVisualsPoolExtensions::Get(*pool);
        game::effects::ItemExtensions::Init(item, game::model::ItemUnion(dish), engine::SortingLayer(), 0);
        item.Transform().SetPosition({-3.f, 0.f, 0.f});
        return item;
    }

    // Members are built in declaration order, so the temporary folder exists before the content is
    // loaded and the save handler is initialised. Keep it above the library.
    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::effects::ItemsVisualsPool* pool = nullptr;
    PlayerKitchenController* cook = nullptr;
    int added = 0;
};

TEST_F(PlayerKitchenControllerTest, PlayerKitchenController_ADishWithoutASpriteCountsAtOnce) {
    cook->CarryFood(Soup(), nullptr);
    EXPECT_TRUE(cook->HasLandedFood());
    EXPECT_EQ(added, 1);
}

TEST_F(PlayerKitchenControllerTest, PlayerKitchenController_DishesCountInTheOrderTheyWereHandedOver) {
    game::effects::Item& first = Visual(Soup(1));
    cook->CarryFood(Soup(1), &first);
    Frames(30);                        // half way
    cook->CarryFood(Soup(2), nullptr); // lands at once, behind the first
    EXPECT_FALSE(cook->CanHold()) << "one carried and one in flight make the limit of 2";
    EXPECT_FALSE(cook->HasLandedFood());
    // The second dish has no flight of its own, but it waits for the first; committing it now
    // would put tier 2 at the front of the stack.
    EXPECT_EQ(added, 0);

    cook->CarryFood(Soup(0), nullptr); // no room
    // 30 + 40 frames take the first sprite past its one second hop. Its landing releases the dish
    // waiting behind it, so the counter goes from 0 to 2, and the third dish, refused earlier, is
    // not among them.
    Frames(40);
    ASSERT_EQ(added, 2);
    ASSERT_EQ(cook->CarriedInventory().size(), 2u);

    engine::Ref<game::effects::Item> handed;
    EXPECT_EQ(cook->PopFirst(handed), game::model::ItemUnion(Soup(1)));
    // The very sprite that was passed in comes back with its dish, not a fresh one from the pool.
    EXPECT_EQ(handed.TryGet(), &first);
    EXPECT_TRUE(cook->CanHold());
}

TEST_F(PlayerKitchenControllerTest, PlayerKitchenController_AnEmptyStackHandsOverNothing) {
    engine::Ref<game::effects::Item> handed;
    // With nothing carried, the result is an empty item and the sprite reference is left unset.
    EXPECT_FALSE(static_cast<bool>(cook->PopFirst(handed)));
    EXPECT_FALSE(handed);
}

TEST_F(PlayerKitchenControllerTest, PlayerKitchenController_ALowerLimitDropsNothing) {
    cook->CarryFood(Soup(), nullptr);
    cook->CarryFood(Soup(1), nullptr);
    // The limit goes from 2 to 1 with two dishes held. After one pop there is 1 of 1, still no
    // room; after the second there is 0 of 1, and a dish fits again.
    game::flow::PlayerStatsManager::Instance()->ApplyRuntimeDelta(
        game::model::StatType("cooking.dishCarryLimit"), -1);
    EXPECT_EQ(cook->CarriedInventory().size(), 2u);
    engine::Ref<game::effects::Item> handed;
    cook->PopFirst(handed);
    EXPECT_FALSE(cook->CanHold());
    cook->PopFirst(handed);
    EXPECT_TRUE(cook->CanHold());
}

TEST_F(PlayerKitchenControllerTest, PlayerKitchenController_GoingMidFlightDropsTheFlightQuietly) {
    // Held as a reference that can be tested after the object is gone, since the sprite may be
    // destroyed along with the cook; a plain pointer could dangle here.
    const engine::Ref<game::effects::Item> visual(Visual(Soup()));
    cook->CarryFood(Soup(), visual.TryGet());
    // Ten frames leave the one second hop well short of its end, so the cook goes while the dish
    // is uncommitted.
    Frames(10);
    engine::Destroy(cook->Object());
    Frames(2);
    // Back in its pool, or gone with the arms it was flying into; nothing committed, nothing logged.
    EXPECT_TRUE(!visual || !visual->IsActive());
    EXPECT_EQ(added, 0);
}

/// The same with the kitchen's rising sounds (sounds), whose pitch counts the plays.
class CookSoundsTest : public PlayerKitchenControllerTest {
protected:
    CookSoundsTest()
        : sounds(Spawn("sounds")) {}

    // The pitch starts at 1 and rises by 1 for each play in this content, so a pitch of 3 means
    // two plays.
    float Plays(const char* kind) const {
        return sounds.FindChild(kind)
                   ->GetComponent<game::kitchen::RisingInteractionSoundController>()
                   ->CurrentPitch() -
               1.f;
    }
    // Reads the flag the controller sets on the body's animator, which is what the character's
    // pose depends on.
    bool Holding() const {
        return cook->Object().FindChild("Body")->GetComponent<engine::Animator>()->GetBool("is Holding Dish");
    }

    engine::SceneObject& sounds;
};

TEST_F(CookSoundsTest, PlayerKitchenController_HoldsADishOnlyOnceItHasLanded) {
    EXPECT_FALSE(Holding());
    cook->CarryFood(Soup(), &Visual(Soup()));
    Frames(30);
    EXPECT_FALSE(Holding()) << "still flying";
    Frames(40);
    ASSERT_TRUE(cook->HasLandedFood());
    EXPECT_TRUE(Holding());
    engine::Ref<game::effects::Item> handed;
    cook->PopFirst(handed);
    EXPECT_FALSE(Holding());
}

TEST_F(CookSoundsTest, PlayerKitchenController_ATakeSoundsTwiceAndAHandOverOnce) {
    cook->CarryFood(Soup(), nullptr);
    // The running count goes 2, 4 for the two takes, stays at 4 for the refused one, then 5 and 6
    // for the two hand-overs and stays at 6 on the empty stack.
    EXPECT_FLOAT_EQ(Plays("Throw"), 2.f);
    cook->CarryFood(Soup(1), nullptr);
    EXPECT_FLOAT_EQ(Plays("Throw"), 4.f);
    cook->CarryFood(Soup(2), nullptr); // over the limit: silent
    EXPECT_FLOAT_EQ(Plays("Throw"), 4.f);
    engine::Ref<game::effects::Item> handed;
    cook->PopFirst(handed);
    EXPECT_FLOAT_EQ(Plays("Throw"), 5.f);
    cook->PopFirst(handed);
    cook->PopFirst(handed); // nothing left: silent
    EXPECT_FLOAT_EQ(Plays("Throw"), 6.f);
    EXPECT_FLOAT_EQ(Plays("Sale"), 0.f);
}

TEST_F(CookSoundsTest, PlayerKitchenController_RemoveFoodTakesTheGivenDishAndItsSprite) {
    game::effects::Item& first = Visual(Soup(1));
    game::effects::Item& second = Visual(Soup(2));
    cook->CarryFood(Soup(1), &first);
    cook->CarryFood(Soup(2), &second);
    // Both sprites must have landed: the removals below are about carried dishes, not dishes in
    // flight.
    Frames(70);
    ASSERT_EQ(cook->CarriedInventory().size(), 2u);
    // The two takes have already played sounds, so the removals are measured from here.
    const float before = Plays("Throw");

    engine::Ref<game::effects::Item> taken;
    // The tier is part of the match: the same soup at tier 0 is not found among tiers 1 and 2, and
    // nothing is taken.
    cook->RemoveFood(game::model::ItemUnion(Soup(0)), taken); // not carried
    EXPECT_FALSE(taken);
    EXPECT_EQ(cook->CarriedInventory().size(), 2u);

    cook->RemoveFood(game::model::ItemUnion(Soup(2)), taken); // not the first: no feedback
    EXPECT_EQ(taken.TryGet(), &second);
    EXPECT_FLOAT_EQ(Plays("Throw"), before);
    // The dish's sprite leaves the tower together with the dish, so one is left of two.
    EXPECT_EQ(cook->FoodTower().Count(), 1);

    cook->RemoveFood(game::model::ItemUnion(Soup(1)), taken); // the first: handed over as by PopFirst
    EXPECT_EQ(taken.TryGet(), &first);
    EXPECT_FLOAT_EQ(Plays("Throw"), before + 1.f);
    EXPECT_TRUE(cook->CarriedInventory().empty());
    EXPECT_FALSE(Holding());
}

TEST_F(CookSoundsTest, RisingInteractionSoundManager_PlaysTheMappedKindOnlyWhileActive) {
    using game::kitchen::SoundType;
    game::kitchen::RisingInteractionSoundManager::Play(SoundType::ShopSale);
    EXPECT_FLOAT_EQ(Plays("Sale"), 1.f);
    EXPECT_FLOAT_EQ(Plays("Throw"), 0.f);
    game::kitchen::RisingInteractionSoundManager::Play(SoundType::CookFinished); // unmapped: silence
    EXPECT_FLOAT_EQ(Plays("Sale"), 1.f);
    EXPECT_FLOAT_EQ(Plays("Throw"), 0.f);
    sounds.SetActive(false);
    game::kitchen::RisingInteractionSoundManager::Play(SoundType::ShopSale);
    // Play is static and reaches the manager in the scene, so hiding it has to silence the call.
    // The count is read after showing it again, and it is still 1: the hidden play was neither
    // made nor kept for later.
    sounds.SetActive(true);
    EXPECT_FLOAT_EQ(Plays("Sale"), 1.f) << "the kitchen hidden";
}

} // namespace
