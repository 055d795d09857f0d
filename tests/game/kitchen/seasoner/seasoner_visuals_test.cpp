/*
 * Checks that the sprites of a seasoning station stay in step with its logical queues. A hand-in
 * with a sprite starts a flight, to the spot if the station is idle and to the input tower
 * otherwise, and the dish joins Input only when the flight lands. The dish being seasoned stays at
 * the front of Input, so the input tower matches Input without that dish, and the output tower
 * matches Output. TryDequeue then gives out dish and sprite together. Where a sprite may have been
 * replaced the tests compare icon names, elsewhere the sprite objects themselves.
 */
#include <string>
#include <vector>

#include "seasoner_fixture.h"

#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <game/effects/items/item.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/model/items/dish.h>

namespace {

using game::effects::Item;
using game::effects::ItemTower;
using game::kitchen::Seasoner;
using game::kitchen::SeasonerVisuals;
using game::model::Dish;

/// The station with its look (fixtures/templates/shown_station.yaml) and the item pool.
class SeasonerVisualsTest : public seasoner_test::SeasonerTest {
protected:
    // The child names are those of the template, so renaming one there means changing it here. The
    // frame comes last, when the pool and the station are both in place.
    SeasonerVisualsTest() {
        pool = Spawn("pool").GetComponent<game::effects::ItemsVisualsPool>();
        root = &Spawn("shown_station");
        station = root->GetComponent<Seasoner>();
        visuals = root->FindChild("Visuals")->GetComponent<SeasonerVisuals>();
        input = root->FindChild("Visuals")->FindChild("InputTower")->GetComponent<ItemTower>();
        output = root->FindChild("Visuals")->FindChild("OutputTower")->GetComponent<ItemTower>();
        Frame(); // start: the loop begins
    }

    /// A pooled sprite of the dish standing where the cook would be.
    Item& Visual(const Dish& dish) {
        Item& item = game::effects::DishesVisualsPoolExtensions::Get(*pool);
        game::effects::ItemExtensions::Init(item, game::model::ItemUnion(dish), engine::SortingLayer(), 0);
        // The same point that HandIn passes as the start of the flight.
        item.Transform().SetPosition({-5.f, 0.f, 0.f});
        return item;
    }
    bool HandIn(const Dish& dish, Item* sprite) {
        return station->TryAddDishToPot(dish, {-5.f, 0.f}, sprite);
    }

    // Reads what the sprite really shows, while the overload for a dish asks the model for the
    // icon it should show. A missing sprite becomes "(none)", so it appears as a readable mismatch
    // in a comparison of lists.
    static std::string IconOf(const Item* item) {
        return item ? item->Renderer().GetSprite().Name() : std::string("(none)");
    }
    static std::string IconOf(const Dish& dish) { return game::model::ItemUnion(dish).Icon().Name(); }
    static std::vector<std::string> Icons(ItemTower& tower) {
        std::vector<std::string> icons;
        for (const ItemTower::Entry& entry : tower)
            icons.push_back(IconOf(entry.item.TryGet()));
        return icons;
    }
    // `from` is 1 when a dish is on the spot, because that dish is still the front of the queue
    // but has no place in the input tower.
    static std::vector<std::string> Icons(const std::deque<Dish>& dishes, std::size_t from = 0) {
        std::vector<std::string> icons;
        for (std::size_t i = from; i < dishes.size(); ++i)
            icons.push_back(IconOf(dishes[i]));
        return icons;
    }

    void Run(double seconds, double step = 0.01) {
        for (double t = 0.0; t < seconds - 1e-9; t += step)
            Frame(step);
    }

    /// Takes every seasoned dish; each must come with a sprite showing it.
    std::vector<Dish> TakeAll() {
        std::vector<Dish> taken;
        Dish dish;
        engine::Ref<Item> sprite;
        // Ends at the first refusal, so on an unlocked station it empties Output and returns the
        // dishes oldest first.
        while (station->TryDequeue(dish, sprite)) {
            EXPECT_EQ(IconOf(sprite.TryGet()), IconOf(dish)) << "dish " << taken.size();
            taken.push_back(dish);
            // A dequeued sprite is in the taker's hands, so it is released here before the next
            // dish is taken.
            if (Item* item = sprite.TryGet()) item->Release();
        }
        return taken;
    }

