// ScaleOnHighlight: a control grows (and may move) while it is highlighted,
// by the pointer hovering it or by key and pad selection, and shrinks back
// when the highlight goes; a decoration object can show while highlighted and,
// for a toggle, while it is on. The tweens run on real time, so menus respond
// while the game is paused; a new change stops the running tween where it
// stands. With `_scaleOnPointerHover` off only key and pad selection
// highlights. Disabling puts the control back at once.
//
//   components:
//     Button: {}
//     ScaleOnHighlight: { _selectable: ., _scale: [1.06, 1.06, 1], _enterEase: OutBack, _highlightSprite:
//     Pointer }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class Selectable;
class Toggle;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ScaleOnHighlight final : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerClickHandler,
                               public engine::ISelectHandler,
                               public engine::IDeselectHandler {
public:
    static void Describe(engine::Schema<ScaleOnHighlight>& schema);

    /// The selectable exists and takes interaction.
    bool IsInteractable() const;
    /// The keep flag is set and the toggle is on.
    bool KeepHighlightVisible() const;
    bool IsHighlighted() const noexcept { return _isHighlighted; }
    /// Shows the decoration while highlighted (when asked to) or kept by the toggle.
    void UpdateHighlightSprite();
    /// For a toggle whose value was set without notice.
    void RefreshToggleHighlightState();

    engine::TweenHandle DOScale(engine::Vector3 scale, float duration, engine::Ease ease);
    engine::TweenHandle DOMove(engine::Vector3 localPosition, float duration, engine::Ease ease);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggleValueChanged(bool isOn);
    void Highlight(const engine::BaseEventData& data);
    void Unhighlight();
    void StopTweens();

    engine::Ref<engine::Selectable> _selectable;
    engine::Vector3 _defaultScale{1.f};
    engine::Vector3 _scale{1.f};
    bool _scaleOnPointerHover = true;
    bool _showHighlightSpriteOnHover = true;
    bool _keepHighlightSpriteWhenToggleIsOn = false;
    float _enterDuration = 0.15f;
    float _exitDuration = 0.15f;
    engine::Ease _enterEase = engine::Ease::Linear;
    engine::Ease _exitEase = engine::Ease::Linear;
    bool _moveOnHighlight = false;
    engine::Vector3 _highlightOffset{0.f};
    float _moveDuration = 0.15f;
    engine::Ease _moveEase = engine::Ease::Linear;
    engine::Ref<engine::SceneObject> _highlightSprite;

    engine::TweenHandle _scaleHandle;
    engine::TweenHandle _moveHandle;
    engine::Vector3 _defaultLocalPos{0.f};
    engine::Ref<engine::Toggle> _toggle;
    bool _isHighlighted = false;
};

} // namespace game::ui
