// SkillViewData and SkillViewExtensions: what a skill node view is bound to
// (a node and the save's level array itself, shared, not copied) and the rules
// that the node view, the tooltip and the unlock animations all apply to it.
//
// A node is buyable when it is a root or its parent is bought; it is visible
// when buyable, or as a locked preview when its grandparent is bought or it has
// no grandparent. So the tree shows what can be bought now and one ring of
// previews beyond it, and nothing further.
#pragma once

#include <cstdint>
#include <span>

#include <engine/render/sprite.h>
#include <game/model/progression/skill.h>

namespace game::progression {

struct SkillViewData {
    SkillViewData() = default;
    SkillViewData(model::SkillNode node, std::span<std::uint8_t> levels)
        : skillNode(node)
        , currentLevels(levels) {}

    operator model::SkillNode() const noexcept { return skillNode; }

    model::SkillNode skillNode;
    /// One byte per node index: the save's array, which outlives every view bound to it.
    std::span<std::uint8_t> currentLevels;
};

/// The state that colours the connection into a node.
enum class ConnectionVisualState : std::int32_t {
    Locked = 0,
    Affordable = 1,
    NotAffordable = 2,
    FullyBought = 3
};

namespace SkillViewExtensions {

/// Locked previews are shown one ring beyond what can be bought.
inline constexpr bool SHOW_LOCKED_GRANDCHILDREN = true;

/// The node's byte of the level array; raises IndexOutOfRangeError past its end.
std::uint8_t GetLevel(const SkillViewData& data, const model::SkillNode& node);
std::uint8_t GetLevel(const SkillViewData& data);
bool Bought(const SkillViewData& data, const model::SkillNode& node);
bool Bought(const SkillViewData& data);
/// `parent` is not a valid handle (the node is a root) or has a level.
bool Buyable(const SkillViewData& data, const model::SkillNode& parent);
bool Visible(const SkillViewData& data, const model::SkillNode& grandParent, const model::SkillNode& parent);
bool FullyBought(const SkillViewData& data);
/// The enabled save handler's bank holds cost entry `level` of the skill; only meaningful
/// while not fully bought (raises IndexOutOfRangeError otherwise). False without a save handler.
bool Affordable(const SkillViewData& data);
const engine::Sprite& GetIcon(const SkillViewData& data);
/// PurchaseSkill::TryPurchaseSkill with the node and the level array.
bool TryPurchase(const SkillViewData& data);

} // namespace SkillViewExtensions
} // namespace game::progression
