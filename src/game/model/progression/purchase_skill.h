// PurchaseSkill: the rule that buys one level of a skill against the bank, and
// the event that every interested screen and manager hears afterwards.
//
// A level can be bought when the skill is a root or its parent has a level,
// when it is not fully bought, and when the bank holds that level's cost. The
// game buys on the enabled save handler's record, which then saves
// SAVE_DELAY_SECONDS later; the forms that take a bank and statistics serve
// tools and tests.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/event.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/progression/skill.h>
#include <game/model/statistics/gameplay_statistics.h>
#include <game/model/stats/stats.h>

namespace game::model {

namespace PurchaseSkill {

/// Seconds of real time between a purchase and the save it asks for.
inline constexpr float SAVE_DELAY_SECONDS = 1.5f;

struct Event {
    Event(SkillNode bought, std::uint8_t before, std::uint8_t after, const Resource* spent,
          std::uint64_t amount)
        : skill(bought)
        , spentResource(spent)
        , spentAmount(amount)
        , oldLevel(before)
        , newLevel(after) {}

    std::uint8_t LevelDifference() const noexcept { return static_cast<std::uint8_t>(newLevel - oldLevel); }

    SkillNode skill;
    engine::Ref<const Resource> spentResource;
    std::uint64_t spentAmount = 0;
    std::uint8_t oldLevel = 0;
    std::uint8_t newLevel = 0;
};

/// Raised after each purchase, once the bank is charged and the level raised.
inline engine::StaticEvent<const Event&> OnSkillPurchased;

/// Buys one level of the skill: charges the bank with the level's cost, raises
/// the level in `currentLevels` (the save's, one byte per node index), raises
/// OnSkillPurchased and counts the purchase in the statistics. False, with
/// nothing changed, when a rule is not met. Raises, before any change,
/// engine::ArgumentError for a handle that is not a node of a live tree and
/// engine::IndexOutOfRangeError when `currentLevels` has no byte for the skill or
/// its parent.
bool TryPurchaseSkill(const SkillNode& skill, std::span<std::uint8_t> currentLevels, ResourceBank& bank,
                      GameplayStatistics& statistics);

/// TryPurchaseSkill with the enabled save handler's bank and statistics; after a
/// purchase it asks the handler for a save SAVE_DELAY_SECONDS later. Raises
/// engine::InvalidOperationError while no save handler is enabled.
bool TryPurchaseSkill(const SkillNode& skill, std::span<std::uint8_t> currentLevels);

/// The bank holds the cost of the skill's next level; false for a skill that is
/// fully bought. Raises as TryPurchaseSkill does.
bool CanAfford(const SkillNode& skill, std::span<const std::uint8_t> currentLevels, const ResourceBank& bank);
/// CanAfford against the enabled save handler's bank.
bool CanAfford(const SkillNode& skill, std::span<const std::uint8_t> currentLevels);

} // namespace PurchaseSkill

namespace ApplyTreeEffects {

/// Adds the skill's change times `levelsToAdd` to the stats (one multiplication
/// and one addition). Nothing for 0 levels; engine::ArgumentError for a handle
/// that is not a node of a live tree.
void ApplyEffect(Stats& stats, const SkillNode& skillNode, std::uint8_t levelsToAdd);
/// ApplyEffect for every node in index order with its level. Raises
/// engine::IndexOutOfRangeError, before any change, when `skillLevels` has fewer
/// bytes than the tree has nodes.
void ApplyEffectAll(Stats& stats, const SkillTree& skillTree, std::span<const std::uint8_t> skillLevels);

} // namespace ApplyTreeEffects
} // namespace game::model
