// The assistants in a small kitchen: where a pot assistant's dish goes, its throw schedules at low
// and high rates, its notices to the voice, and the simple seasoner assistant's loop.
#include <cstddef>
#include <vector>

#include "assistants_fixture.h"
#include <gtest/gtest.h>

#include <engine/animation/animator.h>
#include <game/effects/items/item.h>
#include <game/kitchen/assistants/cooker_output_automation.h>
#include <game/kitchen/assistants/goblin_assistant_reactive_audio.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/resource.h>

namespace {

using game::kitchen::Cooker;
using game::kitchen::CookerOutputAutomation;
using game::kitchen::DishSeller;
using game::kitchen::GoblinAssistantReactiveAudio;
using game::kitchen::Seasoner;

class AssistantThrowsTest : public assistants_test::AssistantsTest {
protected:
    AssistantThrowsTest()
        : kitchen(Spawn("kitchen"))
        , pot(*kitchen.FindChild("Pot")->GetComponent<Cooker>())
        , grinder(*kitchen.FindChild("Grinder")->GetComponent<Seasoner>())
        , shop(*kitchen.FindChild("Counter")->GetComponent<DishSeller>())
        , goblin(*kitchen.FindChild("Goblin")->GetComponent<CookerOutputAutomation>())
        , voice(*kitchen.FindChild("Goblin")->GetComponent<GoblinAssistantReactiveAudio>())
        , body(*kitchen.FindChild("Goblin")->FindChild("Body")->GetComponent<engine::Animator>()) {
        SetStat("cooking.shopSellSpeedMultiplier", 0.f); // what reaches the counter stays there
    }

    void Cook(int count, const char* recipe = "stew") {
        for (int i = 0; i < count; ++i)
            pot.CommitCookedDish(Dish(recipe));
    }
    std::size_t AtCounter() const { return shop.FoodQueue().size(); }

    engine::SceneObject& kitchen;
    Cooker& pot;
    Seasoner& grinder;
    DishSeller& shop;
    CookerOutputAutomation& goblin;
    GoblinAssistantReactiveAudio& voice;
    engine::Animator& body;
};

TEST_F(AssistantThrowsTest, PotAssistant_ADishTheSeasonerRefusesGoesToTheShop) {
    struct Case {
        bool unlocked;
        std::uint64_t pepper;
        bool seasoned;
    };
    const game::model::Resource& pepper = *library.FindAsset<game::model::Resource>("pepper");
    for (const Case c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "unlocked " << c.unlocked << ", pepper " << c.pepper);
        SetStat("cooking.isSeasoningStationUnlocked", c.unlocked ? 1.f : 0.f);
        game::model::PlayerInventory::Instance().Set(game::model::ItemUnion(pepper), c.pepper);
        const std::size_t counter = AtCounter();
        const std::size_t seasoning = grinder.Input().size();
        Cook(1, "pie");

        goblin.MoveInstant();
        EXPECT_TRUE(pot.Output().empty());
        EXPECT_EQ(grinder.Input().size() - seasoning, c.seasoned ? 1u : 0u);
        EXPECT_EQ(AtCounter() - counter, c.seasoned ? 0u : 1u);
    }
}

