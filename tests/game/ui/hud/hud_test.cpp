/*
 * Builds widgets from templates, pushes health, events and timings into them, and reads back the
 * labels, slider, position and active state a player would see. Health bars come out of a pool,
 * are bound to an enemy with SetView, and go back on death, a room change, the run's end or the
 * enemy's removal. The run-buff column is driven by direct calls, the golden counter by static
 * events that need no run manager in the world. Plain TESTs cover the number formatting, which
 * needs no world.
 */
#include <string>

#include "hud_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/run_manager.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/items/resource.h>
#include <game/ui/hud/enemy_health_bar.h>
#include <game/ui/hud/fps_counter.h>
#include <game/ui/hud/run_buff_hud_view.h>
#include <game/ui/hud/run_counters.h>

namespace {

using game::ui::EnemyHealthBar;
using game::ui::EnemyHealthBarPool;
using game::ui::RunBuffHudView;

class EnemyHealthBarTest : public hud_test::HudTest {
protected:
    // Binding the reference here is possible because the base constructor has already loaded the
    // templates.
    EnemyHealthBarTest()
        : pool(*Make("health_bars").GetComponent<EnemyHealthBarPool>()) {}

    /// An enemy of 100 health at (2, 3) whose visual root sits one unit above it.
    game::combat::DamageableMono& Enemy() {
        engine::SceneObject& object = Object("Enemy");
        object.Transform().SetPosition({2.f, 3.f, 0.f});
        // As a child at local (0, 1, 0) under (2, 3, 0), the visual root stands at (2, 4, 0) in
        // the world, which is where the bar is expected.
        engine::SceneObject& visual = Object("Visual", &object);
        visual.Transform().SetLocalPosition({0.f, 1.f, 0.f});
        auto& enemy = object.AddComponent<game::combat::DamageableMono>();
        // The tests count on this raising the current health too: after 62.5 damage they expect
        // 37.5 left.
        enemy.SetMaxHealth(100.f);
        return enemy;
    }
    // Takes a bar out of the pool but leaves it unbound; the test calls SetView itself.
    EnemyHealthBar& Bar() {
        EnemyHealthBar* bar = nullptr;
        EXPECT_TRUE(game::ui::EnemyHealthBarPoolExtensions::TryGet(pool, bar));
        return *bar;
    }
    static float Fill(const EnemyHealthBar& bar) {
        return bar.Object().FindChild("Bar")->GetComponent<engine::Slider>()->Value();
    }
    static std::string Label(const EnemyHealthBar& bar) {
        return bar.Object().FindChild("Label")->GetComponent<engine::Text>()->ShownText();
    }

    EnemyHealthBarPool& pool;
};

TEST_F(EnemyHealthBarTest, ABoundBar_ShowsRoundedHealthAndFollowsTheVisualRoot) {
    auto& enemy = Enemy();
    // Damaged before the bar is bound, so SetView itself has to read the current health instead of
    // waiting for the next change. 100 - 62.5 leaves 37.5, a fill of 0.375.
    enemy.TakeDamage(62.5f, nullptr, false);
    EnemyHealthBar& bar = Bar();
    bar.SetView(&enemy);
    EXPECT_FLOAT_EQ(Fill(bar), 0.375f);
    EXPECT_EQ(Label(bar), "38") << "halves away from zero";
    // The health shows at once, but the position is brought up to date by a frame.
    Frame();
    EXPECT_EQ(bar.Transform().Position(), (engine::Vector3{2.f, 4.f, 0.f}));

    // 37.5 - 10 leaves 27.5, shown as 28 without a frame in between, so the bar follows the damage
    // directly.
    enemy.TakeDamage(10.f, nullptr, false);
    EXPECT_EQ(Label(bar), "28");
    // More than the 27.5 left, so this kills the enemy, and the bar is released within the call.
    enemy.TakeDamage(50.f, nullptr, false);
    EXPECT_FALSE(bar.Object().ActiveSelf()) << "a dead enemy's bar goes back";
    EXPECT_EQ(bar.View(), nullptr);
    EXPECT_EQ(&Bar(), &bar) << "and is handed out again";
}

TEST_F(EnemyHealthBarTest, LargeHealth_ShowsCompact) {
    auto& enemy = Enemy();
    enemy.SetMaxHealth(2000.f);
    // 2000 - 500.6 leaves 1499.4, which the label gives in whole thousands.
    enemy.TakeDamage(500.6f, nullptr, false);
    EnemyHealthBar& bar = Bar();
    bar.SetView(&enemy);
    EXPECT_EQ(Label(bar), "1K");
}

TEST_F(EnemyHealthBarTest, RoomChangeAndRunEnd_ReturnEveryBar) {
    auto& enemy = Enemy();
    EnemyHealthBar& first = Bar();
    first.SetView(&enemy);
    // The enemy is alive and still bound, so it is the event alone that sends the bar back.
    game::flow::RunManager::DuringLevelTransition.Raise();
    EXPECT_FALSE(first.Object().ActiveSelf());
    EnemyHealthBar& second = Bar();
    second.SetView(&enemy);
    game::flow::RunManager::OnRunEnded.Raise();
    EXPECT_FALSE(second.Object().ActiveSelf());
}

TEST_F(EnemyHealthBarTest, AGoneEnemy_ReleasesItsBar) {
    auto& enemy = Enemy();
    EnemyHealthBar& bar = Bar();
    bar.SetView(&enemy);
    // No damage is dealt, so this release doesn't come from health reaching zero. The two frames
    // give the destruction and the release time to happen.
    engine::Destroy(enemy.Object());
    Frames(2);
    EXPECT_FALSE(bar.Object().ActiveSelf());
}

TEST_F(EnemyHealthBarTest, ADisabledPool_GivesNoBar) {
    pool.SetEnabled(false);
    EnemyHealthBar* bar = nullptr;
    EXPECT_FALSE(game::ui::EnemyHealthBarPoolExtensions::TryGet(pool, bar));
    EXPECT_EQ(bar, nullptr);
}

class RunBuffColumnTest : public hud_test::HudTest {
protected:
    RunBuffColumnTest()
        : view(*Make("buff_column").GetComponent<RunBuffHudView>()) {}

