// What interface events carry. Every event's data is a BaseEventData; pointer
// events carry a PointerEventData (one per pointer, kept while the pointer
// lives), navigation moves an AxisEventData. A select or deselect event tells
// pointer from navigation by its data: AsPointer() is set only when a pointer
// caused it.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/graphic.h>

namespace engine {

class PointerEventData;

/// One hit of a raycast: the object of the graphic hit, topmost first in a list of hits.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition{0.f};
    Vector3 worldPosition{0.f};
    std::int32_t depth = 0;        ///< Drawing position within its canvas; higher is in front.
    std::int32_t sortingOrder = 0; ///< Its canvas's.

    bool IsValid() const noexcept { return object.IsAlive(); }
};

class BaseEventData {
public:
    BaseEventData() = default;
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    /// Marks the event as handled: the event system sends it no further.
    void Use() noexcept { _used = true; }
    bool Used() const noexcept { return _used; }
    void Reset() noexcept { _used = false; }

    /// The pointer data when a pointer caused this event, else nullptr.
    virtual const PointerEventData* AsPointer() const noexcept { return nullptr; }
    virtual PointerEventData* AsPointer() noexcept { return nullptr; }

private:
    bool _used = false;
};

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

class AxisEventData final : public BaseEventData {
public:
    Vector2 moveVector{0.f};
    MoveDirection moveDir = MoveDirection::None;
};

enum class PointerType : std::uint8_t { Mouse, Pen, Touch };
enum class PointerButton : std::uint8_t { Left, Right, Middle };

class PointerEventData final : public BaseEventData {
public:
    const PointerEventData* AsPointer() const noexcept override { return this; }
    PointerEventData* AsPointer() noexcept override { return this; }

    /// The mouse is MOUSE_POINTER_ID; touches have their own ids.
    static constexpr std::int32_t MOUSE_POINTER_ID = -1;

    std::int32_t pointerId = MOUSE_POINTER_ID;
    PointerType pointerType = PointerType::Mouse;
    /// The touch's id for a touch, else 0.
    std::int32_t touchId = 0;
    PointerButton button = PointerButton::Left;

    Vector2 position{0.f};      ///< Screen pixels, origin bottom left.
    Vector2 delta{0.f};         ///< Movement since the last frame.
    Vector2 pressPosition{0.f}; ///< Where the press began.
    Vector2 scrollDelta{0.f};

    Ref<SceneObject> pointerEnter;    ///< The object the pointer is over (the handler of enter).
    Ref<SceneObject> pointerPress;    ///< The object that will get the click, if any.
    Ref<SceneObject> rawPointerPress; ///< The object hit by the press, handler or not.
    Ref<SceneObject> pointerDrag;     ///< The object being dragged.
    Ref<SceneObject> pointerClick;    ///< The object that got the last click.
    Ref<SceneObject> lastPress;       ///< The object of the previous press, for counting clicks.
    /// Objects the pointer is inside, innermost first.
    std::vector<Ref<SceneObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The cameras of the canvases hit when the pointer entered and when it pressed (none for
    /// overlay canvases).
    Ref<Camera> enterEventCamera;
    Ref<Camera> pressEventCamera;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    std::int32_t clickCount = 0;
    double clickTime = -1.0; ///< Real seconds of the last click.

    bool IsPointerMoving() const noexcept { return delta.x != 0.f || delta.y != 0.f; }
    bool IsScrolling() const noexcept { return scrollDelta.x != 0.f || scrollDelta.y != 0.f; }
};

} // namespace engine