TEST_F(AssistantThrowsTest, PotAssistant_BelowTheLoopsRateFreezesBetweenThrowsAboveItLoops) {
    // Two swing ends a 1 s loop: 2 throws a second is the loop's own rate.
    struct Sample {
        double at; ///< Seconds since the dishes were cooked.
        std::size_t thrown;
        bool throwing;
        float speed;
    };
    struct Case {
        float rate;
        bool continuous;
        std::vector<Sample> samples;
    };
    const std::vector<Case> cases{
        // One a second: idle until the swing must start, 0.5 s before the throw; frozen after it.
        {1.f,
         false,
         {{0.4, 0, false, 1.f},
          {0.8, 0, true, 1.f},
          {1.2, 1, true, 0.f},
          {1.8, 1, true, 1.f},
          {2.2, 2, true, 0.f}}},
        // Four a second: the loop runs at twice its speed, a throw on every swing end.
        {4.f, true, {{0.2, 0, true, 2.f}, {0.3, 1, true, 2.f}, {1.05, 4, true, 2.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " throws a second");
        SetStat("cooking.potOutputAutomationFireRate", c.rate);
        const std::size_t before = AtCounter();
        Cook(10);
        double now = 0.0;
        for (const Sample& sample : c.samples) {
            Frames(static_cast<int>((sample.at - now) * 60.0 + 0.5));
            now = sample.at;
            SCOPED_TRACE(testing::Message() << "at " << sample.at << " s");
            EXPECT_EQ(AtCounter() - before, sample.thrown);
            EXPECT_EQ(goblin.UsingContinuousLoop(), c.continuous);
            EXPECT_EQ(body.GetBool(CookerOutputAutomation::IS_THROWING), sample.throwing);
            EXPECT_FLOAT_EQ(body.GetFloat(CookerOutputAutomation::THROWING_SPEED), sample.speed);
        }
        // Empty the pot for the next case: the assistant stops and stands idle.
        game::model::Dish dish;
        engine::Ref<game::effects::Item> sprite;
        while (pot.TryDequeue(dish, sprite)) {
        }
        Frame();
        EXPECT_FALSE(goblin.AutomationActive());
        EXPECT_FALSE(body.GetBool(CookerOutputAutomation::IS_THROWING));
    }
}

TEST_F(AssistantThrowsTest, PotAssistant_ALongFrameThrowsEverySwingEndItCoversButNoMoreThanWait) {
    // 12 a second loops at 6 times its speed: a frame of 1/3 s covers 2 loops, 4 swing ends.
    struct Case {
        int cooked;
        std::size_t inTheLongFrame;
    };
    for (const Case c : {Case{10, 4}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.cooked << " cooked");
        SetStat("cooking.potOutputAutomationFireRate", 12.f);
        const std::size_t before = AtCounter();
        Cook(c.cooked);
        for (int i = 0; i < 30 && AtCounter() == before; ++i)
            Frame();
        ASSERT_EQ(AtCounter() - before, 1u) << "the first throw";

        Frame(1.0 / 3.0);
        EXPECT_EQ(AtCounter() - before - 1, c.inTheLongFrame);
        EXPECT_EQ(pot.Output().size(), static_cast<std::size_t>(c.cooked) - 1 - c.inTheLongFrame);
        game::model::Dish dish;
        engine::Ref<game::effects::Item> sprite;
        while (pot.TryDequeue(dish, sprite)) {
        }
        Frame();
    }
}

TEST_F(AssistantThrowsTest, PotAssistant_TellsTheVoiceWorkStoppedOnlyAfterItThrew) {
    game::model::Dish dish;
    engine::Ref<game::effects::Item> sprite;

    // Stopped before its first throw: the voice (told of work by someone else) hears nothing.
    voice.NotifyWorkStarted();
    Cook(1);
    Frames(30);
    ASSERT_TRUE(goblin.AutomationActive());
    ASSERT_TRUE(pot.TryDequeue(dish, sprite));
    Frame();
    EXPECT_FALSE(goblin.AutomationActive());
    EXPECT_TRUE(voice.IsWorking()) << "told of a stop without a throw";

    // Stopped after a throw: told, and the finished line follows a second later.
    voice.NotifyWorkStopped();
    Frames(120);
    Cook(1);
    Frames(66);
    ASSERT_EQ(AtCounter(), 1u);
    EXPECT_FALSE(goblin.AutomationActive()) << "the pot ran empty";
    EXPECT_FALSE(voice.IsWorking());
    EXPECT_EQ(LinesOver(1.1), 1) << "the finished line";
}

TEST_F(AssistantThrowsTest, SeasonerRunner_WaitsOneIntervalPerDishAndRestsWhenNoneIsLeft) {
    engine::SceneObject& runner = *kitchen.FindChild("Runner");
    const engine::Animator& look = *runner.GetComponent<engine::Animator>();
    grinder.Output().push_back(Dish("stew"));
    grinder.Output().push_back(Dish("stew"));
    runner.SetActive(true);

    // At one a second each dish waits a second; the pose rests as soon as the station is empty.
    struct Sample {
        double at;
        std::size_t thrown;
        bool throwing;
    };
    double now = 0.0;
    for (const Sample s :
         {Sample{0.9, 0, false}, Sample{1.1, 1, true}, Sample{1.9, 1, true}, Sample{2.1, 2, false}}) {
        Frames(static_cast<int>((s.at - now) * 60.0 + 0.5));
        now = s.at;
        EXPECT_EQ(AtCounter(), s.thrown) << "at " << s.at << " s";
        EXPECT_EQ(look.GetBool(CookerOutputAutomation::IS_THROWING), s.throwing) << "at " << s.at << " s";
    }

    // Locked: the cycle under way, which read the stats before it waited, still throws its dish;
    // the next cycle rests and leaves the station's dishes alone.
    SetStat("cooking.seasonerAutomationUnlocked", 0.f);
    grinder.Output().push_back(Dish("stew"));
    grinder.Output().push_back(Dish("stew"));
    Frames(90);
    EXPECT_EQ(AtCounter(), 3u);
    Frames(180);
    EXPECT_EQ(AtCounter(), 3u);
    EXPECT_EQ(grinder.Output().size(), 1u);
    EXPECT_FALSE(look.GetBool(CookerOutputAutomation::IS_THROWING));
}

} // namespace
