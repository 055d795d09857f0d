// DisplayTooltipOnHover: sits on each skill node and decides when its tooltip
// shows. A selection by keyboard or gamepad navigation shows it after
// `showDelay` seconds of real time; a press, a click or a selection by a
// pointer (mouse and finger alike) shows it at once and keeps it
// ("persistent"), with the buy button. A mouse hover shows nothing. Losing the
// selection hides it, unless the pointer went to the tooltip itself (its buy
// button). Every handler does nothing while the component is disabled or the
// node view is not visible; disabling it drops a waiting delay and the
// persistent state.
//
// A press on the tooltip takes the selection from the node, and only a click on
// the buy button gives it back. When such a press ends any other way (released
// off the button, or on the panel itself), the node is selected again, so that
// the next press elsewhere hides the tooltip as usual.
//
// OnSkillSelected tells the tree's scroll controller which node was selected
// and how, so that it can bring navigation selections to the middle.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class RectTransform;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {
class SkillView;
}

namespace game::ui {

/// How a skill node came to be selected.
enum class SkillSelectionSource : std::int32_t { Navigation = 0, TouchPointer = 1, MousePointer = 2 };

class DisplayTooltipOnHover final : public engine::Component,
                                    public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerClickHandler,
                                    public engine::ISelectHandler,
                                    public engine::IDeselectHandler {
public:
    static void Describe(engine::Schema<DisplayTooltipOnHover>& schema);

    /// A node's rectangle, when a navigation input hovers it.
    inline static engine::StaticEvent<engine::RectTransform&> OnSkillHovered;
    /// A node's rectangle and the way it was selected.
    inline static engine::StaticEvent<engine::RectTransform&, SkillSelectionSource> OnSkillSelected;

    /// `anchorRect` when set, else the node's own rectangle.
    engine::RectTransform& SelfRect() const;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

    /// Shows the tooltip at once and keeps it until the node loses the selection.
    void ShowPersistentTouchSelection();
    void ShowTooltip();
    /// The tooltip's buy button: the node's purchase, then the node selected again and the
    /// tooltip shown with the new level.
    void PurchaseFromTooltip();
    /// Every pointer event counts as touch.
    static bool IsTouchPointer(const engine::BaseEventData* data) noexcept;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool Handles() const;
    /// Once the press on the tooltip has ended without giving the selection back: takes it.
    void ReselectAfterTooltipPress();
    static SkillSelectionSource GetSelectionSource(const engine::BaseEventData& data) noexcept;

    engine::Ref<engine::RectTransform> anchorRect;
    float showDelay = 0.12f;
    engine::Ref<progression::SkillView> skillView;

    bool _hovering = false;
    bool _persistentTouchSelection = false;
    float _timer = 0.f;
    /// The pointer whose press on the tooltip took this node's selection, while it lasts.
    std::optional<std::int32_t> _tooltipPress;
};

} // namespace game::ui
