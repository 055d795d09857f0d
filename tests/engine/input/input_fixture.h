// A running world with the test action maps loaded and a recorder of what the
// actions raise.
#pragma once

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/engine_types.h>
#include <engine/input/input_action_asset.h>
#include <engine/input/input_system.h>

namespace input_testing {

/// Index of the first of three held keys, as an integer; at rest while none is held.
class FirstOfThree final : public engine::InputComposite {
public:
    std::span<const std::string_view> PartNames() const override { return NAMES; }
    // The lowest held index wins: with "second" and "third" held the value is (1, 0). Holding
    // "first" gives (0, 0), the same as rest, so the value alone cannot tell whether something is
    // held.
    engine::Vector2 ReadValue(const engine::CompositeParts& parts) const override {
        for (std::size_t i = 0; i < parts.Count(); ++i) {
            if (parts.IsPressed(i)) return {static_cast<float>(i), 0.f};
        }
        return engine::Vector2(0.f);
    }
    // Tells a held "first" from rest, which ReadValue cannot: it is 1 while a part is pressed,
    // whatever the index, and 0 otherwise.
    float Magnitude(const engine::CompositeParts& parts) const override {
        for (std::size_t i = 0; i < parts.Count(); ++i) {
            if (parts.IsPressed(i)) return 1.f;
        }
        return 0.f;
    }

private:
    // Static, so the span that PartNames returns stays valid after the call.
    static constexpr std::array<std::string_view, 3> NAMES = {"first", "second", "third"};
};

// One phase of one action as the recorder heard it. The defaulted comparison lets a test check a
// whole vector at once, and it compares the floats exactly.
struct Heard {
    std::string action;
    engine::InputActionPhase phase;
    engine::Vector2 value;
    engine::DeviceId device;

    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Heard;
// otherwise a failed comparison would not print in this form.
inline void PrintTo(const Heard& heard, std::ostream* out) {
    // Indexed by the numeric value of the phase: the order must follow InputActionPhase, and a new
    // phase needs an entry here.
    static constexpr const char* PHASES[] = {"Waiting", "Started", "Performed", "Canceled"};
    *out << heard.action << " " << PHASES[static_cast<int>(heard.phase)] << " (" << heard.value.x << ", "
         << heard.value.y << ") from " << heard.device;
}

/// Records every phase of the actions it listens to.
class Recorder final : public engine::Component {
public:
    // One handler serves the three events, since the context says which phase it was.
    void Listen(engine::InputAction& action) {
        action.Started.Add(this, &Recorder::OnPhase);
        action.Performed.Add(this, &Recorder::OnPhase);
        action.Canceled.Add(this, &Recorder::OnPhase);
    }
    /// What was heard since the last call.
    std::vector<Heard> Take() { return std::exchange(heard, {}); }

    std::vector<Heard> heard;

private:
    // Copies what it needs out of the context, so the records can be compared long after the
    // callback.
    void OnPhase(const engine::InputActionContext& context) {
        heard.push_back({context.action->Name(), context.phase, context.value, context.device});
    }
};

class InputTest : public testing_support::WorldTest {
protected:
    // Zero is left out on purpose: the system ignores events without a device id. Only pads are
    // announced with AddPad; the keyboard, mouse and touchscreen join with their first event.
    static constexpr engine::DeviceId KEYBOARD = 1;
    static constexpr engine::DeviceId MOUSE = 2;
    static constexpr engine::DeviceId TOUCH = 3;
    static constexpr engine::DeviceId PAD = 10;
    static constexpr engine::DeviceId OTHER_PAD = 11;

    InputTest()
        : input(engine::InputSystem::Current()) {
        // Must come before Load: a binding that names a composite unknown at that time is a
        // content error.
        input.RegisterComposite("FirstOfThree", std::make_unique<FirstOfThree>());
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        library->Load(testing_support::SourceFolder("tests/engine/input/fixtures/actions"));
        actions = library->FindAsset<engine::InputActionAsset>("input/test");
        player = &actions->FindMap("Player");
        ui = &actions->FindMap("UI");
        // Both maps are enabled, so a test can listen to actions of either without further setup.
        player->Enable();
        ui->Enable();
        recorder = &Object("Recorder").AddComponent<Recorder>();
    }

    // Looks in Player first, so a name found in both maps means the Player action. A name in
    // neither makes FindAction throw, which fails a test with a misspelt action at once.
    engine::InputAction& Action(std::string_view name) {
        engine::InputAction* action = player->TryFindAction(name);
        return action ? *action : ui->FindAction(name);
    }
    /// Listens to these actions from now on.
    void Hear(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            recorder->Listen(Action(name));
    }

    // Events, applied at the next frame.
    void Key(engine::Key key, bool down) { input.Inject(engine::KeyChanged{KEYBOARD, key, down}); }
    // The last field is a fixed (1, 0) whatever the position, so it does not match the distance
    // between two calls.
    void MouseTo(engine::Vector2 position) { input.Inject(engine::MouseMoved{MOUSE, position, {1.f, 0.f}}); }
    void AddPad(engine::DeviceId pad, engine::GamepadFamily family = engine::GamepadFamily::Xbox) {
        input.Inject(engine::DeviceAdded{pad, engine::DeviceClass::Gamepad, "Pad", family});
    }
    void RemovePad(engine::DeviceId pad) { input.Inject(engine::DeviceRemoved{pad}); }
    // One stick position is two axis events, X before Y, applied in the same frame. Passing false
    // for left moves the right stick.
    void Stick(engine::DeviceId pad, engine::Vector2 value, bool left = true) {
        using engine::GamepadAxis;
        input.Inject(engine::GamepadAxisMoved{pad, left ? GamepadAxis::LeftX : GamepadAxis::RightX, value.x});
        input.Inject(engine::GamepadAxisMoved{pad, left ? GamepadAxis::LeftY : GamepadAxis::RightY, value.y});
    }
    void Button(engine::DeviceId pad, engine::GamepadButton button, bool down) {
        input.Inject(engine::GamepadButtonChanged{pad, button, down});
    }

    // Bound in the initializer list, so the base fixture must have an input system running before
    // this constructor starts.
    engine::InputSystem& input;
    engine::ContentLibrary* library = nullptr;
    engine::InputActionAsset* actions = nullptr;
    engine::InputActionMap* player = nullptr;
    engine::InputActionMap* ui = nullptr;
    Recorder* recorder = nullptr;
};

} // namespace input_testing
