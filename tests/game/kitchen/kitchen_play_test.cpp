// Random play in the real kitchen: the game's content and scene, every station
// and both assistants at work, and a seeded cook who throws ingredients, takes
// dishes, hands them in to the seasoner and sells them, with runs (the kitchen
// hidden), pauses and recipe changes in between. After every frame the books
// must balance; whenever nothing is flying, every tower must show its queue.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/effects/items/item.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/game_boot.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/dish_extensions.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace {

using game::combat::PlayerKitchenController;
using game::effects::ItemTower;
using game::kitchen::Cooker;
using game::kitchen::DishSeller;
using game::kitchen::InteractionModule;
using game::kitchen::Seasoner;
using game::kitchen::SeasonerVisuals;
using game::model::Dish;
using game::model::ItemUnion;
using game::model::Recipe;
using game::model::Resource;

// One play per seed. The constructor sets up the kitchen, Step moves the play on by one frame, and
// CheckBooks compares the test's own tallies, kept by the event handlers and Refill, with what the
// stations, the cook and the bank hold.
class KitchenPlayTest : public testing_support::WorldTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    KitchenPlayTest() {
        EXPECT_TRUE(game::flow::Boot(world).IsEmpty());
        library = &engine::ContentLibrary::Current();
        save = library->FindAsset<game::model::SaveDataHandler>("save");
        // The save is initialised and then edited before the scene is loaded, so the kitchen
        // starts up with these values in place.
        save->Init();
        // A later launch, every root cellar recipe unlocked, a bank to cook from.
        save->data.amountOfAttempts = 1;
        save->data.latestUnlockedRecipeIndex = 3;
        for (const char* name : {"tomato", "mushroom", "turnip", "chili"})
            ingredients.push_back(library->FindAsset<Resource>(std::string("resources/") + name));
        // The spice must stay last in the list above, because this line picks it by position.
        // CheckBooks counts it by other rules than the ingredients that go into the pot.
        chili = ingredients.back();
        gold = library->FindAsset<Resource>("resources/gold");
        for (const Resource* ingredient : ingredients)
            Refill(*ingredient, 60);

        world.Scenes().LoadScene(1);
        Frame();
        kitchen = world.Scenes().ActiveScene().FindRoot("Kitchen");
        engine::SceneObject& k = *kitchen;
        pot = k.FindChild("Pot")->GetComponent<Cooker>();
        seasoner = k.FindChild("Seasoner")->GetComponent<Seasoner>();
        visuals = k.FindChild("Seasoner/Visuals")->GetComponent<SeasonerVisuals>();
        shop = k.FindChild("Shop")->GetComponent<DishSeller>();
        cook = k.FindChild("Cook")->GetComponent<PlayerKitchenController>();
        run = game::flow::RunManager::Instance();
        // ChooseNext picks from this list by index, so the order must match the weights there:
        // deposit, take-out, hand-in, seasoner take-out, shop.
        zones = {Zone("Pot/Deposit"), Zone("Pot/TakeOut"), Zone("Seasoner/HandIn"), Zone("Seasoner/TakeOut"),
                 Zone("Shop")};
        // CheckBooks compares these by index with the pot's output, the seasoner's input and
        // output, the shop's queue and the cook's hands, in this order.
        towers = {Tower("Pot/Tower"), Tower("Seasoner/Visuals/InputTower"),
                  Tower("Seasoner/Visuals/OutputTower"), Tower("Shop/Stack"), &cook->FoodTower()};
        // Clear of every zone: the cook pairs only when the player says so.
        cook->Object().Transform().SetPosition({-9.5f, 1.8f, 0.f});

        SetStat("cooking.isSeasoningStationUnlocked", 1);
        SetStat("cooking.potAutomationUnlocked", 1);
        SetStat("cooking.seasonerAutomationUnlocked", 1);
        SetStat("cooking.potOutputAutomationFireRate", 0.6f);
        SetStat("cooking.seasonerOutputAutomationFireRate", 2.5f);
        SetStat("cooking.sellingCombo", 3);
        // Quicker cooks so that a few thousand frames see many dishes.
        SetStat("cooking.potCookingRateMultiplier", 4.f);
        SetStat("cooking.seasoningRateMultiplier", 3.f);
        SetStat("cooking.potDepositRateMultiplier", 3.f);

