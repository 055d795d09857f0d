/*
 * Turns one frame of UiInput into handler calls on scene objects. Process sends navigation to the
 * selected object first, then takes the pointers in turn: raycast, enter and exit, press, release,
 * drag, scroll. What a pointer pressed, drags and hovers lives in its PointerEventData between
 * frames, held as references that are looked up again because objects may die. Handlers run in the
 * middle of the pass and may change the selection or switch the system off, so activity is checked
 * again around each pointer and released data is kept until the pass ends.
 */
#include <algorithm>

#include <engine/core/log.h>
#include <engine/core/static_state.h>
#include <engine/core/time.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_handlers.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/events/ui_input.h>
#include <engine/ui/ui_system.h>

namespace engine {
namespace {

// Kept in the order of enabling, newest last; Current relies on that order.
Static<std::vector<Ref<EventSystem>>> s_systems;

/// Clicks closer together than this count as one double (or triple) click.
constexpr double MULTI_CLICK_SECONDS = 0.3;
/// A navigation input shorter than this is no direction.
constexpr float NAVIGATION_DEAD_ZONE = 0.5f;

// The longer axis wins, and a tie goes to the vertical one: (0.8, -0.3) is Right, (0.6, 0.6) is
// Up. (0.3, 0.3) has a length of about 0.42, below the dead zone, and gives None.
MoveDirection DirectionOf(Vector2 move) {
    if (glm::length(move) < NAVIGATION_DEAD_ZONE) return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0.f ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0.f ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

void EventSystem::Describe(Schema<EventSystem>& schema) {
    schema.Field("firstSelected", &EventSystem::_firstSelected);
    schema.Field("sendNavigationEvents", &EventSystem::_sendNavigationEvents);
    schema.Field("pixelDragThreshold", &EventSystem::_dragThreshold).AtLeast(0.f);
    schema.Field("moveRepeatDelay", &EventSystem::_moveRepeatDelay).AtLeast(0.f);
    schema.Field("moveRepeatRate", &EventSystem::_moveRepeatRate).AtLeast(0.f);
}

// Walks from the newest entry back and skips references whose system is gone, so an older system
// takes over when the latest one is disabled.
EventSystem* EventSystem::Current() {
    auto& systems = s_systems.Get();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if (EventSystem* system = it->TryGet()) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    s_systems->push_back(Ref<EventSystem>(this));
    // A selection that survived from an earlier enabling is kept; OnDisable does not clear it.
    if (!SelectedObject() && FirstSelected()) SetSelectedObject(FirstSelected());
}

void EventSystem::OnDisable() {
    // Leaves the list before any pointer is released, so handlers called below no longer get this
    // system from Current.
    std::erase(s_systems.Get(), Ref<EventSystem>(this));
    // Released from a moved-out list: their handlers may switch the system on again.
    std::vector<std::unique_ptr<PointerEventData>> pointers = std::move(_pointers);
    _pointers.clear();
    for (const auto& pointer : pointers)
        ReleasePointer(*pointer);
    // A handler of the pass that is delivering events switched the system off: the pass still
    // holds its pointer's data.
    if (_processing) {
        for (auto& pointer : pointers)
            _retired.push_back(std::move(pointer));
    }
}

// During OnDeselect, SelectedObject still returns the old object; during OnSelect it returns the
// new one. Either may be null, which Execute ignores. Execute also catches what handlers throw, so
// the _selecting flag is cleared again after a failing handler.
void EventSystem::SetSelectedObject(SceneObject* selected, BaseEventData* data) {
    // Tested before the comparison with the old object, so even selecting the same object again
    // from a handler is refused and logged.
    if (_selecting) {
        Log::Error("An object was selected while another selection was being made; it stays unselected.");
        return;
    }
    SceneObject* old = SelectedObject();
    if (selected == old) return;
    _selecting = true;
    BaseEventData plain;
    BaseEventData& sent = data ? *data : plain;
    ExecuteEvents::Execute(old, sent, &IDeselectHandler::OnDeselect);
    _selected = selected;
    ExecuteEvents::Execute(selected, sent, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // Cleared first, so without an interface system the caller gets an empty list and not the hits
    // of an earlier call.
    results.clear();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->Raycast(data.position, results);
}

bool EventSystem::IsPointerOverObject(std::int32_t pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    // pointerEnter is a reference, so the answer turns false as soon as the entered object is
    // destroyed, without waiting for the next pass.
    return data && data->pointerEnter.IsAlive();
}

const PointerEventData* EventSystem::PointerData(std::int32_t pointerId) const {
    for (const auto& pointer : _pointers) {
        if (pointer->pointerId == pointerId) return pointer.get();
    }
    return nullptr;
}

// Finds or adds the pointer's data. The data is allocated separately, so the returned reference
// stays valid when _pointers grows or is moved out by OnDisable.
PointerEventData& EventSystem::DataFor(std::int32_t id) {
    for (const auto& pointer : _pointers) {
        if (pointer->pointerId == id) return *pointer;
    }
    auto& added = _pointers.emplace_back(std::make_unique<PointerEventData>());
    added->pointerId = id;
    return *added;
}

void EventSystem::Process(UiInput& input) {
    // Tells OnDisable to park pointer data in _retired, because ProcessPointers may still hold a
    // reference to it. The parked data is freed once the pass is over.
    _processing = true;
    ProcessPointers(input);
    _processing = false;
    _retired.clear();
}

void EventSystem::ProcessPointers(UiInput& input) {
    ProcessNavigation(input);
    for (const PointerInput& pointer : input.Pointers()) {
        // A navigation handler, which ran just before, may have switched the system off.
        if (!IsActiveAndEnabled()) return;
        // Must be asked before DataFor, which adds the missing entry. A new pointer has no earlier
        // position, so its delta is zero; a known one moving from (400, 300) to (410, 300) gets
        // (10, 0).
        const bool fresh = PointerData(pointer.id) == nullptr;
        PointerEventData& data = DataFor(pointer.id);
        data.pointerType = pointer.type;
        data.touchId = pointer.touchId;
        data.delta = fresh ? Vector2{0.f} : pointer.position - data.position;
        data.position = pointer.position;
        data.scrollDelta = pointer.scroll;
        ProcessPointer(data, pointer.pressedThisFrame, pointer.releasedThisFrame);
        // A handler may have switched the system off, which released every pointer.
        if (!IsActiveAndEnabled()) return;
        // The release itself was handled by ProcessPointer, so what normally remains here is to
        // send the exits.
        if (pointer.ended) ReleasePointer(data);
    }
    // Pointers that the input no longer has (ended ones among them) are forgotten.
    std::erase_if(_pointers, [&](const std::unique_ptr<PointerEventData>& data) {
        const PointerInput* pointer = input.FindPointer(data->pointerId);
        return !pointer || pointer->ended;
    });
}

// The order matters. Enter comes before down, and a press and release in one frame give down, then
// up. A release clears pointerDrag, so ProcessDrag does nothing in that frame.
void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released) {
    data.Reset();
    RaycastAll(data, _hits);
    data.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    SceneObject* over = data.pointerCurrentRaycast.object.TryGet();
    HandleEnterExit(data, over);
    if (pressed) ProcessPress(data, over);
    if (released) ProcessRelease(data, over);
    ProcessDrag(data);
    if (data.IsScrolling()) ExecuteEvents::ExecuteHierarchy(over, data, &IScrollHandler::OnScroll);
}

namespace {
Ref<Camera> CameraOf(const RaycastResult& hit) {
    const Canvas* canvas = hit.canvas.TryGet();
    return canvas ? Ref<Camera>(const_cast<Camera*>(canvas->EventCamera())) : Ref<Camera>();
}
} // namespace

void EventSystem::ProcessPress(PointerEventData& data, SceneObject* over) {
    data.eligibleForClick = true;
    // The movement that led to the press must not count as dragging, so the delta is zeroed and
    // the distance is measured from pressPosition.
    data.delta = Vector2{0.f};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = CameraOf(data.pointerCurrentRaycast);

    // Done before OnPointerDown, so a down handler can select its own object and keep that
    // selection. A press inside the selected object leaves it selected.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != SelectedObject())
        SetSelectedObject(nullptr, &data);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::RealTimeAsDouble();
    // The time is measured from the previous press, not from the first of the series. Presses on
    // one object at 1.00, 1.20 and 1.45 s count 1, 2, 3; another at 1.80 s comes 0.35 s later and
    // starts again at 1.
    if (pressed && pressed == data.lastPress.TryGet() && now - data.clickTime < MULTI_CLICK_SECONDS) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.TryGet())
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Up comes first, then either click or drop, and the end of the drag last, so a drop handler still
// sees dragging and pointerDrag set. With a null `over` there is neither click nor drop, but up
// and end drag are still sent.
void EventSystem::ProcessRelease(PointerEventData& data, SceneObject* over) {
    SceneObject* press = data.pointerPress.TryGet();
    ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    SceneObject* drag = data.pointerDrag.TryGet();
    // The click needs the nearest click handler under the pointer to be the pressed object itself.
    // Releasing over another child of the same button still clicks.
    if (press && data.eligibleForClick &&
        press == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over)) {
        data.pointerClick = press;
        ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
    } else if (drag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (drag && data.dragging) ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.TryGet();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        // Compares squared lengths to avoid a root. With a threshold of 10, a move of (6, 7) gives
        // 85 < 100 and waits, while (6, 8) gives 100 and begins the drag. Once dragging, the
        // threshold is no longer tested.
        if (data.useDragThreshold && glm::dot(moved, moved) < _dragThreshold * _dragThreshold) return;
        ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Clearing pointerPress makes this up happen once and keeps ProcessRelease from sending a
    // second one.
    if (SceneObject* press = data.pointerPress.TryGet(); press && press != drag) {
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* over) {
    SceneObject* entered = data.pointerEnter.TryGet();
    if (!over || !entered) {
        // Nothing is under the pointer now, or the entered object is gone. The whole hovered list
        // gets exit, from its last entry to its first; dead entries resolve to null and are
        // skipped.
        for (std::size_t i = data.hovered.size(); i-- > 0;)
            ExecuteEvents::Execute(data.hovered[i].TryGet(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        data.pointerEnter.Reset();
        entered = nullptr;
        if (!over) return;
    }
    if (entered == over) return;
    // The nearest object above both stays entered.
    SceneObject* common = nullptr;
    // For siblings A and B in a panel, moving from A to B finds the panel: A exits, B enters, and
    // the panel and its parents hear nothing. If one object is an ancestor of the other, that
    // ancestor is the common one and just one of the loops below has work.
    for (SceneObject* a = entered; a && !common; a = a->Parent()) {
        for (SceneObject* b = over; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (SceneObject* at = entered; at && at != common; at = at->Parent()) {
        ExecuteEvents::Execute(at, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, Ref<SceneObject>(at));
    }
    data.pointerEnter = over;
    data.enterEventCamera = CameraOf(data.pointerCurrentRaycast);
    for (SceneObject* at = over; at && at != common; at = at->Parent()) {
        ExecuteEvents::Execute(at, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(at);
    }
}

// Ends a pointer as if it had left the interface: up and end drag where due, then exit for what it
// hovered.
void EventSystem::ReleasePointer(PointerEventData& data) {
    if (data.pointerPress.IsAlive() || data.pointerDrag.IsAlive()) ProcessRelease(data, nullptr);
    HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessNavigation(UiInput& input) {
    // Taken even when navigation events are off, so presses made meanwhile are dropped and do not
    // fire once they are turned on.
    const int submits = input.TakeSubmits();
    const int cancels = input.TakeCancels();
    if (!_sendNavigationEvents) return;
    const Vector2 move = input.Navigate();
    const MoveDirection direction = DirectionOf(move);
    const double now = Time::RealTimeAsDouble();
    bool fire = false;
    if (direction == MoveDirection::None) {
        _heldMove = MoveDirection::None;
    } else if (direction != _heldMove) {
        // A changed direction fires at once and starts the long delay again. With a delay of 0.5
        // and a rate of 0.1, holding from 2.0 s fires at 2.0, 2.5 and 2.6.
        fire = true;
        _heldMove = direction;
        _nextMoveTime = now + static_cast<double>(_moveRepeatDelay);
    } else if (now >= _nextMoveTime) {
        fire = true;
        // Counted from now and not from the missed time, so a slow frame causes one move and no
        // burst.
        _nextMoveTime = now + static_cast<double>(_moveRepeatRate);
    }
    if (fire) {
        AxisEventData axis;
        axis.moveVector = move;
        axis.moveDir = direction;
        ExecuteEvents::Execute(SelectedObject(), axis, &IMoveHandler::OnMove);
    }
    for (int i = 0; i < submits; ++i) {
        BaseEventData data;
        // The selection is read anew for each event, since a move or submit handler may have
        // changed it.
        ExecuteEvents::Execute(SelectedObject(), data, &ISubmitHandler::OnSubmit);
    }
    for (int i = 0; i < cancels; ++i) {
        BaseEventData data;
        ExecuteEvents::Execute(SelectedObject(), data, &ICancelHandler::OnCancel);
    }
}

} // namespace engine
