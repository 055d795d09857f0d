#include <array>

#include <engine/content/schema.h>
#include <engine/render/render_system.h>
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
    if (TooltipController* first = Instance(); first && first != this) {
        engine::Destroy(Object());
        return;
    }
    s_instance = engine::Ref<TooltipController>(this);
    _canvas = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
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

void TooltipController::SetVisible(bool visible) {
    if (TooltipView* view = _toolip.TryGet()) view->Object().SetActive(visible);
}

void TooltipController::ShowFor(engine::RectTransform& itemRect, const model::SkillNode& node,
                                std::uint8_t level, DisplayTooltipOnHover* owner, bool showBuyButton) {
    TooltipView* view = _toolip.TryGet();
    if (!view || !_canDisplay) return;
    _currentKey = node;
    _currentOwner = owner;
    view->SetData(node, level);
    SetVisible(true);
    view->SetBuyButtonVisible(showBuyButton && owner);
    ForceLayoutPass();
    // One routine follows the latest target: the one of an earlier show ends here.
    foundation::TryCancel(_followCTS);
    Follow(engine::Ref<engine::RectTransform>(&itemRect),
           foundation::GetCancellationTokenSource(*this, _followCTS))
        .Forget();
}

void TooltipController::Hide() {
    SetVisible(false);
    _currentOwner = nullptr;
    _currentKey = model::SkillNode();
    foundation::TryCancel(_followCTS);
}

void TooltipController::Refresh(const model::SkillNode& node, std::uint8_t level) {
    if (!IsShowingItem(node)) return;
    if (TooltipView* view = _toolip.TryGet()) view->SetData(node, level);
    ForceLayoutPass();
}

bool TooltipController::IsShowingItem(const model::SkillNode& node) const {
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
    TooltipView* view = _toolip.TryGet();
    if (engine::RectTransform* rect = view ? view->Object().GetComponent<engine::RectTransform>() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// ---- Placement -----------------------------------------------------------------------------

engine::Task<> TooltipController::Follow(engine::Ref<engine::RectTransform> target,
                                         engine::CancellationToken token) {
    TooltipView* view = _toolip.TryGet();
    engine::RectTransform* follower = view ? view->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (!follower) co_return;
    const engine::Ref<engine::RectTransform> followerRef(follower);
    const engine::Ref<engine::RectTransform> parent(follower->ParentRect());
    const engine::Canvas* canvas = _canvas.TryGet();
    const engine::Ref<engine::Camera> camera(!canvas || canvas->RenderMode() ==
                                                            engine::CanvasRenderMode::ScreenSpaceOverlay
                                                 ? nullptr
                                                 : canvas->WorldCamera());

    while (true) {
        if (co_await engine::NextFrame(engine::ResumePoint::AfterLateUpdate, token)
                .SuppressCancellationThrow())
            co_return;
        engine::RectTransform* item = target.TryGet();
        engine::RectTransform* self = followerRef.TryGet();
        engine::RectTransform* into = parent.TryGet();
        if (!item || !self || !into) continue;
        const engine::Camera* eye = camera.TryGet();

        const engine::Vector2 screenPoint =
            engine::RectUtility::WorldToScreenPoint(eye, item->WorldCorners()[1]) + pixelOffset;
        engine::Vector2 local;
        if (!engine::RectUtility::ScreenPointToLocalPointInRectangle(*into, screenPoint, eye, local))
            continue;
        self->SetAnchoredPosition(local);

        const TooltipView* live = _toolip.TryGet();
        const engine::RectTransform* panel = live ? live->Panel() : nullptr;
        if (!panel) continue;
        s_panelCorners = panel->WorldCorners();
        const engine::Vector2 lo = engine::RectUtility::WorldToScreenPoint(eye, s_panelCorners[0]);
        const engine::Vector2 hi = engine::RectUtility::WorldToScreenPoint(eye, s_panelCorners[2]);
        const engine::Vector2 screen(engine::RenderSystem::Current().ScreenSize());
        const engine::Vector2 shift(ShiftInside(lo.x, hi.x, screen.x, screenEdgeMargin),
                                    ShiftInside(lo.y, hi.y, screen.y, screenEdgeMargin));
        if (shift.x * shift.x + shift.y * shift.y < MIN_SHIFT_SQR) continue;
        if (engine::RectUtility::ScreenPointToLocalPointInRectangle(*into, screenPoint + shift, eye, local))
            self->SetAnchoredPosition(local);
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
    _canDisplay = false;
}

void TooltipController::OnRunEnded() {
    _canDisplay = true;
}

void TooltipController::OnSkillPurchased(const model::PurchaseSkill::Event& purchase) {
    Refresh(purchase.skill, purchase.newLevel);
    if (TooltipView* view = _toolip.TryGet()) view->OnPurchase();
}

} // namespace game::ui
