// The interface events and their delivery. A component receives an event by
// implementing its handler; the event system delivers to every active and
// enabled component of the target object that implements it, in component
// order (so a button and a sound beside it both hear the click).
//
//   class Hover final : public engine::Component, public engine::IPointerEnterHandler {
//       void OnPointerEnter(engine::PointerEventData& data) override;
//   };
//
// Pointer events (enter, exit, down, up, click, the drags, drop, scroll) go to
// the nearest object at or above the one hit that handles them; selection
// events (select, deselect, move, submit, cancel) go to the selected object.
#pragma once

#include <exception>

#include <engine/core/log.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/events/event_data.h>

namespace engine {

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    ~IPointerExitHandler() = default;
};
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};
class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};
class IDropHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;

protected:
    ~IDropHandler() = default;
};
class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;

protected:
    ~IScrollHandler() = default;
};
class ISelectHandler {
public:
    virtual void OnSelect(BaseEventData& data) = 0;

protected:
    ~ISelectHandler() = default;
};
class IDeselectHandler {
public:
    virtual void OnDeselect(BaseEventData& data) = 0;

protected:
    ~IDeselectHandler() = default;
};
class IMoveHandler {
public:
    virtual void OnMove(AxisEventData& data) = 0;

protected:
    ~IMoveHandler() = default;
};
class ISubmitHandler {
public:
    virtual void OnSubmit(BaseEventData& data) = 0;

protected:
    ~ISubmitHandler() = default;
};
class ICancelHandler {
public:
    virtual void OnCancel(BaseEventData& data) = 0;

protected:
    ~ICancelHandler() = default;
};

namespace ExecuteEvents {

/// Whether the object has an active, enabled component that implements H.
template <class H>
bool CanHandle(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled() && SceneObject::Cast<H>(component)) return true;
    }
    return false;
}

/// Delivers to every handler on the object; returns whether there was one. An error that
/// escapes a handler is logged with it and the others still run.
template <class H, class D>
bool Execute(SceneObject* target, D& data, void (H::*method)(D&)) {
    if (!target) return false;
    bool handled = false;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component& component = target->ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        H* handler = SceneObject::Cast<H>(component);
        if (!handler) continue;
        handled = true;
        try {
            (handler->*method)(data);
        } catch (...) {
            Log::Exception(std::current_exception(), &component);
        }
    }
    return handled;
}

/// The nearest object at or above `root` that handles H, or nullptr.
template <class H>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* at = root; at; at = at->Parent()) {
        if (CanHandle<H>(*at)) return at;
    }
    return nullptr;
}

/// Delivers to the nearest handler at or above `root`; returns the object that handled it.
template <class H, class D>
SceneObject* ExecuteHierarchy(SceneObject* root, D& data, void (H::*method)(D&)) {
    SceneObject* handler = GetEventHandler<H>(root);
    if (handler) Execute(handler, data, method);
    return handler;
}

} // namespace ExecuteEvents
} // namespace engine