    // The slashes walk down nested children, so this also depends on the column and slot names in
    // the template.
    std::string AdrenalineLabel() const {
        return view.Object()
            .FindChild("Run Buffs/Adrenaline Buff Slot/Amount")
            ->GetComponent<engine::Text>()
            ->ShownText();
    }

    RunBuffHudView& view;
};

TEST_F(RunBuffColumnTest, TwoSlotsUnderOneHiddenColumn) {
    EXPECT_FALSE(view.IsColumnShown());
    const engine::RectTransform* damage = view.DamageBuffSlotRectTransform();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->AnchoredPosition(), (engine::Vector2{0.f, -50.f}));
    EXPECT_EQ(view.Object().Child(0).Name(), "Run Buffs");
}

TEST_F(RunBuffColumnTest, Adrenaline_ShowsTenthsHalvesToEvenAndHidesWhenOver) {
    // 4.25 is exact in binary, so 42.5 tenths is a true tie and goes to the even 42. Rounding
    // halves up would show 4.3s.
    view.OnAdrenalineStateChanged(true, 4.25f);
    EXPECT_TRUE(view.IsColumnShown());
    EXPECT_EQ(AdrenalineLabel(), "4.2s");
    // The nearest float to 4.35 lies slightly below it, so printing that float directly with one
    // decimal would give 4.3s. The label must still treat it as a tie and go to the even 44
    // tenths.
    view.SetAdrenalineEntryState(4.35f);
    EXPECT_EQ(AdrenalineLabel(), "4.4s");
    // Negative time is shown as zero; the column stays until the state change below hides it.
    view.SetAdrenalineEntryState(-1.f);
    EXPECT_EQ(AdrenalineLabel(), "0.0s");
    view.OnAdrenalineStateChanged(false, 0.f);
    EXPECT_FALSE(view.IsColumnShown());
}

// No trailing zeros, and no float noise: 0.1f is slightly more than 0.1 but must read 0.1.
TEST(RunBuffEntry, TotalsInTheirGeneralForm) {
    EXPECT_EQ(game::ui::RunBuffHudEntryView::FormatTotal(2.5f), "2.5");
    EXPECT_EQ(game::ui::RunBuffHudEntryView::FormatTotal(10.f), "10");
    EXPECT_EQ(game::ui::RunBuffHudEntryView::FormatTotal(0.1f), "0.1");
}

// 144 frames in a second are capped at 99, and a zero interval gives 0 instead of a division by
// zero.
TEST(FpsCounter, AveragesWithinTwoDigits) {
    using game::ui::FpsCounter;
    EXPECT_EQ(FpsCounter::GetAverageFps(144, 1.f), 99);
    EXPECT_EQ(FpsCounter::GetAverageFps(60, 1.f), 60);
    EXPECT_EQ(FpsCounter::GetAverageFps(0, 1.f), 0);
    EXPECT_EQ(FpsCounter::GetAverageFps(5, 0.f), 0);
    EXPECT_EQ(FpsCounter::GetAverageFps(121, 2.f), 60) << "60.5 rounds to even";
}

} // namespace

namespace {

class GooCounterTest : public hud_test::HudTest {};

TEST_F(GooCounterTest, GooCounter_ShowsTheLastIngredientStacksCount) {
    using game::model::Resource;
    engine::SceneObject& counter = Make("goo_counter");
    const auto& label = *counter.FindChild("Label")->GetComponent<engine::Text>();
    game::model::ResourceBank tally;
    tally.Set(*library.FindAsset<Resource>("resources/goo"), 4);
    tally.Set(*library.FindAsset<Resource>("resources/bone"), 7);
    tally.Set(*library.FindAsset<Resource>("resources/gold"), 30); // not an ingredient
    // The label takes one stack's count: 7, not the ingredients' sum of 11 and not the gold's 30.
    counter.GetComponent<game::ui::GooCounter>()->UpdateCounter(tally);
    EXPECT_EQ(label.ShownText(), "7");
}

TEST_F(GooCounterTest, GoldenCounter_CountsEveryBagPickedUpAndARunStartsItAgain) {
    engine::SceneObject& counter = Make("golden_counter");
    const auto& label = *counter.FindChild("Label")->GetComponent<engine::Text>();
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    EXPECT_EQ(label.ShownText(), "2");
    // The run start keeps the label until the next pickup.
    game::flow::RunManager::OnRunStarted.Raise();
    EXPECT_EQ(label.ShownText(), "2");
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    // 1 and not 3: the run start had already cleared the tally, although the label still read 2.
    EXPECT_EQ(label.ShownText(), "1");
}

} // namespace
