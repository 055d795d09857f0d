// EventSystem: the one selection of the interface and the delivery of pointer
// and navigation events (event_handlers.h). The latest enabled event system is
// the current one; each frame, in real time, it reads UiInput (ui_input.h):
//
// Pointers, each with its own PointerEventData:
//   - the topmost hit under the pointer gets enter and exit as the pointer
//     moves in and out (parents included, up to the common ancestor);
//   - a press sends down to the nearest handler above the hit (or, without
//     one, picks the nearest click handler) and clears the selection when the
//     press lands outside the selected object;
//   - a release sends up to the pressed object and, if the pointer is still
//     over it and no drag began, click;
//   - moving a pressed pointer past the drag threshold begins a drag of the
//     nearest drag handler; a drag taken by another object than the pressed
//     one cancels the click (that object gets up, and no click follows);
//   - scrolling goes to the nearest scroll handler.
// Navigation, to the selected object: move (first at once, then after
// moveRepeatDelay, then every moveRepeatRate while held), submit and cancel.
// Submit clicks a button without any pointer event.
//
// Selecting sends deselect to the old object and select to the new one, with
// the data that caused it: a PointerEventData for pointer presses, a plain
// BaseEventData for navigation and code.
#pragma once

#include <memory>
#include <vector>

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_data.h>

namespace engine {

class UiInput;

class EventSystem final : public Component {
public:
    static void Describe(Schema<EventSystem>& schema);

    /// The latest enabled event system, or nullptr.
    static EventSystem* Current();

    SceneObject* SelectedObject() const { return _selected.TryGet(); }
    /// Selects an object (none clears the selection). Selecting from inside a select or deselect
    /// handler is refused with an error in the log.
    void SetSelectedObject(SceneObject* selected, BaseEventData* data = nullptr);
    bool AlreadySelecting() const noexcept { return _selecting; }
    /// The object selected when the system is first enabled.
    SceneObject* FirstSelected() const { return _firstSelected.TryGet(); }
    void SetFirstSelected(SceneObject* object) { _firstSelected = object; }

    bool SendNavigationEvents() const noexcept { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) noexcept { _sendNavigationEvents = send; }
    /// Screen pixels a pressed pointer moves before a drag begins.
    float PixelDragThreshold() const noexcept { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) noexcept { _dragThreshold = pixels; }

    /// Every interface hit at the data's position, topmost first: overlay canvases from the
    /// highest sorting order down, then world canvases from the frontmost sorting layer and order.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    /// Whether the pointer is over an interface object (as of the last frame).
    bool IsPointerOverObject(std::int32_t pointerId = PointerEventData::MOUSE_POINTER_ID) const;
    /// The live data of a pointer, or nullptr.
    const PointerEventData* PointerData(std::int32_t pointerId) const;

    /// Handles a frame of input (the interface system calls it).
    void Process(UiInput& input);

private:
    void OnEnable() override;
    void OnDisable() override;

    PointerEventData& DataFor(std::int32_t id);
    void ProcessPointers(UiInput& input);
    void ProcessPointer(PointerEventData& data, bool pressed, bool released);
    void ProcessPress(PointerEventData& data, SceneObject* over);
    void ProcessRelease(PointerEventData& data, SceneObject* over);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, SceneObject* over);
    void ReleasePointer(PointerEventData& data);
    void ProcessNavigation(UiInput& input);

    Ref<SceneObject> _selected;
    Ref<SceneObject> _firstSelected;
    bool _selecting = false;
    bool _sendNavigationEvents = true;
    float _dragThreshold = 10.f;
    float _moveRepeatDelay = 0.5f;
    float _moveRepeatRate = 0.1f;

    std::vector<std::unique_ptr<PointerEventData>> _pointers;
    /// Pointers released while a pass was delivering their events: kept until the pass ends.
    std::vector<std::unique_ptr<PointerEventData>> _retired;
    bool _processing = false;
    std::vector<RaycastResult> _hits;
    MoveDirection _heldMove = MoveDirection::None;
    double _nextMoveTime = 0.0;
    bool _repeating = false;
};

} // namespace engine
