// TooltipController: the scene's one skill tooltip placer. ShowFor fills the
// TooltipView with a skill and its level and keeps the panel beside the node
// every frame, inside the screen's safe margins, until Hide. It follows
// purchases (the shown skill's new level, the purchase feedback), hides when
// the upgrade screen closes and refuses to show during a run. The first
// controller wins; a later one destroys its own object.
//
// The placement works in the screen pixels of the canvas that holds the view,
// so the controller itself may sit anywhere in the scene.
//
// After a purchase the comparison is built from PlayerStatsManager::Stats(),
// so it is right only when the stats manager has reloaded its stats for that
// purchase first: it must subscribe to OnSkillPurchased before this controller
// does, so the stats manager comes earlier in the scene.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/model/progression/skill.h>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::model::PurchaseSkill {
struct Event;
}

namespace game::ui {

class DisplayTooltipOnHover;
class TooltipView;

class TooltipController final : public engine::Component {
public:
    static void Describe(engine::Schema<TooltipController>& schema);

    /// The scene's controller, or nullptr.
    static TooltipController* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// Shows the skill at `level` beside `itemRect`; nothing while display is off (a run).
    void ShowFor(engine::RectTransform& itemRect, const model::SkillNode& node, std::uint8_t level,
                 DisplayTooltipOnHover* owner, bool showBuyButton);
    void Hide();
    /// Fills the view again when it shows this node.
    void Refresh(const model::SkillNode& node, std::uint8_t level);
    bool IsShowingItem(const model::SkillNode& node) const;
    /// The object is the tooltip's or lies under it.
    bool IsTooltipObject(const engine::SceneObject* object) const;
    void ForceLayoutPass();
    void ToggleCanDisplay() noexcept { _canDisplay = !_canDisplay; }

    bool Visible() const;
    void SetVisible(bool visible);
    /// The trigger of the shown tooltip, or nullptr.
    DisplayTooltipOnHover* CurrentOwner() const;
    /// The view's rectangle, the one that is placed; nullptr without a view.
    engine::RectTransform* ToolTipTrans() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBuyClicked();
    void OnUpgradeScreenClosed();
    void OnRunStarted();
    void OnRunEnded();
    void OnSkillPurchased(const model::PurchaseSkill::Event& purchase);
    /// The camera that sees the tooltip's canvas: none for an overlay canvas (or no canvas).
    engine::Camera* PlacementCamera() const;
    /// The view's canvas is drawn in the world: placing it needs a camera.
    bool DrawsInTheWorld() const;
    /// Puts the view beside the target's top-left corner, shifted inside the screen's margins.
    void Place(const engine::RectTransform& target, const engine::Camera* camera);
    engine::Task<> Follow(engine::Ref<engine::RectTransform> target, engine::CancellationToken token);

    engine::Ref<TooltipView> _toolip;
    engine::Vector2 pixelOffset{6.f, -6.f};
    float screenEdgeMargin = 16.f;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _canvasRect;
    model::SkillNode _currentKey;
    engine::Ref<DisplayTooltipOnHover> _currentOwner;
    bool _canDisplay = true;
    std::optional<foundation::ChildCancellationTokenSource> _followCTS;

    inline static engine::Static<engine::Ref<TooltipController>> s_instance;
};

} // namespace game::ui
