// UiInput: what the interface hears of the player, whatever the device:
// pointers (the mouse and each touch) with their positions and presses, a held
// navigation direction, and submit and cancel presses. The input module feeds
// it every frame; tests and the playtest tool may feed it directly. The event
// system (event_system.h) reads it once a frame in real time, so it works at
// time scale 0 and whatever the game's own action maps are doing.
//
//   UiInput& input = UiSystem::Current().Input();
//   input.SetPointer(PointerEventData::MOUSE_POINTER_ID, {400, 300}, true);   // press
//   input.SetPointer(PointerEventData::MOUSE_POINTER_ID, {410, 300}, false);  // release
//   input.EndPointer(3);                                                        // a finger lifted
//
// A press and a release within one frame both count, in that order.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/ui/events/event_data.h>

namespace engine {

struct PointerInput {
    std::int32_t id = PointerEventData::MOUSE_POINTER_ID;
    PointerType type = PointerType::Mouse;
    std::int32_t touchId = 0;
    Vector2 position{0.f};
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool ended = false; ///< Gone after this frame (a lifted touch).
    Vector2 scroll{0.f};
};

class UiInput {
public:
    /// Moves a pointer and sets its main button (adding the pointer the first time).
    void SetPointer(std::int32_t id, Vector2 position, bool pressed, PointerType type = PointerType::Mouse,
                    std::int32_t touchId = 0);
    /// The pointer goes away: released if pressed, then forgotten after the next frame.
    void EndPointer(std::int32_t id);
    /// Adds wheel or two-finger scrolling to a pointer (lines; y positive away from the player).
    void Scroll(std::int32_t id, Vector2 delta);

    /// The held navigation direction (a stick or the arrow keys); zero when released.
    void SetNavigate(Vector2 direction) noexcept { _navigate = direction; }
    void Submit() noexcept { ++_submits; }
    void Cancel() noexcept { ++_cancels; }

    // The event system's side.
    std::span<const PointerInput> Pointers() const noexcept { return _pointers; }
    const PointerInput* FindPointer(std::int32_t id) const noexcept;
    Vector2 Navigate() const noexcept { return _navigate; }
    int TakeSubmits() noexcept { return std::exchange(_submits, 0); }
    int TakeCancels() noexcept { return std::exchange(_cancels, 0); }
    /// Forgets this frame's presses, releases, scrolling and ended pointers.
    void EndFrame();

private:
    PointerInput& Find(std::int32_t id);

    std::vector<PointerInput> _pointers;
    Vector2 _navigate{0.f};
    int _submits = 0;
    int _cancels = 0;
};

} // namespace engine
