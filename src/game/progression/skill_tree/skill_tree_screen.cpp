/*
 * Keeps pools of node views and connection arrows in step with the save's skill levels. A full
 * rebuild binds each view to its node and a span over the level array, then lays out arrows, since
 * an arrow needs both of its ends bound and shown. While the screen is open, purchases rebind a
 * small subtree and bank changes only re-colour. The views read the array in place, so its address
 * is recorded at each rebuild and compared before they are used again. Framing runs a frame after
 * opening; prewarming fills the same pools beforehand.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/events/event_system.h>
#include <foundation/containers/span_extensions.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/progression/tree_extensions.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/skill_one_shot_effects.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>

namespace game::progression {

namespace {

/// The smallest positive float: framing gives up on anything no larger.
constexpr float FRAMING_EPSILON = std::numeric_limits<float>::denorm_min();

/// A view that exists and is not on its way out.
template <class T>
bool HasLiveView(std::span<const engine::Ref<T>> views, std::int32_t index) {
    T* view = nullptr;
    return foundation::SpanExtensions::TryGetElement(views, index, view) &&
           !view->Object().IsDestroyRequested();
}

/// Local position := (x, y, 0). A view made while the screen is closed has not been laid out yet,
/// and its rectangle would put it back at its template's anchored position when first created; so
/// the position goes into the rectangle's anchored position, which then places it.
void PlaceAt(engine::SceneObject& object, engine::Vector2 position) {
    engine::Transform& transform = object.Transform();
    if (engine::RectTransform* rect = object.GetComponent<engine::RectTransform>()) {
        // Example: anchored x 10 and local x 60 after this call mean an anchor reference of 50. To
        // reach x 200 the anchored value becomes 10 + (200 - 60) = 150, and 150 + 50 gives 200.
        // Without the call, the local position could still be out of step with the anchors.
        rect->Apply(); // the local position is now the anchored one plus the anchor reference
        const engine::Vector2 local(transform.LocalPosition());
        rect->SetAnchoredPosition(rect->AnchoredPosition() + (position - local));
    }
    // Also serves objects without a rectangle, and puts the depth at 0.
    transform.SetLocalPosition({position.x, position.y, 0.f});
}

} // namespace

void SkillTree::Describe(engine::Schema<SkillTree>& schema) {
    schema.Field("_skillTree", &SkillTree::_skillTree);
    schema.Field("_skillViews", &SkillTree::_skillViews);
    schema.Field("_arrowViews", &SkillTree::_arrowViews);
    schema.Field("_scrollRect", &SkillTree::_scrollRect);
    schema.Field("_purchaseInputLockDuration", &SkillTree::_purchaseInputLockDuration).AtLeast(0.f);
    schema.Field("_autoZoomOnOpen", &SkillTree::_autoZoomOnOpen);
    schema.Field("_autoZoomMax", &SkillTree::_autoZoomMax).AtLeast(0.01f);
    schema.Field("_autoZoomPadding", &SkillTree::_autoZoomPadding).AtLeast(0.f);
    // A bound of 0 would make prewarming wait a frame for each node, even one that already has its
    // views.
    schema.Field("_prewarmInstancesPerFrame", &SkillTree::_prewarmInstancesPerFrame).AtLeast(1);
    schema.Field("_oneShotEffectsPrefab", &SkillTree::_oneShotEffectsPrefab);
    schema.Field("_prewarmOneShotEffects", &SkillTree::_prewarmOneShotEffects).AtLeast(0);
}

// The deadline itself counts as unlocked, and its initial value of 0 leaves input open before the
// first opening.
bool SkillTree::PurchaseInputLocked() const {
    return engine::Time::RealTime() < _purchaseInputLockedUntil;
}

model::SaveData* SkillTree::Save() {
    model::SaveDataHandler* handler = model::SaveDataHandler::Instance();
    return handler ? &handler->data : nullptr;
}

void SkillTree::SetView(const model::SkillTree* tree) {
    // Stored first, because the rebuild reads the member. A null tree counts as zero nodes, so the
    // rebuild hides all existing views and arrows.
    _skillTree = engine::Ref<const model::SkillTree>(tree);
    RefreshTreeView();
}

// ---- Opening and closing ---------------------------------------------------------------------

void SkillTree::OnEnable() {
    model::SaveData* save = Save();
    if (!save) return;
    // Sizing comes before the comparison below, so an array that had to grow shows up as changed
    // and leads to a rebuild.
    if (const model::SkillTree* tree = _skillTree.TryGet())
        model::SaveDataExtensions::EnsureSkillLevelsSize(*save, static_cast<std::size_t>(tree->Count()));
    if (SkillLevelsChangedSinceRefresh(*save)) RefreshTreeView();

    model::ResourceBank& bank = model::PlayerInventory::Instance();
    // The bank subscribed to is remembered, so that closing removes the listener from that same
    // bank.
    _bank = model::UnsafeResourceBankRef(bank);
    bank.InventoryChanged().Add(this, &SkillTree::InventoryChanged);
    model::PurchaseSkill::OnSkillPurchased.Add(this, &SkillTree::SkillPurchased);

    // Opened at 12.0 s with the default 0.1 s, the screen refuses purchases until 12.1 s.
    _purchaseInputLockedUntil = engine::Time::RealTime() + _purchaseInputLockDuration;

    // A node selected when the screen last closed would otherwise be selected without being framed.
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        const engine::SceneObject* selected = events->SelectedObject();
        if (selected && selected->GetComponent<SkillView>()) events->SetSelectedObject(nullptr);
    }

    // Nothing awaits this task; _autoZoomRoutine is the handle by which closing cancels it.
    if (_autoZoomOnOpen && _scrollRect)
        AutoZoomNextFrame(foundation::GetCancellationTokenSource(*this, _autoZoomRoutine)).Forget();
}

void SkillTree::OnDisable() {
    // Cancelled while the source still exists. Otherwise a screen closed within its first frame
    // could still be framed afterwards.
    foundation::TryCancel(_autoZoomRoutine);
    _autoZoomRoutine.reset();

    if (model::ResourceBank* bank = _bank.Bank())
        bank->InventoryChanged().Remove(this, &SkillTree::InventoryChanged);
    _bank = {};
    model::PurchaseSkill::OnSkillPurchased.Remove(this, &SkillTree::SkillPurchased);

    // A purchase just before closing is written now rather than after its delay.
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance()) handler->FlushPendingSave();
}

engine::Task<> SkillTree::AutoZoomNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    // The views' positions and the viewport's size must be laid out before they are measured.
    engine::Canvas::ForceUpdateCanvases();
    FrameAvailableSkills();
    // The routine is over, so a later close finds nothing to cancel.
    _autoZoomRoutine.reset();
}

bool SkillTree::SkillLevelsChangedSinceRefresh(const model::SaveData& save) const {
    if (!_refreshedSkillLevels) return true;
    // Equal contents are not enough: a load can bring the same levels in a new array, and the
    // views would still point at the old one. The address test also spares the longer comparison
    // of contents.
    if (reinterpret_cast<std::uintptr_t>(save.skillLevels.data()) != _refreshedSkillLevelsStorage)
        return true;
    return *_refreshedSkillLevels != save.skillLevels;
}

// ---- Binding ---------------------------------------------------------------------------------

void SkillTree::Bind(SkillView& view, const model::SkillNode& node, std::span<std::uint8_t> levels) {
    // The view gets a span over the save's own array, not a copy, so it stays valid only as long
    // as that array keeps its place.
    view.SetView(SkillViewData(node, levels));
    // The node must have a skill, as its value is dereferenced for the position.
    PlaceAt(view.Object(), node.Value()->position);
}

void SkillTree::RefreshTreeView() {
    model::SaveData* save = Save();
    if (!save) return;
    const model::SkillTree* tree = _skillTree.TryGet();
    const std::int32_t count = tree ? tree->Count() : 0;
    // A shorter array would make the views read past its end.
    if (tree) model::SaveDataExtensions::EnsureSkillLevelsSize(*save, static_cast<std::size_t>(count));
    // Taken after the resize, because growing the array can move it and leave an earlier span
    // dangling.
    const std::span<std::uint8_t> levels(save->skillLevels);

    // All nodes are bound before the first arrow is laid out: binding decides which views are
    // active, and a parent may come later in the order than its child.
    for (std::int32_t i = 0; i < count; ++i)
        Bind(_skillViews.GetViewAble(i), (*tree)[i], levels);
    // Views left over from a larger tree are hidden: with 50 views and 42 nodes, views 42 to 49 go
    // inactive.
    for (std::int32_t i = count; i < static_cast<std::int32_t>(SkillViews().size()); ++i) {
        if (SkillView* view = SkillViews()[static_cast<std::size_t>(i)].TryGet())
            view->Object().SetActive(false);
    }

    // RefreshArrow returns early for hidden nodes without touching their arrow, so stale arrows
    // have to be cleared here first.
    _arrowViews.DisableAll();
    for (std::int32_t i = 0; i < count; ++i) {
        if (SkillView* view = SkillViews()[static_cast<std::size_t>(i)].TryGet()) RefreshArrow(*view);
    }

    // Copy and address are taken together at the end, and so describe the array the views were
    // just bound to.
    _refreshedSkillLevels = save->skillLevels;
    _refreshedSkillLevelsStorage = reinterpret_cast<std::uintptr_t>(save->skillLevels.data());
}

void SkillTree::RefreshNode(const model::SkillNode& node, std::uint32_t depth) {
    model::SaveData* save = Save();
    // Purchases of another tree have no views here.
    if (!save || !node.IsValid() || node.tree.TryGet() != _skillTree.TryGet()) return;
    // Node 5 needs at least six levels. A negative index turns into a huge unsigned number and is
    // refused as well.
    if (save->skillLevels.size() <= static_cast<std::size_t>(node.index)) return;

    SkillView& view = _skillViews.GetViewAble(node.index);
    Bind(view, node, save->skillLevels);
    // Follows the binding, which decides whether the view is active and so whether it gets an
    // arrow.
    RefreshArrow(view);
    if (depth == 0) return;
    // Parents are bound before their children, because a child's arrow is drawn only when the
    // parent's view is already active. Depth 2 reaches the grandchildren, whose own call gets
    // depth 0 and stops.
    for (const model::SkillNode child : model::TreeExtensions::Children(node))
        RefreshNode(child, depth - 1);
}

// Unlike the full rebuild, this disables nothing beforehand, so the arrow of a node that is now
// hidden stays as it was.
void SkillTree::RefreshArrows() {
    for (std::size_t i = 0; i < SkillViews().size(); ++i) {
        if (SkillView* view = SkillViews()[i].TryGet()) RefreshArrow(*view);
    }
}

void SkillTree::RefreshArrow(SkillView& view) {
    const model::SkillNode node = view.View().skillNode;
    const model::SkillNode parent = node.Parent();
    // A root has nothing to connect to.
    if (!parent.IsValid()) return;
    SkillView* parentView = nullptr;
    if (!foundation::SpanExtensions::TryGetElement(SkillViews(), parent.index, parentView)) return;
    // A hidden node gets no connection; one it already has keeps its state.
    if (!view.Object().ActiveInHierarchy() || !parentView->Object().ActiveInHierarchy()) return;

    // The arrow is stored under the child's index, so that arrow i always belongs to view i;
    // InventoryChanged relies on this pairing.
    ParentArrow& arrow = _arrowViews.GetViewAble(node.index);
    arrow.SetView(
        ParentArrowViewData(parentView->Object(), view.Object(), node.Value()->incomingConnectionShape));
    // An arrow whose look is overridden is still laid out, but keeps its present colours.
    if (!arrow.VisualStateOverridden())
        arrow.ApplyConnectionColors(view.LockedConnectionColor(), view.ConnectionColor());
    // Activated last, once its ends and colours are set, so that it does not appear with stale
    // ones.
    arrow.Object().SetActive(true);
}

// ---- Following the game ----------------------------------------------------------------------

bool SkillTree::SkillLevelsMoved() const {
    const model::SaveData* save = Save();
    // Before the first rebuild the recorded address is 0, so a filled array counts as moved.
    // Without a save there is nothing to compare and the answer is no.
    return save && reinterpret_cast<std::uintptr_t>(save->skillLevels.data()) != _refreshedSkillLevelsStorage;
}

void SkillTree::SkillPurchased(const model::PurchaseSkill::Event& purchase) {
    // Views left on an array that a load or a reset replaced would read freed memory: all are
    // bound again.
    if (SkillLevelsMoved()) {
        RefreshTreeView();
        return;
    }
    // Bound again, the children become buyable and the grandchildren appear as previews. The
    // rebuild copy stays as it was, so the next opening rebuilds everything.
    RefreshNode(purchase.skill, 2);
}

// Item and count are ignored: each view works out for itself whether the change matters to it.
void SkillTree::InventoryChanged(const model::ItemUnion& /*item*/, std::uint64_t /*count*/) {
    // Has to come before the loop, which reads levels through the views' spans.
    if (SkillLevelsMoved()) RefreshTreeView();
    for (std::size_t i = 0; i < SkillViews().size(); ++i) {
        SkillView* view = SkillViews()[i].TryGet();
        // True only when the connection state changed, so most of the arrow work is skipped when a
        // bank change alters nothing visible.
        if (!view || !view->RefreshAffordability()) continue;
        ParentArrow* arrow = nullptr;
        if (!foundation::SpanExtensions::TryGetElement(ArrowViews(), static_cast<std::int64_t>(i), arrow))
            continue;
        // Inactive arrows can wait, since RefreshArrow colours an arrow before showing it.
        if (!arrow->Object().ActiveSelf() || arrow->VisualStateOverridden()) continue;
        arrow->ApplyConnectionColors(view->LockedConnectionColor(), view->ConnectionColor());
    }
}

