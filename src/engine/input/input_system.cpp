/*
 * Gathers device events in a queue and applies them in one pass at frame start, so that device
 * state and actions change together. RunPhase clears the marks of the previous frame, lets newly
 * enabled maps read what is held, applies the queue, then zeroes mouse motion and scrolling that
 * did not recur. ControlChanged carries a change to the actions of the enabled maps, working from
 * a copy of the map list because listeners may alter the real one. The query methods read the
 * state this pass leaves behind.
 */
#include <algorithm>

#include <engine/core/errors.h>
#include <engine/input/input_system.h>

namespace engine {

InputSystem::InputSystem() {
    RegisterComposite(std::string(KeysToVector2::NAME), std::make_unique<KeysToVector2>());
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Current() {
    return World::Current().System<InputSystem>();
}

InputSystem* InputSystem::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<InputSystem>() : nullptr;
}

void InputSystem::Inject(DeviceEvent event) {
    _queue.push_back(std::move(event));
}

const InputDevice* InputSystem::FindDevice(DeviceId id) const noexcept {
    for (const InputDevice& device : _devices) {
        if (device.Id() == id) return &device;
    }
    return nullptr;
}

InputDevice* InputSystem::Find(DeviceId id) noexcept {
    return const_cast<InputDevice*>(FindDevice(id));
}

// The marks come from one rising counter, so two devices never tie: of two keyboards marked 3 and
// 7, the one marked 7 is current.
const InputDevice* InputSystem::CurrentDevice(DeviceClass deviceClass) const noexcept {
    const InputDevice* current = nullptr;
    for (const InputDevice& device : _devices) {
        if (device.Class() == deviceClass && (!current || device._lastUsed > current->_lastUsed))
            current = &device;
    }
    return current;
}

bool InputSystem::IsKeyDown(Key key) const noexcept {
    return std::ranges::any_of(_devices, [key](const InputDevice& device) {
        return device.Class() == DeviceClass::Keyboard && device.IsKeyDown(key);
    });
}

// A key that goes down and up within one frame counts as both pressed and released, though
// IsKeyDown is already false. Polling only IsKeyDown would miss it.
bool InputSystem::WasKeyPressedThisFrame(Key key) const noexcept {
    return std::ranges::any_of(_devices, [key](const InputDevice& device) {
        return device.Class() == DeviceClass::Keyboard && device.WasKeyPressedThisFrame(key);
    });
}

bool InputSystem::WasKeyReleasedThisFrame(Key key) const noexcept {
    return std::ranges::any_of(_devices, [key](const InputDevice& device) {
        return device.Class() == DeviceClass::Keyboard && device.WasKeyReleasedThisFrame(key);
    });
}

std::span<const Touch> InputSystem::Touches() const noexcept {
    const InputDevice* touchscreen = CurrentDevice(DeviceClass::Touchscreen);
    return touchscreen ? touchscreen->Touches() : std::span<const Touch>();
}

void InputSystem::RegisterComposite(std::string name, std::unique_ptr<InputComposite> composite) {
    if (!composite) throw ArgumentNullError("composite");
    if (composite->PartNames().empty()) throw ArgumentError("The composite '" + name + "' has no parts.");
    // Checked explicitly because emplace would silently keep the old entry and drop the new one.
    if (_composites.contains(name)) throw ArgumentError("A composite named '" + name + "' exists already.");
    _composites.emplace(std::move(name), std::move(composite));
}

const InputComposite* InputSystem::FindComposite(std::string_view name) const noexcept {
    const auto found = _composites.find(name);
    return found == _composites.end() ? nullptr : found->second.get();
}

// A map goes on both lists: one receives changes from now on, the other gives it a single reading
// of held controls at the next frame start.
void InputSystem::Register(InputActionMap& map) {
    _maps.emplace_back(map);
    _mapsToCheck.emplace_back(map);
}

// Leaving both lists keeps a map that is disabled before the next frame start from being read
// there. A running loop may still hold it in its copy, which is why those loops test Enabled.
void InputSystem::Unregister(InputActionMap& map) {
    const Ref<InputActionMap> ref(map);
    std::erase(_maps, ref);
    std::erase(_mapsToCheck, ref);
}

void InputSystem::RunPhase(FramePhase phase) {
    // A listener that runs the phase again gets an immediate return, since a nested pass would
    // clear the queue under the outer loop.
    if (phase != FramePhase::FrameStart || _applying) return;
    _applying = true;
    // Must precede the events, or it would wipe the presses they record.
    BeginFrame();
    // Maps enabled since the last frame take up what is already held.
    _scratch = _mapsToCheck;
    // Emptied before the loop, so a map enabled by a listener during it waits here for the next
    // frame start.
    _mapsToCheck.clear();
    for (const Ref<InputActionMap>& ref : _scratch) {
        InputActionMap* map = ref.TryGet();
        for (std::size_t i = 0; map && map->Enabled() && i < map->Actions().size(); ++i)
            map->Actions()[i]->ReadCurrentState(_devices);
    }
    // Index by index: listeners may inject more, which belongs to this frame too.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        // Moved out first, because an Inject during Apply can reallocate the queue and leave a
        // reference into it dangling.
        const DeviceEvent event = std::move(_queue[i]);
        // Caught per event: a throwing listener cuts short its own event, and the rest of the
        // queue still runs.
        try {
            Apply(event);
        } catch (...) {
            Log::Exception(std::current_exception(), "input");
        }
    }
    _queue.clear();
    EndEvents();
    _applying = false;
}

void InputSystem::BeginFrame() {
    for (InputDevice& device : _devices) {
        device._pressed.reset();
        device._released.reset();
        device._movedThisFrame = false;
        device._scrolledThisFrame = false;
        // Finished touches must go before the phases are reset, as a touch set to Stationary would
        // count as in progress again.
        std::erase_if(device._touches, [](const Touch& touch) { return !touch.InProgress(); });
        for (Touch& touch : device._touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vector2(0.f);
        }
    }
}

void InputSystem::EndEvents() {
    // Motion and scrolling are amounts of one frame: without new ones they fall back to zero.
    for (std::size_t i = 0; i < _devices.size(); ++i) {
        InputDevice& device = _devices[i];
        if (device.Class() != DeviceClass::Mouse) continue;
        const DeviceId id = device.Id();
        // After a delta of (4, 0), the first frame without motion sets zero and tells the maps
        // once; later still frames find zero and stay silent.
        if (!device._movedThisFrame && device._delta != Vector2(0.f)) {
            device._delta = Vector2(0.f);
            ControlChanged(id, InputControl::Of(MouseControl::Delta));
        }
        // Looked up afresh, since listeners have run since the reference was taken.
        InputDevice* still = Find(id);
        if (still && !still->_scrolledThisFrame && still->_scroll != Vector2(0.f)) {
            still->_scroll = Vector2(0.f);
            ControlChanged(id, InputControl::Of(MouseControl::Scroll));
        }
    }
}

void InputSystem::ControlChanged(DeviceId id, InputControl control) {
    // A snapshot: listeners may enable and disable maps. Events are applied one at a time,
    // so the scratch list is never in use twice.
    _scratch = _maps;
    for (const Ref<InputActionMap>& ref : _scratch) {
        InputActionMap* map = ref.TryGet();
        // Found again for each map, because the previous map's listeners ran in between; once the
        // device is gone, no further map is told.
        const InputDevice* device = FindDevice(id);
        if (!device) return;
        for (std::size_t i = 0; map && map->Enabled() && i < map->Actions().size(); ++i)
            map->Actions()[i]->OnControlChanged(*device, control);
    }
}

} // namespace engine