    game::effects::ItemsVisualsPool* pool = nullptr;
    engine::SceneObject* root = nullptr;
    Seasoner* station = nullptr;
    SeasonerVisuals* visuals = nullptr;
    ItemTower* input = nullptr;
    ItemTower* output = nullptr;
};

TEST_F(SeasonerVisualsTest, AnIdleStationTakesTheDishStraightToTheSpotABusyOneStacksItOnTheInputTower) {
    Give(Pepper(), 2);
    Item& first = Visual(Dish(&Soup(), 0));
    ASSERT_TRUE(HandIn(Dish(&Soup(), 0), &first));
    EXPECT_EQ(visuals->DishBeingSeasoned(), &first);
    // Watches the tower on each frame of the flight, since a check after landing would miss a
    // short stop there. The limit of 30 frames ends the wait if the dish never lands, and the next
    // assertion reports it.
    for (int i = 0; i < 30 && station->Input().empty(); ++i) {
        EXPECT_EQ(input->Count(), 0) << "frame " << i;
        Frame();
    }
    ASSERT_EQ(station->Input().size(), 1u) << "the flight to the spot lands";

    Item& second = Visual(Dish(&Stew(), 0));
    ASSERT_TRUE(HandIn(Dish(&Stew(), 0), &second));
    // The tower counts the sprite from the moment of the hand-in, while Input grows to 2 only
    // after the landing.
    ASSERT_EQ(input->Count(), 1);
    EXPECT_EQ((*input)[0].item.TryGet(), &second);
    ASSERT_TRUE(FramesUntil([&] { return station->Input().size() == 2; }));
    EXPECT_EQ(visuals->DishBeingSeasoned(), &first) << "the second waits in the tower";

    ASSERT_TRUE(FramesUntil([&] { return station->Output().size() == 2; }, 400));
    ASSERT_EQ(output->Count(), 2);
    // The same objects must arrive, not new sprites with the same icon.
    EXPECT_EQ((*output)[0].item.TryGet(), &first);
    EXPECT_EQ((*output)[1].item.TryGet(), &second);
    EXPECT_EQ(input->Count(), 0);
    EXPECT_EQ(TakeAll(), (std::vector<Dish>{Dish(&Soup(), 1), Dish(&Stew(), 1)}));
}

TEST_F(SeasonerVisualsTest, AHandInWithoutASpriteStillGivesTheTowersOneSpritePerQueuedDishInOrder) {
    Give(Pepper(), 2);
    Give(Salt(), 1);
    Item& soup = Visual(Dish(&Soup(), 0));
    Item& roast = Visual(Dish(&Roast(), 0));
    HandIn(Dish(&Soup(), 0), &soup);
    // The dish without a sprite sits between two that have one. If the tower got nothing for it,
    // the roast's sprite would take the stew's place and each later dish would show the wrong
    // icon.
    HandIn(Dish(&Stew(), 0), nullptr);
    HandIn(Dish(&Roast(), 0), &roast);
    ASSERT_TRUE(FramesUntil([&] { return station->Input().size() == 3; }));
    EXPECT_EQ(visuals->DishBeingSeasoned(), &soup);
    EXPECT_EQ(Icons(*input), Icons(station->Input(), 1)) << "the stew's sprite, then the roast's";

    ASSERT_TRUE(FramesUntil([&] { return station->Output().size() == 3; }, 600));
    ASSERT_EQ(output->Count(), 3);
    EXPECT_EQ((*output)[2].item.TryGet(), &roast) << "the roast leaves with its own sprite";
    EXPECT_EQ(TakeAll().size(), 3u);
}

TEST_F(SeasonerVisualsTest, HidingAndShowingAgainLeavesTheTowersEqualToTheQueues) {
    // Soup goes to the spot at once (0.2 s flight), the stew into the input tower a little later.
    struct Case {
        const char* when;
        double handInsApart; ///< Seconds between the two hand-ins.
        double hiddenAfter;  ///< Seconds after the second hand-in.
        double hiddenFor;
    };
    // With a 0.2 s flight and about 1 s of seasoning, take the fourth row: the soup lands at 0.2
    // s, the stew is handed in at 0.3 s, the station hides at 0.6 s and shows again at 1.8 s. The
    // soup was finished near 1.2 s, while hidden, and the stew is then being seasoned.
    const Case cases[] = {
        {"the first flies to the spot, the second into the tower", 0.05, 0.05, 0.1},
        {"the first flies to the spot; shown again while the second is still hidden", 0.05, 0.0, 0.5},
        {"the first seasons", 0.3, 0.3, 0.2},
        {"the first seasoned while hidden, the second seasoning", 0.3, 0.3, 1.2},
        {"both seasoned while hidden", 0.3, 0.1, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Exactly what the three dishes of one round use up, so no spice is carried into the next.
        Give(Pepper(), 2);
        Give(Salt(), 1);
        HandIn(Dish(&Soup(), 0), &Visual(Dish(&Soup(), 0)));
        Run(c.handInsApart);
        HandIn(Dish(&Stew(), 0), &Visual(Dish(&Stew(), 0)));
        Run(c.hiddenAfter);
        root->SetActive(false);
        Run(c.hiddenFor);
        root->SetActive(true);

        // The head dish is on its way to the spot again; the rest wait in the tower.
        const std::size_t onSpot = visuals->DishBeingSeasoned() ? 1 : 0;
        // No frame runs between showing the station and these checks, so the towers must be
        // rebuilt by the time SetActive returns. The spot is taken exactly when Input holds a
        // dish.
        EXPECT_EQ(onSpot, station->Input().empty() ? 0u : 1u);
        EXPECT_EQ(Icons(*input), Icons(station->Input(), onSpot));
        if (onSpot) EXPECT_EQ(IconOf(visuals->DishBeingSeasoned()), IconOf(station->Input().front()));
        EXPECT_EQ(Icons(*output), Icons(station->Output()));

        // A third dish handed in afterwards queues behind them.
        HandIn(Dish(&Roast(), 0), &Visual(Dish(&Roast(), 0)));
        ASSERT_TRUE(FramesUntil([&] { return station->Output().size() == 3; }, 800));
        Run(0.3);
        EXPECT_EQ(input->Count(), 0);
        EXPECT_EQ(visuals->DishBeingSeasoned(), nullptr);
        // The order proves that hiding neither lost, doubled nor swapped a dish. Taking them also
        // empties the station for the next case.
        EXPECT_EQ(TakeAll(), (std::vector<Dish>{Dish(&Soup(), 1), Dish(&Stew(), 1), Dish(&Roast(), 1)}));
        EXPECT_EQ(output->Count(), 0);
    }
}

} // namespace
