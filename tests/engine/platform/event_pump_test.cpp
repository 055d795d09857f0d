// The event pump: SDL's events pushed into the queue come out as the engine's
// device events and window notices.
#include <SDL2/SDL.h>
#include <support/gl_fixture.h>

#include <engine/input/input_system.h>
#include <engine/platform/event_pump.h>
#include <engine/render/camera.h>
#include <engine/render/render_system.h>

namespace {

using engine::EventPump;
using engine::Vector2;

class EventPumpTest : public testing_support::GlTest {
protected:
    // The base fixture is constructed first, so its display and the current input system exist by
    // the time these members refer to them.
    EventPumpTest()
        : pump(&display)
        , input(engine::InputSystem::Current()) {}

    // SDL copies the event into its queue and returns 1 when it was added, 0 when a filter dropped
    // it. A failed assert leaves only this helper, not the test that called it.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        // The notice carries the id of the display's own window, as a real one from SDL would.
        event.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(display.NativeWindow()));
        Push(event);
    }
    // Pumping comes first, so that the frame that follows already sees the events.
    void PumpFrame() {
        pump.Pump();
        Frame();
    }

    EventPump pump;
    engine::InputSystem& input;
};

TEST_F(EventPumpTest, PushedKeysAreKeptFromEventsThoughSdlsOwnStateMissesThem) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    Push(key);
    PumpFrame();
    EXPECT_TRUE(input.IsKeyDown(engine::Key::W));
    // Pushing an event only queues it and leaves SDL's keyboard table alone, so the key seen above
    // can have come only from the event.
    EXPECT_EQ(SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_W], 0);
    ASSERT_NE(input.FindDevice(EventPump::KEYBOARD), nullptr);
    ASSERT_NE(input.FindDevice(EventPump::MOUSE), nullptr);
}

TEST_F(EventPumpTest, PointerPositionsArePixelsFromTheBottomLeftAndTouchesMakeNoMouseEvents) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    Push(motion);
    SDL_Event fromTouch = motion;
    // SDL marks the mouse events it makes out of touches with this id. The copy is pushed last
    // with x at 99, so the mouse would end there, not at 10, if it were taken.
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    fromTouch.motion.x = 99;
    Push(fromTouch);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 42;
    finger.tfinger.fingerId = 0;
    // SDL gives finger positions as fractions of the window from the top left: 0.25 down is 0.75
    // up.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    PumpFrame();
    // Rows run from 0 to SIZE - 1, so row 20 from the top is SIZE - 1 - 20 from the bottom.
    EXPECT_EQ(input.FindDevice(EventPump::MOUSE)->Position(), Vector2(10.f, SIZE - 1 - 20));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].position, Vector2(SIZE * 0.5f, SIZE * 0.75f));
}

TEST_F(EventPumpTest, WindowEventsBecomeTheWorldsNotices) {
    struct Notices final : engine::Component {
        std::vector<std::string> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    };
    Notices& notices = Object("Notices").AddComponent<Notices>();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Minimized twice in a row, yet only one pause is expected in the list below.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PumpFrame();
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
    EXPECT_FALSE(pump.QuitRequested());
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    PumpFrame();
    EXPECT_TRUE(pump.QuitRequested());
}

TEST_F(EventPumpTest, WhateverTheWindowGoesThroughTheNextFrameDrawsWhole) {
    Object("Camera").AddComponent<engine::Camera>();
    engine::RenderSystem& render = engine::RenderSystem::Current();
    // The first frame draws the new camera's picture; the second finds nothing changed and gives
    // the idle state the loop starts from.
    PumpFrame();
    PumpFrame();
    ASSERT_FALSE(render.DrewLastFrame()) << "an unchanged frame draws nothing";
    for (const Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                             SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN}) {
        PushWindow(what);
        PumpFrame();
        EXPECT_TRUE(render.DrewWholeFrame()) << int(what);
        // A second frame without an event has to be idle again, so the redraw lasts one frame and
        // the next case starts clean.
        PumpFrame();
        EXPECT_FALSE(render.DrewLastFrame()) << int(what);
    }
}

} // namespace
