// PlayAnimationOnHighlight: a control that swings and grows when highlighted
// (pointer over it, or key and pad selection) and turns back when the
// highlight goes. The enter animation grows the scale once while the rotation
// swings to its angle and back within its duration; the exit animation sets
// both once. A control without a selectable animates all the same. Disabling
// puts it at the exit animation's values at once.
//
// PlayAnimationOnEnable: restarts an authored feedback list from its start each
// time its object is enabled (a window's entrance, say). The player sits on the
// same object, before it: a child's player is not yet enabled when its parent
// is, and would not start.
//
//   components:
//     PlayAnimationOnHighlight:
//       _enter: { scale: { value: [1.08, 1.08, 1], duration: 0.15, ease: OutBack }, rotation: { value: 4,
//       duration: 0.3, ease: InOutSine } } _exit: { scale: { value: [1, 1, 1], duration: 0.12 }, rotation: {
//       value: 0, duration: 0.12 } }
//     FeedbackPlayer: { time: Real, steps: [...] }
//     PlayAnimationOnEnable: { _animation: . }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>
#include <engine/tween/ease.h>
#include <engine/tween/sequence_builder.h>
#include <engine/tween/tween_handle.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class RectTransform;
class Selectable;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

/// One highlight motion: a scale and an angle about z (degrees), each with its duration and ease.
struct HighlightAnimation {
    struct Scale {
        engine::Vector3 value{1.f};
        float duration = 0.15f;
        engine::Ease ease = engine::Ease::Linear;
        static void Describe(engine::Schema<Scale>& schema);
    };
    struct Rotation {
        float value = 0.f;
        float duration = 0.15f;
        engine::Ease ease = engine::Ease::Linear;
        static void Describe(engine::Schema<Rotation>& schema);
    };

    Scale scale;
    Rotation rotation;

    static void Describe(engine::Schema<HighlightAnimation>& schema);
};

namespace AnimationExtensions {

/// Both tweens of the animation on one real-time sequence from the object's current scale and
/// angle: the scale once over its duration, the angle `loops` times back and forth within its
/// duration (so 2 swings there and back). Start it to play.
void Create(engine::SequenceBuilder& sequence, const HighlightAnimation& animation,
            engine::SceneObject& target, int loops);

} // namespace AnimationExtensions

class PlayAnimationOnHighlight final : public engine::Component,
                                       public engine::IPointerEnterHandler,
                                       public engine::IPointerExitHandler,
                                       public engine::ISelectHandler,
                                       public engine::IDeselectHandler {
public:
    static void Describe(engine::Schema<PlayAnimationOnHighlight>& schema);

    /// True without a selectable, else its interactable state.
    bool IsInteractable() const;
    engine::RectTransform* RectTransform() const;
    engine::TweenHandle Play(const HighlightAnimation& animation, int loops);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Selectable> _selectable;
    HighlightAnimation _enter;
    HighlightAnimation _exit;
    engine::TweenHandle _handle;
};

class PlayAnimationOnEnable final : public engine::Component {
public:
    static void Describe(engine::Schema<PlayAnimationOnEnable>& schema);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::FeedbackPlayer> _animation;
};

} // namespace game::ui
