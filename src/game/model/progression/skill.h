// Skill: one node of the skill tree. Each level bought changes one stat by a
// fixed amount; level L costs entry L of `costPerLevel`, and the number of
// entries is the number of levels. Bought levels live in the save, one byte per
// node index, never in the tree, so content may give a skill at most 255 cost
// entries (more is a content error).
//
//   value:
//     name: Skills/Timer.Name
//     description: Skills/Timer.Description
//     icon: icons/timer
//     costPerLevel: [{ obj: resources/gold, stacks: 10 }, { obj: resources/gold, stacks: 25 }]
//     stat: { statType: { _fieldName: level.levelTimer }, statInt: 5 }
//     bigSkill: true
//     position: [120, -40]
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/render/sprite.h>
#include <engine/text/localized_string.h>
#include <game/model/items/item_types.h>
#include <game/model/progression/tree.h>
#include <game/model/stats/stat_delta.h>

namespace game::model {

/// The shape of the connection drawn from a skill's parent to it.
enum class SkillConnectionShape : std::uint8_t { Circular = 0, Straight = 1 };
/// An authoring note: the biome stage at which a skill is meant to become reachable.
enum class SkillPlannedBiomeStage : std::uint8_t { None = 0, Biome1 = 1, Biome2 = 2, Biome3 = 3, Biome4 = 4 };

struct Skill {
    /// Levels a byte can count.
    static constexpr std::uint8_t MAX_LEVELS = 255;

    /// The tooltip's title and text.
    engine::LocalizedString name;
    engine::LocalizedString description;
    /// The node's picture.
    engine::Sprite icon;
    /// Entry i is paid to go from level i to level i + 1.
    std::vector<ResourceStack> costPerLevel;
    /// The stat each level changes, and by how much.
    StatDelta stat;
    bool hideStatValueComparisonInTooltip = false;
    /// The tooltip's before and after as a percentage of the stat's base value.
    bool showStatValueComparisonAsPercentage = false;
    /// For percentage stats, the real percentage before and after rather than the gain from 0 %.
    bool showRealBasePercentageValueComparison = false;
    /// The node sparkles while it can be bought.
    bool rareSkill = false;
    /// The node is drawn at the larger scale.
    bool bigSkill = false;
    SkillPlannedBiomeStage plannedUnlockBiome = SkillPlannedBiomeStage::None;
    SkillConnectionShape incomingConnectionShape = SkillConnectionShape::Circular;
    /// Where the node sits in the tree's content area, in content units.
    engine::Vector2 position{0.f};

    /// The number of cost entries, at most MAX_LEVELS (content cannot give more; one made in code
    /// with more keeps the first MAX_LEVELS rather than wrapping to few); 0 levels can never be
    /// bought.
    std::uint8_t Levels() const noexcept {
        return costPerLevel.size() > MAX_LEVELS ? MAX_LEVELS : static_cast<std::uint8_t>(costPerLevel.size());
    }

    static void Describe(engine::Schema<Skill>& schema);
};

/// The one authored tree of every skill of the game; its node indexes are the
/// indexes of the save's skill levels, so it is only ever appended to.
class SkillTree final : public Tree<Skill> {
public:
    static void Describe(engine::Schema<SkillTree>& schema) { DescribeTree(schema); }
};

using SkillNode = NodeHandle<Skill>;

struct FieldProblem;
/// What is wrong with a skill as content set it (more cost entries than levels), or none.
std::optional<FieldProblem> ContentProblem(const Skill& skill);

} // namespace game::model

// Content reads a skill through a kind that checks its number of levels (progression_types.cpp).
template <>
struct engine::FieldKind<game::model::Skill>;
