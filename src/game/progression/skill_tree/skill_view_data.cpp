/*
 * Works out the state of a bound node from the shared level array and passes purchases on. Levels
 * are read through GetLevel, which checks the index, and skill data through SkillOf, which throws
 * when the node has no skill. Buyable and Visible get the parent and grandparent from the caller,
 * since nothing here walks the tree.
 */
#include <engine/core/errors.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/skill_view_data.h>

namespace game::progression {
namespace {

const model::Skill& SkillOf(const SkillViewData& data) {
    const model::Skill* skill = data.skillNode.Value();
    if (!skill) throw engine::ArgumentError("The view is bound to no node of a loaded tree.");
    return *skill;
}

} // namespace

std::uint8_t SkillViewExtensions::GetLevel(const SkillViewData& data, const model::SkillNode& node) {
    // As an unsigned number a negative index is huge (-1 becomes 4294967295), so the one
    // comparison below rejects it too.
    const auto index = static_cast<std::uint32_t>(node.index);
    if (index >= data.currentLevels.size()) throw engine::IndexOutOfRangeError();
    return data.currentLevels[index];
}

std::uint8_t SkillViewExtensions::GetLevel(const SkillViewData& data) {
    return GetLevel(data, data.skillNode);
}

bool SkillViewExtensions::Bought(const SkillViewData& data, const model::SkillNode& node) {
    return GetLevel(data, node) != 0;
}

bool SkillViewExtensions::Bought(const SkillViewData& data) {
    return Bought(data, data.skillNode);
}

bool SkillViewExtensions::Buyable(const SkillViewData& data, const model::SkillNode& parent) {
    return !parent.IsValid() || Bought(data, parent);
}

bool SkillViewExtensions::Visible(const SkillViewData& data, const model::SkillNode& grandParent,
                                  const model::SkillNode& parent) {
    if (Buyable(data, parent)) return true;
    // Reached only with a valid, unbought parent. An invalid grandparent means that parent is a
    // root, so a root's children are previewed before anything is bought.
    return SHOW_LOCKED_GRANDCHILDREN && (!grandParent.IsValid() || Bought(data, grandParent));
}

bool SkillViewExtensions::FullyBought(const SkillViewData& data) {
    return GetLevel(data) >= SkillOf(data).Levels();
}

bool SkillViewExtensions::Affordable(const SkillViewData& data) {
    const model::Skill& skill = SkillOf(data);
    const std::uint8_t level = GetLevel(data);
    // The current level indexes the next cost: at level 2, entry 2 pays for the third level. This
    // throws past the last entry even when there is no save handler.
    if (level >= skill.costPerLevel.size()) throw engine::IndexOutOfRangeError();
    const model::SaveDataHandler* handler = model::SaveDataHandler::Instance();
    if (!handler) return false;
    return model::ResourceBankExtensions::CanAfford(handler->data.resources, skill.costPerLevel[level]);
}

const engine::Sprite& SkillViewExtensions::GetIcon(const SkillViewData& data) {
    return SkillOf(data).icon;
}

bool SkillViewExtensions::TryPurchase(const SkillViewData& data) {
    return model::PurchaseSkill::TryPurchaseSkill(data.skillNode, data.currentLevels);
}

} // namespace game::progression
