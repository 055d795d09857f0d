/*
 * Runs the one skill tooltip of a scene. ShowFor fills and lays out the view, places it and starts
 * Follow, which places it again each frame until Hide or a newer show cancels it. `_currentOwner`
 * leads a buy click back to the node's trigger, `_currentKey` tells whether a purchase concerns
 * the skill on show, and `_canDisplay` shuts ShowFor off during a run. OnCreate looks up the
 * canvas first, since Place needs it to choose a camera.
 */
#include <array>

#include <engine/content/schema.h>
#include <engine/render/render_system.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/canvas.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <game/flow/run_manager.h>
#include <game/model/progression/purchase_skill.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>
#include <game/ui/tooltip/tooltip_controller.h>
#include <game/ui/tooltip/tooltip_view.h>

namespace game::ui {

namespace {

/// One set of corners for every placement: placing allocates nothing.
std::array<engine::Vector3, 4> s_panelCorners;

/// Below this squared length a shift is no shift.
constexpr float MIN_SHIFT_SQR = 0.0000000001f;

/// How far to move [lo, hi] so that it lies inside [margin, size - margin]; the far edge wins
/// when the span is larger than the room.
float ShiftInside(float lo, float hi, float size, float margin) {
    // On a width of 1920 with a margin of 16, [1800, 2000] moves by 1904 - 2000 = -96 and [4, 204]
    // by 16 - 4 = 12.
    if (hi > size - margin) return (size - margin) - hi;
    if (lo < margin) return margin - lo;
    return 0.f;
}

} // namespace

void TooltipController::Describe(engine::Schema<TooltipController>& schema) {
    schema.Field("_toolip", &TooltipController::_toolip);
    schema.Field("pixelOffset", &TooltipController::pixelOffset);
    schema.Field("screenEdgeMargin", &TooltipController::screenEdgeMargin).AtLeast(0.f);
    schema.Operation("Hide", &TooltipController::Hide);
    schema.Operation("ToggleCanDisplay", &TooltipController::ToggleCanDisplay);
}

void TooltipController::OnCreate() {
    // A later controller leaves before it subscribes, so the events reach one controller.
    if (!engine::ClaimFirstInstance(s_instance, *this)) return;
    // The canvas that draws the view decides how screen points map onto it.
    if (const TooltipView* view = _toolip.TryGet()) _canvas = engine::Canvas::RootOf(view->Object());
    if (engine::Canvas* canvas = _canvas.TryGet())
        _canvasRect = canvas->Object().GetComponent<engine::RectTransform>();
    _canDisplay = true;

    if (TooltipView* view = _toolip.TryGet()) view->BuyClicked.Add(this, &TooltipController::OnBuyClicked);
    KitchenUIManager::OnUpgradeScreenClosed.Add(this, &TooltipController::OnUpgradeScreenClosed);
    model::PurchaseSkill::OnSkillPurchased.Add(this, &TooltipController::OnSkillPurchased);
    flow::RunManager::OnRunStarted.Add(this, &TooltipController::OnRunStarted);
    flow::RunManager::OnRunEnded.Add(this, &TooltipController::OnRunEnded);
}

void TooltipController::OnDestroy() {
    if (TooltipView* view = _toolip.TryGet()) view->BuyClicked.Remove(this, &TooltipController::OnBuyClicked);
    // These events are static and outlive the component, so a handler left in them would be called
    // on a destroyed controller.
    KitchenUIManager::OnUpgradeScreenClosed.Remove(this, &TooltipController::OnUpgradeScreenClosed);
    model::PurchaseSkill::OnSkillPurchased.Remove(this, &TooltipController::OnSkillPurchased);
    flow::RunManager::OnRunStarted.Remove(this, &TooltipController::OnRunStarted);
    flow::RunManager::OnRunEnded.Remove(this, &TooltipController::OnRunEnded);
    if (_followCTS) _followCTS->Dispose();
    _followCTS.reset();
}

// ---- Showing -------------------------------------------------------------------------------

bool TooltipController::Visible() const {
    const TooltipView* view = _toolip.TryGet();
    return view && view->Object().ActiveSelf();
}

// Switches the view only; the owner, the key and the follow routine stay. Hide is what ends a
// tooltip.
void TooltipController::SetVisible(bool visible) {
    if (TooltipView* view = _toolip.TryGet()) view->Object().SetActive(visible);
}

DisplayTooltipOnHover* TooltipController::CurrentOwner() const {
    return _currentOwner.TryGet();
}

engine::RectTransform* TooltipController::ToolTipTrans() const {
    const TooltipView* view = _toolip.TryGet();
    return view ? view->Object().GetComponent<engine::RectTransform>() : nullptr;
}

void TooltipController::ShowFor(engine::RectTransform& itemRect, const model::SkillNode& node,
                                std::uint8_t level, DisplayTooltipOnHover* owner, bool showBuyButton) {
    TooltipView* view = _toolip.TryGet();
    // A refused show changes nothing, so a tooltip already up keeps its skill and its owner.
    if (!view || !_canDisplay) return;
    _currentKey = node;
    _currentOwner = owner;
    view->SetData(node, level);
    SetVisible(true);
    // Without an owner a buy click would have nowhere to go.
    view->SetBuyButtonVisible(showBuyButton && owner);
    // The new texts must have their final size here, because Place reads the panel's corners to
    // keep it on screen.
    ForceLayoutPass();
    // Placed now as well: the follow routine first places after this frame's late update, and
    // until then the panel would stand where the last tooltip was.
    Place(itemRect, PlacementCamera());
    // One routine follows the latest target: the one of an earlier show ends here.
    foundation::TryCancel(_followCTS);
    // A Ref and not a plain reference, since the target may be destroyed while the routine waits.
    Follow(engine::Ref<engine::RectTransform>(&itemRect),
           foundation::GetCancellationTokenSource(*this, _followCTS))
        .Forget();
}

void TooltipController::Hide() {
    SetVisible(false);
    // A buy click that arrives late finds no owner and buys nothing.
    _currentOwner = nullptr;
    _currentKey = model::SkillNode();
    foundation::TryCancel(_followCTS);
}

// Leaves the placing to Follow, whose next pass sees the new size.
void TooltipController::Refresh(const model::SkillNode& node, std::uint8_t level) {
    if (!IsShowingItem(node)) return;
    if (TooltipView* view = _toolip.TryGet()) view->SetData(node, level);
    ForceLayoutPass();
}

bool TooltipController::IsShowingItem(const model::SkillNode& node) const {
    // A cleared key has no tree and index 0, and would otherwise match an empty node. A node at
    // index 0 still counts when it has a tree.
    const bool keySet = _currentKey.tree.TryGet() != nullptr || _currentKey.index != 0;
    return Visible() && keySet && _currentKey.tree.TryGet() == node.tree.TryGet() &&
           _currentKey.index == node.index;
}

bool TooltipController::IsTooltipObject(const engine::SceneObject* object) const {
    const TooltipView* view = _toolip.TryGet();
    return object && view && object->IsChildOf(view->Object());
}

void TooltipController::ForceLayoutPass() {
    engine::Canvas::ForceUpdateCanvases();
    if (engine::RectTransform* rect = ToolTipTrans())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// ---- Placement -----------------------------------------------------------------------------

engine::Camera* TooltipController::PlacementCamera() const {
    const engine::Canvas* canvas = _canvas.TryGet();
    // Null can mean two things: an overlay canvas needs no camera, but a world canvas may find
    // none. Place tells them apart with DrawsInTheWorld.
    if (!canvas || canvas->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    // As the canvas itself is seen: its own camera, else the main one.
    if (engine::Camera* own = canvas->WorldCamera()) return own;
    return engine::Camera::Main();
}

bool TooltipController::DrawsInTheWorld() const {
    const engine::Canvas* canvas = _canvas.TryGet();
    return canvas && canvas->RenderMode() == engine::CanvasRenderMode::WorldSpace;
}

// Works in two steps: put the view at the wanted point, then measure the panel there and move it
// by what sticks out. The order matters, as the corners are read after the first move.
void TooltipController::Place(const engine::RectTransform& target, const engine::Camera* camera) {
    engine::RectTransform* self = ToolTipTrans();
    const engine::RectTransform* into = self ? self->ParentRect() : nullptr;
    if (!into || (!camera && DrawsInTheWorld())) return;

    // Corner 1 is the top left. With the default offset, a corner at (500, 400) gives (506, 394).
    const engine::Vector2 screenPoint =
        engine::RectUtility::WorldToScreenPoint(camera, target.WorldCorners()[1]) + pixelOffset;
    engine::Vector2 local;
    if (!engine::RectUtility::ScreenPointToLocalPointInRectangle(*into, screenPoint, camera, local)) return;
    self->SetAnchoredPosition(local);

    const TooltipView* view = _toolip.TryGet();
    const engine::RectTransform* panel = view ? view->Panel() : nullptr;
    if (!panel) return;
    s_panelCorners = panel->WorldCorners();
    const engine::Vector2 lo = engine::RectUtility::WorldToScreenPoint(camera, s_panelCorners[0]);
    const engine::Vector2 hi = engine::RectUtility::WorldToScreenPoint(camera, s_panelCorners[2]);
    const engine::Vector2 screen(engine::RenderSystem::Current().ScreenSize());
    const engine::Vector2 shift(ShiftInside(lo.x, hi.x, screen.x, screenEdgeMargin),
                                ShiftInside(lo.y, hi.y, screen.y, screenEdgeMargin));
    if (shift.x * shift.x + shift.y * shift.y < MIN_SHIFT_SQR) return;
    // The shift is in pixels, so it is added to the screen point and mapped again; `local` is in
    // the parent's units.
    if (engine::RectUtility::ScreenPointToLocalPointInRectangle(*into, screenPoint + shift, camera, local))
        self->SetAnchoredPosition(local);
}

engine::Task<> TooltipController::Follow(engine::Ref<engine::RectTransform> target,
                                         engine::CancellationToken token) {
    // The camera once per show: a canvas does not change how it is drawn while a tooltip is up.
    const engine::Ref<engine::Camera> camera(PlacementCamera());
    while (true) {
        // After late update the target has its final position for the frame. Cancelling is the
        // loop's normal way out, and it comes back as true instead of an exception.
        if (co_await engine::NextFrame(engine::ResumePoint::AfterLateUpdate, token)
                .SuppressCancellationThrow())
            co_return;
        // A target that is gone leaves the panel standing; the loop goes on until cancelled.
        if (const engine::RectTransform* item = target.TryGet()) Place(*item, camera.TryGet());
    }
}

// ---- Events --------------------------------------------------------------------------------

void TooltipController::OnBuyClicked() {
    if (DisplayTooltipOnHover* owner = _currentOwner.TryGet()) owner->PurchaseFromTooltip();
}

void TooltipController::OnUpgradeScreenClosed() {
    Hide();
}

void TooltipController::OnRunStarted() {
    Hide();
    // Set and not toggled, so an earlier ToggleCanDisplay cannot reverse the block.
    _canDisplay = false;
}

void TooltipController::OnRunEnded() {
    _canDisplay = true;
}

// Refresh acts only when the purchased skill is the one on show, while the view's OnPurchase runs
// for every purchase.
void TooltipController::OnSkillPurchased(const model::PurchaseSkill::Event& purchase) {
    Refresh(purchase.skill, purchase.newLevel);
    if (TooltipView* view = _toolip.TryGet()) view->OnPurchase();
}

} // namespace game::ui
