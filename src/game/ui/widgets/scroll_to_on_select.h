// ScrollToOnSelect: keeps a selected entry of a vertical list in view. When its
// object is selected (keys, pads, or a press), it moves the content of the
// nearest scroll view above so that the entry is wholly inside the viewport:
// an entry below the view comes up until its bottom edge meets the view's
// bottom, one above comes down until its top edge meets the top. An entry
// taller than the view lines up with the bottom. Only y changes.
//
//   components:
//     Button: {}
//     ScrollToOnSelect: {}
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ScrollToOnSelect final : public engine::Component, public engine::ISelectHandler {
public:
    static void Describe(engine::Schema<ScrollToOnSelect>& schema);

    void OnSelect(engine::BaseEventData& data) override;
    /// Moves the content so that the whole entry shows.
    void EnsureScrollVisible();
    /// The sum of the local positions from `node` up to `ancestor`, the ancestor's own left out
    /// (up to the top when the ancestor is not above it); scale and rotation are not applied.
    static engine::Vector3 LocalPositionWithinAncestor(const engine::Transform& ancestor,
                                                       const engine::Transform& node);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FindScrollView();

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _target;
};

} // namespace game::ui
