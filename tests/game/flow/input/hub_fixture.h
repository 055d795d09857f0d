// The input hub of the flow fixture, a journal of everything it raises, and
// the devices the tests press.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../flow_fixture.h"

#include <engine/input/device_event.h>
#include <game/flow/input/input_listener.h>

namespace flow_test {

using game::flow::InputListener;
using Scheme = InputListener::ControlScheme;

/// Notes each event of the hub as text, e.g. "Move 0,1" or "Aim 0.5,0 stick aiming" (sent by a
/// stick, which is deflected).
class HubJournal final : public engine::Component {
public:
    // Keeps the hub as well as subscribing to it, because the aim handler has to ask it about the
    // stick. Events raised before this call are not noted.
    void Listen(InputListener& hub) {
        _hub = &hub;
        hub.MoveRequested.Add(*this, [this](engine::Vector2 v) { Note("Move", v); });
        hub.AimScreen.Add(*this, [this](engine::Vector2 v) {
            Note("Aim", v);
            // Asked while the event is being raised, so the note shows what a listener would see
            // at that moment, not the state after the frame.
            if (_hub->IsAimFromStick()) notes.back() += " stick";
            if (_hub->HasDirectionalAimInput()) notes.back() += " aiming";
        });
        hub.FireStarted.Add(*this, [this] { notes.push_back("Fire"); });
        hub.FireCanceled.Add(*this, [this] { notes.push_back("Fire up"); });
        hub.AltFireStarted.Add(*this, [this] { notes.push_back("AltFire"); });
        hub.AltFireCanceled.Add(*this, [this] { notes.push_back("AltFire up"); });
        hub.InteractStarted.Add(*this, [this] { notes.push_back("Interact"); });
        hub.InteractCanceled.Add(*this, [this] { notes.push_back("Interact up"); });
        hub.ControlSchemeChanged.Add(*this, [this](Scheme scheme) {
            // The number is the enum's value: in these tests 0 is keyboard and mouse, 2 the Xbox
            // pad, 4 keyboard only and 5 touch.
            notes.push_back("Scheme " + std::to_string(static_cast<int>(scheme)));
        });
    }
    // Leaves the list empty, so the next check sees just the events raised since this one.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;

private:
    void Note(const char* what, engine::Vector2 v) {
        // Cuts the six decimals of to_string: 0.500000 becomes 0.5. For 10.000000 the point stops
        // the cut at "10.", and the point is then dropped, so the zero of the 10 survives.
        const auto number = [](float f) {
            std::string text = std::to_string(f);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            return text;
        };
        notes.push_back(std::string(what) + " " + number(v.x) + "," + number(v.y));
    }

    InputListener* _hub = nullptr;
};

class HubTest : public FlowTest {
protected:
    // The ids have to differ, since each injected event names its device by id.
    static constexpr engine::DeviceId KEYBOARD = 1;
    static constexpr engine::DeviceId MOUSE = 2;
    static constexpr engine::DeviceId TOUCH = 3;
    static constexpr engine::DeviceId PAD = 10;

    HubTest()
        : hubObject(Spawn("hub"))
        , hub(*hubObject.GetComponent<InputListener>()) {
        journal = &Object("Journal").AddComponent<HubJournal>();
        journal->Listen(hub);
        Frame();
    }

    // Each applies at the next frame, which it runs.
    void Key(engine::Key key, bool down) {
        input.Inject(engine::KeyChanged{KEYBOARD, key, down});
        Frame();
    }
    // The click carries a position, so the first one also raises "Aim 10,10" ahead of the button's
    // own event.
    void MouseButton(engine::MouseButton button, bool down) {
        input.Inject(engine::MouseButtonChanged{MOUSE, button, down, {10.f, 10.f}});
        Frame();
    }
    void MouseTo(engine::Vector2 position) {
        input.Inject(engine::MouseMoved{MOUSE, position, {1.f, 0.f}});
        Frame();
    }
    // Call it before PadButton or RightStick. Family and name matter, since the hub picks the
    // PlayStation or Xbox scheme by them.
    void AddPad(engine::GamepadFamily family = engine::GamepadFamily::Xbox, std::string name = "Pad") {
        input.Inject(engine::DeviceAdded{PAD, engine::DeviceClass::Gamepad, std::move(name), family});
        Frame();
    }
    void PadButton(engine::GamepadButton button, bool down) {
        input.Inject(engine::GamepadButtonChanged{PAD, button, down});
        Frame();
    }
    // Both axes go in before the one frame, so the hub hears a single new stick value; a frame
    // between them would add an aim with just one axis changed.
    void RightStick(engine::Vector2 value) {
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightX, value.x});
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightY, value.y});
        Frame();
    }
    // Runs two frames, so that the finger is down for one of them before it lifts.
    void Touch(engine::Vector2 position) {
        input.Inject(engine::FingerDown{TOUCH, 1, position});
        Frame();
        input.Inject(engine::FingerUp{TOUCH, 1, position});
        Frame();
    }

    // Declared before hub, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    engine::SceneObject& hubObject;
    InputListener& hub;
    HubJournal* journal = nullptr;
};

} // namespace flow_test
