// Action phases, composites, dead zones and maps, driven by injected device events.
#include <cmath>

#include "input_fixture.h"

namespace {

using namespace input_testing;
using engine::Key;
using engine::Vector2;
using enum engine::InputActionPhase;

// Feeds made-up device events into the input system and compares the phases that listeners hear
// with the expected list. Injected events take effect at the next Frame, one after the other, so
// several in one frame can each raise phases. Hear names the actions to record, and Take hands
// over what was heard since the last Take, so a forgotten Take would carry old entries into the
// next comparison. Current values are read from the action itself.
TEST_F(InputTest, Button_StartsAndPerformsOnPressAndCancelsWithZeroOnRelease) {
    Hear({"Fire"});
    Key(Key::Space, true);
    input.Inject(engine::KeyChanged{KEYBOARD, Key::Space, true, /*repeat*/ true});
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Fire", Started, {1.f, 0.f}, KEYBOARD},
                                                    {"Fire", Performed, {1.f, 0.f}, KEYBOARD}}));
    EXPECT_TRUE(Action("Fire").IsInProgress());

    // A second binding pressed and let go while the first holds changes nothing.
    input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, true, {}});
    input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, false, {}});
    Key(Key::Space, false);
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Fire", Canceled, {0.f, 0.f}, KEYBOARD}}));
    EXPECT_EQ(Action("Fire").Phase(), Waiting);
}

TEST_F(InputTest, Button_TriggerPressesAtThePressPointAndLetsGoBelowThreeQuarters) {
    AddPad(PAD);
    Hear({"Fire"});
    // Sends one trigger value, runs a frame and returns how many phases it caused.
    const auto trigger = [&](float value) {
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightTrigger, value});
        Frame();
        return recorder->Take().size();
    };
    EXPECT_EQ(trigger(0.4f), 0u);
    EXPECT_EQ(trigger(0.5f), 2u); // started, performed
    // The same 0.4 that was too little to press is enough to hold: release comes below 0.5 * 0.75
    // = 0.375, so a value wavering around the press point doesn't fire repeatedly.
    EXPECT_EQ(trigger(0.4f), 0u); // still held above 0.375
    EXPECT_EQ(trigger(0.3f), 1u); // canceled
}

TEST_F(InputTest, KeysComposite_GivesANormalisedVectorAndCancelsWhenAllKeysAreUp) {
    Hear({"Move"});
    Key(Key::W, true);
    // Each key change gets a frame of its own, so the expected list follows the keys step by step.
    Frame();
    Key(Key::D, true);
    Frame();
    Key(Key::W, false);
    Frame();
    Key(Key::D, false);
    Frame();
    // W and D together give (1, 1), which is scaled to length 1, about 0.707 on each axis.
    const float diagonal = 1.f / std::sqrt(2.f);
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Move", Started, {0.f, 1.f}, KEYBOARD},
                                                    {"Move", Performed, {0.f, 1.f}, KEYBOARD},
                                                    {"Move", Performed, {diagonal, diagonal}, KEYBOARD},
                                                    {"Move", Performed, {1.f, 0.f}, KEYBOARD},
                                                    {"Move", Canceled, {0.f, 0.f}, KEYBOARD}}));
}

TEST_F(InputTest, KeysComposite_OpposingKeysCancelOut) {
    Hear({"Move"});
    Key(Key::A, true);
    Key(Key::D, true);
    // The first key starts the action; the second brings the sum to zero, which cancels it
    // although both keys are still down.
    Frame();
    EXPECT_EQ(recorder->Take().back(), (Heard{"Move", Canceled, {0.f, 0.f}, KEYBOARD}));
}

TEST_F(InputTest, CustomComposite_ReadsAnIntegerAndRestsWhileNoPartIsHeld) {
    Hear({"Slot"});
    Key(Key::Digit3, true);
    Key(Key::Digit2, true);
    Frame();
    EXPECT_EQ(Action("Slot").ReadVector2().x, 1.f);
    Key(Key::Digit2, false);
    Key(Key::Digit3, false);
    Frame();
    const std::vector<Heard> heard = recorder->Take();
    // Started and performed with "third", performed with "second", performed again when Digit2
    // goes up and leaves Digit3 held, then canceled.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[1].value.x, 2.f); // "third" alone
    EXPECT_EQ(heard[2].value.x, 1.f); // "second" comes first
    EXPECT_EQ(heard.back().phase, Canceled);
}

struct DeadZoneCase {
    Vector2 stick;
    Vector2 move;  // after the default stick dead zone [0.125, 0.925]
    Vector2 point; // after the authored [0, 1]
};

TEST_F(InputTest, DeadZones_RescaleBetweenTheirEndsAndKeepTheDirection) {
    AddPad(PAD);
    Frame();
    // The zone works on the length of the vector. 0.1 is below 0.125 and gives 0; 0.525 gives
    // (0.525 - 0.125) / 0.8 = 0.5; 0.95 is above 0.925 and gives 1. (-0.6, -0.8) has length 1 and
    // keeps its direction.
    const DeadZoneCase cases[] = {
        {{0.1f, 0.f}, {0.f, 0.f}, {0.1f, 0.f}},      {{0.01f, 0.01f}, {0.f, 0.f}, {0.01f, 0.01f}},
        {{0.f, 0.525f}, {0.f, 0.5f}, {0.f, 0.525f}}, {{-0.6f, -0.8f}, {-0.6f, -0.8f}, {-0.6f, -0.8f}},
        {{0.f, -0.95f}, {0.f, -1.f}, {0.f, -0.95f}},
    };
    for (const DeadZoneCase& c : cases) {
        // The left stick drives "Move" and the right one "Point", so one value is checked against
        // both dead zones.
        Stick(PAD, c.stick, /*left*/ true);
        Stick(PAD, c.stick, /*left*/ false);
        Frame();
        EXPECT_NEAR(Action("Move").ReadVector2().x, c.move.x, 1e-5f) << c.stick.x << ", " << c.stick.y;
        EXPECT_NEAR(Action("Move").ReadVector2().y, c.move.y, 1e-5f) << c.stick.x << ", " << c.stick.y;
        EXPECT_NEAR(Action("Point").ReadVector2().x, c.point.x, 1e-5f);
        EXPECT_NEAR(Action("Point").ReadVector2().y, c.point.y, 1e-5f);
    }
}