// ---- Framing ---------------------------------------------------------------------------------

void SkillTree::FrameAvailableSkills() {
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    if (!scroll) return;
    engine::RectTransform* content = scroll->Content();
    engine::RectTransform* viewport = scroll->Viewport();
    if (!content || !viewport || !content->Object().Parent()) return;
    engine::Transform& contentTransform = content->Transform();

    bool any = false;
    // The bounds start inside out, so the first buyable node replaces both of them.
    engine::Vector2 minimum{std::numeric_limits<float>::infinity()};
    engine::Vector2 maximum{-std::numeric_limits<float>::infinity()};
    for (const engine::Ref<SkillView>& ref : SkillViews()) {
        const SkillView* view = ref.TryGet();
        if (!view || !view->Object().ActiveInHierarchy() || !view->IsBuyable()) continue;
        // Measured in the content's own space, where the present zoom and scroll position drop
        // out.
        const engine::Vector3 local = contentTransform.InverseTransformPoint(view->Transform().Position());
        minimum = glm::min(minimum, engine::Vector2(local));
        maximum = glm::max(maximum, engine::Vector2(local));
        any = true;
    }
    // With nothing buyable, zoom and position stay as they are.
    if (!any) return;

    const engine::Vector2 pad{_autoZoomPadding};
    const engine::Vector2 padMin = minimum - pad;
    // Nodes at x 0 and 400 with the default padding of 250 give a left edge of -250 and a width of
    // 900.
    const engine::Vector2 size = maximum + pad - padMin;

    // Content-parent units per viewport unit, so that the zoom fits the viewport however the two
    // are scaled.
    const engine::Transform& viewportTransform = viewport->Transform();
    const engine::Vector3 unitX = content->Object().Parent()->Transform().TransformVector({1.f, 0.f, 0.f});
    const float scale = glm::length(viewportTransform.InverseTransformVector(unitX));
    // The negated comparisons also turn away NaN. A single buyable node with zero padding has size
    // 0 and is not framed.
    if (!(scale > FRAMING_EPSILON) || !(size.x > FRAMING_EPSILON) || !(size.y > FRAMING_EPSILON)) return;

    const engine::Rect viewRect = viewport->GetRect();
    // The smaller ratio makes both axes fit. A viewport of 1800 by 1000 around an area of 900 by
    // 1000 gives min(2, 1) = 1 at scale 1, and 0.5 at scale 2.
    float zoom = std::min(viewRect.width / size.x, viewRect.height / size.y) / scale;
    const float minZoom = GetMinZoom();
    // With a minimum of 0.15 and a cap of 1.2, a zoom of 0.1 becomes 0.15, 2 becomes 1.2 and 0.6
    // stays.
    if (zoom < minZoom) {
        zoom = minZoom;
    } else {
        // The minimum outranks the cap: with a minimum of 1.5 and a cap of 1.2, a zoom of 2 ends
        // at 1.5.
        zoom = std::min(zoom, std::max(minZoom, _autoZoomMax));
    }

    scroll->StopMovement();
    const engine::Vector3 oldScale = contentTransform.LocalScale();
    contentTransform.SetLocalScale({zoom, zoom, oldScale.z});

    const engine::Vector2 centre = padMin + size * 0.5f;
    // Must follow the scale change, so that it yields where the centre lands at the new zoom. For
    // the example above the centre is -250 + 450 = 200, midway between the two nodes.
    const engine::Vector3 world = contentTransform.TransformPoint({centre.x, centre.y, 0.f});
    const engine::Vector2 inViewport(viewportTransform.InverseTransformPoint(world));
    // If the centre lands at x 300 and the viewport's middle is at 0, the content shifts by -300.
    content->SetAnchoredPosition(content->AnchoredPosition() - (inViewport - viewRect.Center()));
}