        // Must be set before the handlers are attached, since they reach the test through it. The
        // plus sign turns each captureless lambda into a plain function pointer.
        current = this;
        pot->DishCooked.Add(+[] { current->OnDishCooked(); });
        shop->FoodSold.Add(+[](const ItemUnion& dish) { current->OnFoodSold(dish); });
        goldAtStart = Bank(*gold);
    }

    // The time scale is global, and a play can end in the middle of a pause. Left at 0, it would
    // freeze the next test.
    ~KitchenPlayTest() override {
        engine::Time::SetScale(1.f);
        current = nullptr;
    }

    /// The test running now, for the stations' events (which want owners or free functions).
    inline static KitchenPlayTest* current = nullptr;

    InteractionModule* Zone(const char* path) const {
        return kitchen->FindChild(path)->GetComponent<InteractionModule>();
    }
    ItemTower* Tower(const char* path) const { return kitchen->FindChild(path)->GetComponent<ItemTower>(); }

    template <class T>
    void SetStat(const char* path, T value) {
        testing_support::SetStat(*game::flow::PlayerStatsManager::Instance(), path,
                                 static_cast<double>(value));
    }

    static std::uint64_t Bank(const Resource& resource) {
        return game::model::PlayerInventory::Instance()[ItemUnion(resource)];
    }
    // Records in the ledger what goes into the bank, so that usage can be read as added minus
    // banked: 60 added and 48 left means 12 used. Ingredients put in by another way would upset
    // that sum.
    void Refill(const Resource& resource, std::uint64_t amount) {
        game::model::InventoryManagement::TryAdd(game::model::PlayerInventory::Instance(),
                                                 ItemUnion(resource), amount);
        added[&resource] += amount;
    }

    // Files the dish under the recipe the pot has when the event is raised, so that a later recipe
    // change does not shift earlier counts.
    void OnDishCooked() { ++cooked[pot->CurrentRecipe()]; }
    // Works out the price at the moment of sale, with the stats of that moment, and adds it to the
    // gold the bank should have gained.
    void OnFoodSold(const ItemUnion& dish) {
        ++sold;
        goldOwed += game::model::DishExtensions::SellingValue(
            dish.AsDish(), game::flow::PlayerStatsManager::Instance()->Stats().cooking);
        if (dish.Tier() > 0) ++seasonedSold;
        ++soldByRecipe[dish.AsDish().GetRecipe()];
    }

    // ---- The player ------------------------------------------------------------------------

    enum class Act { Idle, Hold, Run, Pause };

    /// Picks what the cook does next and for how many frames.
    void ChooseNext() {
        // Out of 100 rolls, 54 hold a station, 7 start a run, 6 pause, 8 change the assistants'
        // rates, 4 change the recipe and 21 do nothing. Adding or moving a draw changes the whole
        // play that follows from a seed.
        std::uniform_int_distribution<int> pick(0, 99);
        const int roll = pick(random);
        framesLeft = std::uniform_int_distribution<int>(5, 90)(random);
        // The stations, weighted: the pot's deposit and take-out, the seasoner's hand-in and
        // take-out, the shop.
        constexpr int HOLDS[] = {15, 25, 35, 42, 54};
        if (roll < HOLDS[4]) {
            act = Act::Hold;
            // The bounds are cumulative, so the first one above the roll gives the zone: 14 gives
            // index 0, 15 gives 1 and 53 gives 4. The zones thus get 15, 10, 10, 7 and 12 of the
            // rolls. The check for a roll under the last bound keeps the index inside the list.
            held = zones[static_cast<std::size_t>(std::ranges::upper_bound(HOLDS, roll) - std::begin(HOLDS))];
            // The cook stands clear of the zones, so the pairing that walking in would bring is
            // made by hand before the press.
            held->PairPlayer();
            held->InteractionStarted();
        } else if (roll < 61) {
            act = Act::Run;
            framesLeft = std::uniform_int_distribution<int>(60, 400)(random);
            // A run whose hunger never ends it: the kitchen's side of a run is all that counts here.
            run->remainingTime = std::numeric_limits<float>::infinity();
            game::flow::RunManagerProbe::SetRoundInProgress(*run, true);
            kitchen->SetActive(false);
        } else if (roll < 67) {
            act = Act::Pause;
            // Step counts frames and not scaled time, so the pause still runs out.
            engine::Time::SetScale(0.f);
        } else if (roll < 75) {
            // The assistants slow down or speed up, as their skills would make them.
            std::uniform_real_distribution<float> rate(0.2f, 4.f);
            SetStat("cooking.potOutputAutomationFireRate", rate(random));
            SetStat("cooking.seasonerOutputAutomationFireRate", rate(random));
            act = Act::Idle;
        } else if (roll < 79) {
            const auto recipes = game::kitchen::KitchenManager::Instance()->Recipes();
            // The draw may return the recipe already set, and it can come while dishes are cooking
            // or flying.
            pot->SetRecipe(
                recipes[std::uniform_int_distribution<std::size_t>(0, recipes.size() - 1)(random)].TryGet());
            act = Act::Idle;
        } else {
            act = Act::Idle;
        }
    }

    // Undoes what ChooseNext began, so that no two acts overlap. Rate and recipe changes are
    // marked Idle because they are meant to last.
    void EndAct() {
        switch (act) {
        case Act::Hold:
            held->InteractCanceled();
            held->UnpairPlayer(true);
            break;
        case Act::Run:
            // Home with the run's loot.
            for (const Resource* ingredient : ingredients)
                Refill(*ingredient, std::uniform_int_distribution<std::uint64_t>(0, 12)(random));
            // The round is marked as over before the kitchen is shown again, and the screen's
            // closing is announced last, when its listeners in the kitchen are active.
            game::flow::RunManagerProbe::SetRoundInProgress(*run, false);
            kitchen->SetActive(true);
            game::flow::GameManager::OnGameplayScreenClosed.Raise();
            break;
        case Act::Pause:
            engine::Time::SetScale(1.f);
            break;
        case Act::Idle:
            break;
        }
        act = Act::Idle;
    }

    void Step() {
        // The counter starts at 0, so the first step already chooses an act. An act given 5 frames
        // runs for exactly 5: one in the step that chose it and four more before the counter
        // reaches 0.
        if (--framesLeft <= 0) {
            EndAct();
            ChooseNext();
        }
        Frame();
    }

    // ---- The books -------------------------------------------------------------------------

    std::size_t Flying() const {
        // Dishes that have left one queue and not yet reached the next. They belong to no queue,
        // so the totals have to add them separately.
        return static_cast<std::size_t>(pot->PendingOutputArrivals() + cook->PendingArrivals() +
                                        seasoner->PendingInputArrivals() + seasoner->PendingOutputArrivals() +
                                        shop->PendingArrivals());
    }

    // Copies of the dishes that now lie in a queue: pot, hands, seasoner in, seasoner out, shop.
    // Dishes in flight are left out, and the seasoner's input includes the one being worked on.
    std::vector<Dish> Shown() const {
        std::vector<Dish> dishes(pot->Output().begin(), pot->Output().end());
        for (const ItemUnion& dish : cook->CarriedInventory())
            dishes.push_back(dish.AsDish());
        dishes.insert(dishes.end(), seasoner->Input().begin(), seasoner->Input().end());
        dishes.insert(dishes.end(), seasoner->Output().begin(), seasoner->Output().end());
        for (const ItemUnion& dish : shop->FoodQueue())
            dishes.push_back(dish.AsDish());
        return dishes;
    }

    // Some sums hold on any frame, flying dishes included, and the stricter ones wait for a quiet
    // moment. A failed assertion leaves this function only, and the test's loop then stops by
    // itself.
    void CheckBooks(int frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::size_t cookedTotal = 0;
        for (const auto& [recipe, count] : cooked)
            cookedTotal += count;
        const std::vector<Dish> shown = Shown();
        ASSERT_EQ(cookedTotal, shown.size() + Flying() + sold) << "a cooked dish was lost or doubled";

        // Every unit taken from the bank is in the pot or in a cooked dish.
        for (const Resource* ingredient : ingredients) {
            // The spice goes into the seasoner and not the pot, and has its own sum below.
            if (ingredient == chili) continue;
            // Say a recipe takes 2 tomatoes, 3 such dishes are cooked and 4 tomatoes wait in the
            // pot: then 4 + 2 * 3 = 10 must be gone from the bank. Recipes are summed one by one,
            // as the play switches between them.
            std::uint64_t used = pot->Input()[ItemUnion(*ingredient)];
            for (const auto& [recipe, count] : cooked)
                for (const auto& entry : recipe->Entries())
                    if (entry.obj.TryGet() == ingredient) used += entry.stacks * count;
            ASSERT_EQ(added[ingredient] - Bank(*ingredient), used)
                << ingredient->Name() << " taken from the bank";
        }

        // One spice per dish the seasoner took in: in it, or seasoned elsewhere.
        std::size_t seasoned = seasonedSold + static_cast<std::size_t>(seasoner->PendingInputArrivals() +
                                                                       seasoner->PendingOutputArrivals());
        // Seasoned dishes are found by their tier wherever they lie, the seasoner's input among
        // them. The next step therefore adds just the tier 0 dishes of that input, whose spice is
        // already taken, or some would count twice.
        for (const Dish& dish : shown)
            if (dish.tier > 0) ++seasoned;
        seasoned += std::count_if(seasoner->Input().begin(), seasoner->Input().end(),
                                  [](const Dish& dish) { return dish.tier == 0; });
        const std::uint64_t spiceTaken = added[chili] - Bank(*chili);
        // Dishes flying to the cook or the shop are known by number but not by tier, so the spice
        // can be bounded but not matched. With 8 seasoned dishes found and 2 such flights, 8 to 10
        // spices may have been taken.
        const std::size_t seasonedInFlight =
            static_cast<std::size_t>(cook->PendingArrivals() + shop->PendingArrivals());
        ASSERT_LE(seasoned, spiceTaken);
        ASSERT_LE(spiceTaken, seasoned + seasonedInFlight);

        // Compares the gold gained since the setup with the prices added up at each sale.
        ASSERT_EQ(Bank(*gold) - goldAtStart, goldOwed) << "gold paid differs from the sales";

        // With nothing in flight the spice bounds close to an equality and each recipe can be
        // counted by itself. A hidden kitchen is skipped, so its towers are compared once it is
        // back.
        if (Flying() == 0 && kitchen->ActiveSelf()) {
            ASSERT_EQ(spiceTaken, seasoned);
            // Nothing flies: every dish of every recipe is somewhere or sold.
            std::map<const Recipe*, std::size_t> present = soldByRecipe;
            for (const Dish& dish : shown)
                ++present[dish.GetRecipe()];
            // Looking up a recipe that is nowhere to be found yields 0, so a kind of dish that
            // vanished fails here by name.
            for (const auto& [recipe, count] : cooked)
                ASSERT_EQ(present[recipe], count) << recipe->Name();
            CheckTower(*towers[0], pot->Output(), "pot");
            std::deque<Dish> waiting = seasoner->Input();
            // The dish being seasoned is still first in the input queue but no longer on the input
            // tower. It is removed from the copy, so the seasoner's own queue stays as it is.
            if (visuals->DishBeingSeasoned() && !waiting.empty()) waiting.pop_front();
            CheckTower(*towers[1], waiting, "seasoner input");
            CheckTower(*towers[2], seasoner->Output(), "seasoner output");
            std::deque<Dish> queued;
            for (const ItemUnion& dish : shop->FoodQueue())
                queued.push_back(dish.AsDish());
            CheckTower(*towers[3], queued, "shop");
            std::deque<Dish> carried;
            for (const ItemUnion& dish : cook->CarriedInventory())
                carried.push_back(dish.AsDish());
            CheckTower(*towers[4], carried, "hands");
        }
    }

    // Compares the number first, so the loop cannot index past the tower's end, and then the
    // pictures place by place, which catches a wrong order as well as a wrong dish.
    static void CheckTower(ItemTower& tower, const std::deque<Dish>& queue, const char* name) {
        ASSERT_EQ(static_cast<std::size_t>(tower.Count()), queue.size()) << name << " tower";
        for (std::size_t i = 0; i < queue.size(); ++i)
            ASSERT_EQ(tower[static_cast<std::int32_t>(i)].item->Renderer().GetSprite(),
                      ItemUnion(queue[i]).Icon())
                << name << " tower, sprite " << i;
    }

    // As a member it is ready before the constructor's body boots the game, and it is destroyed
    // after the members declared below it.
    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
    game::model::SaveDataHandler* save = nullptr;
    engine::SceneObject* kitchen = nullptr;
    Cooker* pot = nullptr;
    Seasoner* seasoner = nullptr;
    SeasonerVisuals* visuals = nullptr;
    DishSeller* shop = nullptr;
    PlayerKitchenController* cook = nullptr;
    game::flow::RunManager* run = nullptr;
    std::vector<InteractionModule*> zones;
    std::vector<ItemTower*> towers;
    std::vector<const Resource*> ingredients;
    const Resource* chili = nullptr;
    const Resource* gold = nullptr;

    // Units put into the bank by Refill, per ingredient.
    std::map<const Resource*, std::uint64_t> added;
    std::map<const Recipe*, std::size_t> cooked;
    std::size_t sold = 0;
    std::map<const Recipe*, std::size_t> soldByRecipe;
    std::size_t seasonedSold = 0;
    // Sum of the prices worked out at each sale, to be matched by the bank's gain.
    std::uint64_t goldOwed = 0;
    std::uint64_t goldAtStart = 0;

    // Drives the player's choices and the loot. It is apart from the engine's own generator, so
    // random draws inside the game do not shift the player's decisions.
    std::mt19937 random{GetParam()};
    Act act = Act::Idle;
    // The zone of the current Hold. It keeps its last value afterwards, so it means something only
    // while the act is Hold.
    InteractionModule* held = nullptr;
    int framesLeft = 0;
};

// Both generators get the same seed, so a failing play can be run again. The 4000 frames are a
// little over a minute of play at 60 a second.
TEST_P(KitchenPlayTest, EveryDishAndUnitIsAccountedForAndEveryTowerShowsItsQueue) {
    engine::Random::Seed(GetParam());
    for (int frame = 0; frame < 4000 && !HasFatalFailure(); ++frame) {
        Step();
        CheckBooks(frame);
    }
    // The play went through every station.
    EXPECT_GT(sold, 0u);
    // Without these two checks a play in which nothing was sold or seasoned would balance its
    // books and pass.
    EXPECT_GT(seasonedSold, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KitchenPlayTest, testing::Values(1u, 2u, 3u, 4u));

} // namespace