TEST_F(InputTest, Value_ARestingMouseDoesNotMaskAStick) {
    AddPad(PAD);
    // Leaves the mouse with a value far larger than a stick can give, so picking the largest value
    // would never let the stick through.
    MouseTo({300.f, 200.f});
    Frame();
    Hear({"Aim"});
    Stick(PAD, {0.f, 0.5f}, /*left*/ false);
    Frame();
    EXPECT_EQ(Action("Aim").ActiveDevice(), PAD);
    Stick(PAD, {0.5f, 0.f}, false);
    Frame();
    EXPECT_NEAR(Action("Aim").ReadVector2().x, 0.46875f, 1e-5f); // (0.5 - 0.125) / 0.8
    // The stick comes to rest: the mouse, still where it was, takes over again.
    Stick(PAD, {0.f, 0.f}, false);
    Frame();
    // The phase is Performed and not Started, because the action stays in progress while the
    // device changes.
    EXPECT_EQ(recorder->Take().back(), (Heard{"Aim", Performed, {300.f, 200.f}, MOUSE}));
    MouseTo({310.f, 200.f});
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Aim", Performed, {310.f, 200.f}, MOUSE}}));
}

TEST_F(InputTest, PassThrough_PerformsEveryChangeFromWhicheverDeviceChanged) {
    AddPad(PAD);
    Frame();
    Hear({"Point"});
    MouseTo({5.f, 6.f});
    Stick(PAD, {0.25f, 0.f}, /*left*/ false);
    // A pass-through action reports the return to zero as Performed, where the other kinds cancel.
    Stick(PAD, {0.f, 0.f}, false);
    MouseTo({7.f, 6.f});
    Frame();
    // All four changes fell in one frame, and each is reported in order with its own device; none
    // is merged or dropped.
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Point", Performed, {5.f, 6.f}, MOUSE},
                                                    {"Point", Performed, {0.25f, 0.f}, PAD},
                                                    {"Point", Performed, {0.f, 0.f}, PAD},
                                                    {"Point", Performed, {7.f, 6.f}, MOUSE}}));
}

TEST_F(InputTest, DisablingAMap_CancelsItsHeldActionsAndEnablingPicksUpHeldValues) {
    Hear({"Move", "Fire", "Submit"});
    Key(Key::W, true);
    Key(Key::Space, true);
    Key(Key::Enter, true);
    Frame();
    // Drops the phases of the presses, so the next Take shows only what disabling causes.
    recorder->Take();
    player->Disable();
    // No frame has run since Disable: the cancels are raised inside that call.
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Move", Canceled, {0.f, 0.f}, KEYBOARD},
                                                    {"Fire", Canceled, {0.f, 0.f}, KEYBOARD}}));
    EXPECT_TRUE(Action("Submit").IsInProgress()); // the other map goes on
    Key(Key::W, false);
    // W ends up held again, but a disabled map reports neither change.
    Key(Key::W, true);
    Frame();
    EXPECT_TRUE(recorder->Take().empty());

    // Held values come back at the next frame; a held button needs a new press.
    player->Enable();
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Move", Started, {0.f, 1.f}, KEYBOARD},
                                                    {"Move", Performed, {0.f, 1.f}, KEYBOARD}}));
    // Space was never released, so enabling the map must not fire by itself.
    EXPECT_FALSE(Action("Fire").IsInProgress());
}

TEST_F(InputTest, DisablingAMapFromAListener_StopsThePhasesOfThatChange) {
    struct Pauser final : engine::Component {
        void OnSubmit(const engine::InputActionContext&) { map->Disable(); }
        engine::InputActionMap* map = nullptr;
    };
    Hear({"Submit"});
    Pauser& pauser = Object("Pauser").AddComponent<Pauser>();
    pauser.map = ui;
    // Added after Hear, so the recorder notes Started before this listener disables the map.
    Action("Submit").Started.Add(&pauser, &Pauser::OnSubmit);
    Key(Key::Enter, true);
    Frame();
    // Performed is missing: Disable cancels the action from inside its Started phase, and the rest
    // of that change is dropped.
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Submit", Started, {1.f, 0.f}, KEYBOARD},
                                                    {"Submit", Canceled, {0.f, 0.f}, KEYBOARD}}));
}

TEST_F(InputTest, MouseScroll_IsAnAmountOfOneFrame) {
    Hear({"Scroll"});
    input.Inject(engine::MouseWheelScrolled{MOUSE, {0.f, 1.f}});
    // Scrolls within one frame add up: 1 + 2 = 3.
    input.Inject(engine::MouseWheelScrolled{MOUSE, {0.f, 2.f}});
    Frame();
    EXPECT_EQ(Action("Scroll").ReadVector2(), Vector2(0.f, 3.f));
    // A wheel sends no release, so a frame without scrolling is what brings the value to zero and
    // cancels the action.
    Frame();
    EXPECT_EQ(recorder->Take().back(), (Heard{"Scroll", Canceled, {0.f, 0.f}, MOUSE}));
}

} // namespace