// Sharing the pinch's lower bound keeps automatic framing from zooming out further than that
// bound.
float SkillTree::GetMinZoom() const {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const UIZoomPinch* pinch = scroll ? scroll->Object().GetComponent<UIZoomPinch>() : nullptr;
    return pinch ? pinch->zoomBounds.min : DEFAULT_MIN_ZOOM;
}

// ---- Preparation -----------------------------------------------------------------------------

engine::Task<> SkillTree::PrewarmAsync(engine::CancellationToken token) {
    // A call without a tree does not use up the single run. The flag is set before the first wait,
    // so an overlapping call returns at once.
    if (_prewarmStarted || !_skillTree) co_return;
    _prewarmStarted = true;
    std::int32_t created = 0;
    for (std::int32_t i = 0;; ++i) {
        // Read again on each pass, because the tree may be replaced or vanish during a wait.
        const model::SkillTree* tree = _skillTree.TryGet();
        if (!tree || i >= tree->Count()) break;
        if (!HasLiveView(SkillViews(), i)) {
            _skillViews.GetViewAble(i).Object().SetActive(false);
            ++created;
        }
        if ((*tree)[i].Parent().IsValid() && !HasLiveView(ArrowViews(), i)) {
            _arrowViews.GetViewAble(i).Object().SetActive(false);
            ++created;
        }
        // A node can add both a view and an arrow, so the budget may be passed by one: 9 + 2 = 11
        // with the default of 10.
        if (created < _prewarmInstancesPerFrame) continue;
        created = 0;
        co_await engine::NextFrame(engine::ResumePoint::Update, token);
        // Once the screen is open its own rebuild makes whatever is missing.
        if (Object().IsDestroyRequested() || IsActiveAndEnabled()) co_return;
    }

    // Counts from the instances already made, and is reached only if the loop above ran to its
    // end. Opening the screen does not stop this part.
    for (auto k = static_cast<std::int32_t>(_oneShotEffects.size());
         k < _prewarmOneShotEffects && _oneShotEffectsPrefab; ++k) {
        // Inactive instances count as free for TryGetOneShotEffects.
        CreateOneShotEffects().Object().SetActive(false);
        co_await engine::NextFrame(engine::ResumePoint::Update, token);
        if (Object().IsDestroyRequested()) co_return;
    }
}

