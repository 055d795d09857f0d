/*
 * Checks buying skill levels: a purchase takes the price from a bank, raises the skill's byte in
 * an array indexed like the tree's nodes, counts in the statistics and sends an event. Buy works
 * on the fixture's own array, bank and statistics, so a test can set them directly; one test uses
 * the overloads that work on the save and need a save handler in the world. A refusal returns
 * false and a bad argument throws, both before anything changes. The last test turns the bought
 * levels into changes of the stats.
 */
#include <vector>

#include "../kitchen_fixture.h"
#include "../support/data_folder.h"
#include <gtest/gtest.h>

#include <engine/render/sprite_atlas.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_handler.h>

namespace {

using game::model::GameplayStatistics;
using game::model::ItemUnion;
using game::model::ResourceBank;
using game::model::SkillNode;
using game::model::Stats;
namespace ApplyTreeEffects = game::model::ApplyTreeEffects;
namespace PurchaseSkill = game::model::PurchaseSkill;

class PurchaseSkillTest : public model_test::KitchenTest {
protected:
    PurchaseSkillTest() {
        // The event is shared and not part of the fixture, so the handler is added for a scene
        // object of this test's world. It keeps the address of the events vector, which stays the
        // same while the fixture lives.
        PurchaseSkill::OnSkillPurchased.Add(
            listener, [list = &events](const PurchaseSkill::Event& event) { list->push_back(event); });
    }

    bool Buy(std::int32_t index) {
        return PurchaseSkill::TryPurchaseSkill(Skills()[index], levels, bank, statistics);
    }

