// The fixed and the repositionable touch stick.
#include "ui_fixture.h"

#include <engine/ui/controls/repositionable_touch_joystick.h>
#include <engine/ui/controls/touch_joystick.h>

namespace {

using namespace ui_testing;
using engine::Vector2;

class TouchJoystickTest : public UiTest {
protected:
    static constexpr std::int32_t FINGER = 7;

    void Touch(Vector2 at, bool down) {
        Input().SetPointer(FINGER, at, down, engine::PointerType::Touch, FINGER);
        Frame();
    }

    /// A stick 40 units square centred at (34, 34), with a knob.
    template <class T>
    T& AddStick() {
        auto& background = AddImage(*canvasObject, {14, 14, 40, 40}, WHITE, "Stick");
        // Centred on its pivot: the fixed stick's neutral point.
        background.GetRectTransform().SetPivot({0.5f, 0.5f});
        background.GetRectTransform().SetAnchoredPosition({34.f, 34.f});
        auto& stick = background.Object().AddComponent<T>();
        knob = &AddRect(background.Object(), {15, 15, 10, 10}, "Knob");
        stick.SetKnob(knob);
        return stick;
    }
    engine::RectTransform* knob = nullptr;
};

TEST_F(TouchJoystickTest, TouchJoystick_KnobFollowsTheFingerWithinItsRange) {
    auto& stick = AddStick<engine::TouchJoystick>();
    std::vector<Vector2> values;
    stick.OnValueChanged.Add(stick, [values = &values](Vector2 v) { values->push_back(v); });
    int released = 0;
    stick.OnReleased.Add(stick, [released = &released] { ++*released; });
    Frame();
    Touch({44, 34}, true);
    EXPECT_NEAR(stick.RawValue().x, 0.5f, 1e-5f); // 10 of a range of 20 (half the 40-unit side)
    EXPECT_NEAR(stick.RawValue().y, 0.f, 1e-5f);
    EXPECT_NEAR(knob->Transform().Position().x, 44.f, 1e-4f);
    Touch({94, 94}, true);
    // A diagonal past the range keeps the direction and a length of 1.
    EXPECT_NEAR(glm::length(stick.RawValue()), 1.f, 1e-5f);
    EXPECT_NEAR(stick.RawValue().x, stick.RawValue().y, 1e-5f);
    stick.SetAxesEnabled(true, false);
    Touch({54, 54}, true);
    EXPECT_NEAR(stick.RawValue().y, 0.f, 1e-6f);
    EXPECT_NEAR(stick.RawValue().x, 0.70710678f, 1e-4f); // clamped by the full 2D length first
    Input().EndPointer(FINGER);
    Frame();
    EXPECT_EQ(stick.RawValue(), (Vector2{0.f, 0.f}));
    EXPECT_NEAR(knob->Transform().Position().x, 34.f, 1e-4f);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(values.empty());
}

TEST_F(TouchJoystickTest, TouchJoystick_OpacityEasesToPressedAndBack) {
    auto& stick = AddStick<engine::TouchJoystick>();
    auto& group = stick.Object().AddComponent<engine::CanvasGroup>();
    Frame();
    EXPECT_EQ(group.Alpha(), stick.InitialOpacity());
    stick.SetTargetOpacity(0.2f);
    Frames(60);
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-3f);
}

TEST_F(TouchJoystickTest, RepositionableTouchJoystick_JumpsUnderTheFinger) {
    // The stick's own rectangle is the area it may be pressed in; its background moves.
    auto& area = AddRect(*canvasObject, {0, 0, 64, 64}, "Area");
    area.Object().AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& stick = area.Object().AddComponent<engine::RepositionableTouchJoystick>();
    stick.SetResetPositionOnRelease(true);
    Frame();
    Touch({40, 20}, true);
    EXPECT_EQ(stick.NeutralPosition(), (engine::Vector3{40.f, 20.f, 0.f}));
    Touch({50, 20}, true);
    EXPECT_NEAR(stick.RawValue().x, 10.f / 32.f, 1e-5f);
    Touch({50, 20}, false);
    EXPECT_EQ(stick.RawValue(), (Vector2{0.f, 0.f}));
    EXPECT_EQ(stick.NeutralPosition(), (engine::Vector3{0.f, 0.f, 0.f}));
}

} // namespace
