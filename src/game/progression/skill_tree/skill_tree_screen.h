// SkillTree (the screen; the authored tree is model::SkillTree): every skill of
// the tree as a SkillView at its authored position inside a scrollable,
// zoomable content area, with a ParentArrow from each shown skill to its
// parent. View i of each pool always shows node i.
//
// Opening rebuilds the views only when the save's levels changed since the
// last rebuild, follows purchases (the bought node, its children and
// grandchildren are bound again) and bank changes (connections re-coloured
// where a node's state changed), ignores purchases for a moment, and frames
// every buyable skill on the first frame. Closing writes a pending save at
// once. While still closed, the kitchen starts PrewarmAsync, which makes the
// views a few per frame so that the first opening finds them ready. A small
// pool of one-shot particle effects plays on nodes when they are revealed or
// bought.
//
// The screen must be enabled before SkillTreeAnimations: the animations expect
// the screen's purchase listener to have run first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/ui/rect_transform.h>
#include <foundation/pooling/view_able_collection.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/progression/skill.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/skill_view.h>

namespace engine {
class ScrollRect;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
struct SaveData;
namespace PurchaseSkill {
struct Event;
}
} // namespace game::model

namespace game::progression {

class SkillOneShotEffects;

class SkillTree final : public engine::Component {
public:
    /// The least zoom when the scroll view has no pinch component.
    static constexpr float DEFAULT_MIN_ZOOM = 0.15f;

    using SkillViewPool = foundation::ViewAbleCollection<SkillView, engine::RectTransform, SkillViewData>;
    using ArrowViewPool =
        foundation::ViewAbleCollection<ParentArrow, engine::RectTransform, ParentArrowViewData>;

    static void Describe(engine::Schema<SkillTree>& schema);

    /// The node views in pool order; view i shows node i (destroyed ones read as none).
    std::span<const engine::Ref<SkillView>> SkillViews() const noexcept { return _skillViews.AsSpan(); }
    /// The connection views in pool order; view i leads into node i, roots have none.
    std::span<const engine::Ref<ParentArrow>> ArrowViews() const noexcept { return _arrowViews.AsSpan(); }
    /// Purchases are ignored for a moment of real time after the screen opens.
    bool PurchaseInputLocked() const;
    /// The save record of the enabled save handler, or nullptr.
    static model::SaveData* Save();
    const model::SkillTree* View() const noexcept { return _skillTree.TryGet(); }
    /// Stores the tree and rebuilds.
    void SetView(const model::SkillTree* tree);

    /// Binds every view again and lays out every connection.
    void RefreshTreeView();
    /// Binds the node and its descendants down to `depth` levels again with the save's levels.
    void RefreshNode(const model::SkillNode& node, std::uint32_t depth);
    /// Lays out every connection from the current node views.
    void RefreshArrows();
    /// Makes the views (and the effect instances) ahead of time while the screen is closed; once.
    engine::Task<> PrewarmAsync(engine::CancellationToken token);
    /// One-shot particles on a node (the node view's reveal and purchase feedback).
    void PlayRevealEffect(SkillView& view);
    void PlayPurchaseEffect(SkillView& view, bool bigOrRare);
    /// Zooms and centres on the buyable skills.
    void FrameAvailableSkills();
    /// The pinch component's lower zoom bound, else DEFAULT_MIN_ZOOM.
    float GetMinZoom() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SkillPurchased(const model::PurchaseSkill::Event& purchase);
    void InventoryChanged(const model::ItemUnion& item, std::uint64_t count);
    void RefreshArrow(SkillView& view);
    /// Binds the view to the node with the levels and puts it at the skill's position.
    static void Bind(SkillView& view, const model::SkillNode& node, std::span<std::uint8_t> levels);
    /// No copy was taken yet, or the save's levels differ from it (or no longer live where the
    /// views were bound to them).
    bool SkillLevelsChangedSinceRefresh(const model::SaveData& save) const;
    /// The save's levels no longer live where the views were bound to them.
    bool SkillLevelsMoved() const;
    engine::Task<> AutoZoomNextFrame(engine::CancellationToken token);
    /// A free effect instance (one that is inactive or done), else a new one, moved under the view
    /// as its last child and active; nullptr without a template.
    SkillOneShotEffects* TryGetOneShotEffects(SkillView* view);
    SkillOneShotEffects& CreateOneShotEffects();

    engine::Ref<const model::SkillTree> _skillTree;
    SkillViewPool _skillViews;
    ArrowViewPool _arrowViews;
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _purchaseInputLockDuration = 0.1f;
    bool _autoZoomOnOpen = true;
    float _autoZoomMax = 1.2f;
    float _autoZoomPadding = 250.f;
    std::int32_t _prewarmInstancesPerFrame = 10;
    engine::TemplateRef<SkillOneShotEffects> _oneShotEffectsPrefab;
    std::int32_t _prewarmOneShotEffects = 3;

    float _purchaseInputLockedUntil = 0.f;
    std::optional<engine::CancellationTokenSource> _autoZoomRoutine;
    bool _prewarmStarted = false;
    std::optional<std::vector<std::uint8_t>> _refreshedSkillLevels;
    /// Where the levels that the views were bound to lived, compared and never followed: a load
    /// replaces the save's array, and views must not keep reading the old one.
    std::uintptr_t _refreshedSkillLevelsStorage = 0;
    model::UnsafeResourceBankRef _bank;
    std::vector<engine::Ref<SkillOneShotEffects>> _oneShotEffects;
};

} // namespace game::progression