    engine::SceneObject& listener = Object("Screen");
    std::vector<PurchaseSkill::Event> events;
    // One byte for each of the tree's four nodes, all at level 0. The parentheses matter: braces
    // would make a vector of the two elements 4 and 0.
    std::vector<std::uint8_t> levels = std::vector<std::uint8_t>(4, 0);
    ResourceBank bank;
    GameplayStatistics statistics;
};

TEST_F(PurchaseSkillTest, TheAuthoredTreeReadsItsSkills) {
    ASSERT_EQ(Skills().Count(), 4);
    const game::model::Skill& cooking = *Skills()[1].Value();
    EXPECT_EQ(cooking.Levels(), 3u);
    EXPECT_TRUE(cooking.bigSkill);
    EXPECT_EQ(cooking.incomingConnectionShape, game::model::SkillConnectionShape::Straight);
    EXPECT_EQ(cooking.position, engine::Vector2(120.f, -40.f));
    EXPECT_EQ(cooking.stat.StatFloat(), 0.1f);
    EXPECT_EQ(Skills()[3].Parent(), Skills()[1]);
    // A skill without levels is valid content; a later test shows that it can't be bought.
    EXPECT_EQ(Skills()[2].Value()->Levels(), 0u);
    EXPECT_EQ(Skills()[0].Value()->description, engine::LocalizedString("Skills", "Timer.Description"));
    EXPECT_EQ(Skills()[0].Value()->icon, engine::SpriteAtlases::Find("props/blue_block"));
    EXPECT_EQ(Skills()[0].Value()->stat.statInt, 5);
    EXPECT_EQ(Skills()[3].Value()->stat.statInt, -2);
}

TEST_F(PurchaseSkillTest, BuyingALevelChargesTheBankRaisesTheLevelAndTellsTheListeners) {
    bank.Set(Gold(), 25);
    // The levels of this skill cost 10, 20 and 30 gold, so 25 - 10 leaves 15.
    ASSERT_TRUE(Buy(0));
    EXPECT_EQ(levels, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(bank[Gold()], 15u);
    EXPECT_EQ(statistics.TotalSkillsBought(), 1u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].skill, Skills()[0]);
    EXPECT_EQ(events[0].spentResource.TryGet(), &Gold());
    EXPECT_EQ(events[0].spentAmount, 10u);
    EXPECT_EQ(events[0].oldLevel, 0u);
    EXPECT_EQ(events[0].newLevel, 1u);
    EXPECT_EQ(events[0].LevelDifference(), 1u);

    // Exactly the amount: affordable, and the stack is gone.
    bank.Set(Gold(), 20);
    // The price follows the level already held: at level 1 it is the second entry, 20.
    EXPECT_TRUE(PurchaseSkill::CanAfford(Skills()[0], levels, bank));
    EXPECT_TRUE(Buy(0));
    // A stack that reaches 0 is removed, not kept as an empty entry.
    EXPECT_EQ(bank.Count(), 0);
    EXPECT_FALSE(PurchaseSkill::CanAfford(Skills()[0], levels, bank)); // 30 for the third
    bank.Set(Gold(), 100);
    EXPECT_TRUE(Buy(0));
    EXPECT_FALSE(Buy(0)); // three entries, three levels
    // 100 - 30 = 70: the refused fourth purchase took nothing.
    EXPECT_EQ(bank[Gold()], 70u);
    EXPECT_FALSE(PurchaseSkill::CanAfford(Skills()[0], levels, bank)); // nothing left to buy
    // A level past the three prices has to count as sold out; used as an index it would read
    // beyond the list.
    levels[0] = 200;                                                   // as a save may hold it
    EXPECT_FALSE(PurchaseSkill::CanAfford(Skills()[0], levels, bank));
    EXPECT_FALSE(Buy(0));
    // Only the three purchases that went through were sent and counted.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(statistics.TotalSkillsBought(), 3u);
}

TEST_F(PurchaseSkillTest, AChildNeedsItsParentAndARefusalChangesNothing) {
    bank.Set(Goo(), 10);
    bank.Set(Gold(), 5);
    // The 10 goo would cover the price of 2, so the parent alone is the reason for this refusal.
    EXPECT_FALSE(Buy(1)); // the root is not bought
    EXPECT_FALSE(Buy(0)); // not affordable
    EXPECT_FALSE(Buy(2)); // no levels at all
    EXPECT_EQ(levels, (std::vector<std::uint8_t>(4, 0)));
    EXPECT_EQ(bank[Goo()], 10u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(statistics.TotalSkillsBought(), 0u);

    levels[0] = 2; // any level of the parent opens its children
    EXPECT_TRUE(Buy(1));
    EXPECT_EQ(bank[Goo()], 8u);
}

TEST_F(PurchaseSkillTest, ALevelArrayWithoutTheSkillsByteIsRefusedBeforeAnyChange) {
    bank.Set(Bone(), 5);
    // The parent, node 1, has its byte and is bought, so what raises is the missing byte of node 3
    // itself.
    std::vector<std::uint8_t> shortLevels{1, 1};
    EXPECT_THROW(PurchaseSkill::TryPurchaseSkill(Skills()[3], shortLevels, bank, statistics),
                 engine::IndexOutOfRangeError);
    EXPECT_THROW(PurchaseSkill::TryPurchaseSkill(SkillNode::Invalid(), levels, bank, statistics),
                 engine::IndexOutOfRangeError);
    // Nine bytes cover index 5, so the level lookup passes and the node that the tree lacks is
    // caught by its own check.
    std::vector<std::uint8_t> longLevels(9, 0);
    EXPECT_THROW(PurchaseSkill::TryPurchaseSkill(SkillNode(&Skills(), 5), longLevels, bank, statistics),
                 engine::ArgumentError); // a byte for it, but no node
    EXPECT_EQ(bank[Bone()], 5u);
    EXPECT_TRUE(events.empty());
}

TEST_F(PurchaseSkillTest, TheGameBuysOnTheSaveAndAsksForASaveLater) {
    // Without a bank and statistics the purchase uses those of the save, and no save handler
    // exists yet.
    EXPECT_THROW(PurchaseSkill::TryPurchaseSkill(Skills()[0], levels), engine::InvalidOperationError);
    const model_test::TemporaryDataFolder folder;
    game::model::SaveDataHandler& handler = world.AddDataAsset<game::model::SaveDataHandler>();
    handler.Init();
    game::model::SaveData& save = handler.data;
    // The save needs a byte for each node, or the purchase would throw as it does for a short
    // array.
    save.skillLevels.assign(4, 0);
    // The player's inventory is the save's own bank, not a copy, so whatever is spent there is
    // saved.
    EXPECT_EQ(&game::model::PlayerInventory::Instance(), &save.resources);
    EXPECT_TRUE(game::model::PlayerInventory::TryAddAndReveal(Gold(), 12));
    EXPECT_TRUE(save.gameplayStatistics.ContainsKey(Gold().Id())); // revealed

    EXPECT_TRUE(PurchaseSkill::CanAfford(Skills()[0], save.skillLevels));
    ASSERT_TRUE(PurchaseSkill::TryPurchaseSkill(Skills()[0], save.skillLevels));
    EXPECT_EQ(save.skillLevels[0], 1u);
    EXPECT_EQ(save.resources[Gold()], 2u);
    EXPECT_EQ(save.gameplayStatistics.TotalSkillsBought(), 1u);
    EXPECT_EQ(events.size(), 1u);
    // The purchase only asks for a save; the file is written by a later SavePendingIfDue.
    EXPECT_TRUE(handler.HasPendingSave());

    // Due 1.5 s of real time after the purchase, and not a frame before.
    const model_test::fs::path file = folder.Path() / "save" / "0" / "save.sav";
    // 1/1024 is a power of two, so both frame times are exact in binary and add up to exactly 1.5.
    // A decimal step could land just short of it.
    Frame(1.5 - 1.0 / 1024);
    handler.SavePendingIfDue();
    EXPECT_FALSE(model_test::fs::exists(file));
    Frame(1.0 / 1024);
    handler.SavePendingIfDue();
    EXPECT_TRUE(model_test::fs::exists(file));
    EXPECT_FALSE(handler.HasPendingSave());

    EXPECT_FALSE(PurchaseSkill::TryPurchaseSkill(Skills()[0], save.skillLevels)); // 20 gold now
    // A refusal changes nothing and so asks for no save.
    EXPECT_FALSE(handler.HasPendingSave());
}

TEST_F(PurchaseSkillTest, TheTreesEffectsAddEachSkillsChangeTimesItsLevelOnce) {
    Stats base;
    // On a base of 1, 0.1 x 3 added once differs from 0.1 added three times.
    base.cooking.potCookingRateMultiplier = 1.f;
    Stats stats = base;
    // With all levels at 0 the stats must come out unchanged.
    ApplyTreeEffects::ApplyEffectAll(stats, Skills(), levels);
    EXPECT_EQ(stats, base);

    // Expected changes: 5 x 2 = 10 for the timer, 0.1 x 3 for the cooking rate, nothing for the
    // skill without levels, and -2 x 4 = -8 for the damage.
    const std::vector<std::uint8_t> bought{2, 3, 0, 4};
    ApplyTreeEffects::ApplyEffectAll(stats, Skills(), bought);
    EXPECT_EQ(stats.level.levelTimer, base.level.levelTimer + 10);
    EXPECT_EQ(stats.cooking.potCookingRateMultiplier, 1.f + 0.1f * 3.f);
    EXPECT_NE(stats.cooking.potCookingRateMultiplier, 1.f + 0.1f + 0.1f + 0.1f);
    EXPECT_EQ(stats.weapon.baseDamage, base.weapon.baseDamage - 8);

    Stats untouched = base;
    // The first three nodes have their bytes, so the length must be tested before the first
    // effect; otherwise the timer would already be changed when the fourth node raises.
    const std::vector<std::uint8_t> tooShort{1, 1, 1};
    EXPECT_THROW(ApplyTreeEffects::ApplyEffectAll(untouched, Skills(), tooShort),
                 engine::IndexOutOfRangeError);
    EXPECT_EQ(untouched, base);
    EXPECT_THROW(ApplyTreeEffects::ApplyEffect(untouched, SkillNode::Invalid(), 1), engine::ArgumentError);
}

} // namespace