// ---- One-shot effects ------------------------------------------------------------------------

void SkillTree::PlayRevealEffect(SkillView& view) {
    if (SkillOneShotEffects* effects = TryGetOneShotEffects(&view)) effects->PlayReveal();
}

void SkillTree::PlayPurchaseEffect(SkillView& view, bool bigOrRare) {
    if (SkillOneShotEffects* effects = TryGetOneShotEffects(&view)) effects->PlayPurchase(bigOrRare);
}

SkillOneShotEffects* SkillTree::TryGetOneShotEffects(SkillView* view) {
    if (!_oneShotEffectsPrefab || !view) return nullptr;
    SkillOneShotEffects* free = nullptr;
    for (const engine::Ref<SkillOneShotEffects>& ref : _oneShotEffects) {
        SkillOneShotEffects* effects = ref.TryGet();
        // Instances sit under node views and can be destroyed along with them; their dead entries
        // are passed over, not removed.
        if (!effects || effects->Object().IsDestroyRequested()) continue;
        // One left under a hidden node is free even if it had not finished playing.
        if (!effects->Object().ActiveInHierarchy() || !effects->IsPlaying()) {
            free = effects;
            break;
        }
    }
    // The pool grows on demand: with three instances all playing, a fourth is made and kept for
    // reuse.
    if (!free) free = &CreateOneShotEffects();

    engine::SceneObject& object = free->Object();
    object.SetParent(&view->Object(), false);
    object.SetAsLastSibling(); // over the node's own parts
    object.SetActive(true);
    return free;
}

// Needs a template, which both callers check first. New instances start under the screen and move
// to a node when used.
SkillOneShotEffects& SkillTree::CreateOneShotEffects() {
    SkillOneShotEffects& effects =
        engine::Instantiate(_oneShotEffectsPrefab, engine::Placement::Under(Transform()));
    _oneShotEffects.emplace_back(effects);
    return effects;
}

} // namespace game::progression
