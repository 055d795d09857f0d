/*
 * Buys skill levels and turns bought levels into stats. A level byte counts the levels already
 * bought and sits in the caller's span at the node's index, so it is also the position of the next
 * cost. A purchase makes all its checks first and only then changes the bank, the level and the
 * statistics. The effects read the same bytes and add each skill's stat change once per level.
 */
#include <engine/core/errors.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stats_extensions.h>

namespace game::model {
namespace {

// Raises for a node without a skill, so callers can use the reference without a test.
const Skill& SkillOf(const SkillNode& node) {
    const Skill* skill = node.Value();
    if (!skill) throw engine::ArgumentError("The skill is not a node of a loaded tree. (Parameter 'skill')");
    return *skill;
}

std::size_t LevelIndex(const SkillNode& node, std::size_t levelCount) {
    // The unsigned cast lets one comparison reject both ends: an index of -1 becomes 4294967295,
    // which is beyond the span.
    const auto index = static_cast<std::uint32_t>(node.index);
    if (index >= levelCount) throw engine::IndexOutOfRangeError();
    return index;
}

/// The parent has a level, or there is no parent.
bool ParentUnlocked(const SkillNode& node, std::span<const std::uint8_t> levels) {
    const SkillNode parent = node.Parent();
    return !parent || levels[LevelIndex(parent, levels.size())] != 0;
}

} // namespace

bool PurchaseSkill::TryPurchaseSkill(const SkillNode& skill, std::span<std::uint8_t> currentLevels,
                                     ResourceBank& bank, GameplayStatistics& statistics) {
    // The index and the node are checked before anything is written, so an error raised by either
    // leaves bank and levels as they were.
    const std::size_t index = LevelIndex(skill, currentLevels.size());
    const Skill& bought = SkillOf(skill);
    if (!ParentUnlocked(skill, currentLevels)) return false;
    const std::uint8_t level = currentLevels[index];
    if (level >= bought.Levels()) return false;
    // At level 0 this is costPerLevel[0] and the level becomes 1; with three costs, level 3 has
    // already been refused above.
    const ResourceStack& cost = bought.costPerLevel[level];
    if (!ResourceBankExtensions::CanAfford(bank, cost)) return false;

    const Resource* resource = cost.obj.TryGet();
    // The subtraction relies on the CanAfford test just passed. A cost without a resource skips
    // the payment, yet the level is still gained.
    if (resource) bank.Set(ItemUnion(resource), bank[ItemUnion(resource)] - cost.stacks);
    currentLevels[index] = static_cast<std::uint8_t>(level + 1);
    // Listeners run after the payment and the new level are in place, but before the statistics
    // count the purchase.
    OnSkillPurchased.Raise(Event(skill, level, currentLevels[index], resource, cost.stacks));
    statistics.RegisterSkillBought();
    return true;
}

// Takes the bank and the statistics from the save handler, while the levels remain the caller's
// span. A save is requested only after a successful purchase.
bool PurchaseSkill::TryPurchaseSkill(const SkillNode& skill, std::span<std::uint8_t> currentLevels) {
    SaveDataHandler* handler = SaveDataHandler::Instance();
    if (!handler) throw engine::InvalidOperationError("Buying a skill needs an enabled save handler.");
    if (!TryPurchaseSkill(skill, currentLevels, handler->data.resources, handler->data.gameplayStatistics)) {
        return false;
    }
    handler->RequestSave(SAVE_DELAY_SECONDS);
    return true;
}

bool PurchaseSkill::CanAfford(const SkillNode& skill, std::span<const std::uint8_t> currentLevels) {
    return CanAfford(skill, currentLevels, PlayerInventory::Instance());
}

// The parent is not tested here, so true does not promise that TryPurchaseSkill will succeed.
bool PurchaseSkill::CanAfford(const SkillNode& skill, std::span<const std::uint8_t> currentLevels,
                              const ResourceBank& bank) {
    const std::uint8_t level = currentLevels[LevelIndex(skill, currentLevels.size())];
    const Skill& wanted = SkillOf(skill);
    // A level at or past the last (a save may hold any byte) leaves nothing to afford.
    if (level >= wanted.Levels()) return false;
    return ResourceBankExtensions::CanAfford(bank, wanted.costPerLevel[level]);
}

void ApplyTreeEffects::ApplyEffect(Stats& stats, const SkillNode& skillNode, std::uint8_t levelsToAdd) {
    const Skill& skill = SkillOf(skillNode);
    if (levelsToAdd == 0) return;
    // The scaling works on a local copy, which keeps the skill's authored change intact for the
    // next use. Level 3 adds three times the change.
    StatDelta change = skill.stat;
    StatsExtensions::Multiply(change, levelsToAdd);
    StatsExtensions::Add(stats, change);
}

void ApplyTreeEffects::ApplyEffectAll(Stats& stats, const SkillTree& skillTree,
                                      std::span<const std::uint8_t> skillLevels) {
    // Checked before the loop, so a span that is too short raises before any stat has changed; a
    // longer one is accepted and its surplus ignored.
    if (skillLevels.size() < static_cast<std::size_t>(skillTree.Count()))
        throw engine::IndexOutOfRangeError();
    for (const SkillNode node : skillTree)
        ApplyEffect(stats, node, skillLevels[static_cast<std::size_t>(node.index)]);
}

} // namespace game::model
