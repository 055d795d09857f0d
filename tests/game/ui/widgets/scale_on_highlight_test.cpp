// Highlight motions: growth and rise on hover or selection, the pointer's settle on a click, keys
// and pads alone when hover is off, the reset when disabled, the decoration kept by a toggle,
// the swing of a control without a selectable, and an entrance that plays on every enable.
#include <cmath>

#include "widgets_content_fixture.h"

#include <engine/core/time.h>
#include <engine/ui/controls/toggle.h>
#include <game/ui/widgets/play_animation_on_highlight.h>
#include <game/ui/widgets/scale_on_highlight.h>

namespace {

using engine::Vector3;
using game::ui::PlayAnimationOnEnable;
using game::ui::PlayAnimationOnHighlight;
using game::ui::ScaleOnHighlight;

class ScaleOnHighlightTest : public widgets_test::WidgetsContentTest {
protected:
    static float Scale(const engine::SceneObject& object) { return object.Transform().LocalScale().x; }
    static float Height(const engine::SceneObject& object) { return object.Transform().LocalPosition().y; }
    /// The angle about z in -180 to 180.
    static float Angle(const engine::SceneObject& object) {
        return std::remainder(object.Transform().LocalEulerAngles().z, 360.f);
    }
    static bool MarkShown(const engine::SceneObject& object) {
        return object.FindChild("Mark")->ActiveSelf();
    }
    /// Past the 0.1 s tweens.
    void Settle() { Frames(10); }
};

TEST_F(ScaleOnHighlightTest, Hover_GrowsAndRaisesUntilTheClickOrTheExit) {
    engine::SceneObject& button = Make("widgets/scale_button");
    auto& highlight = *button.GetComponent<ScaleOnHighlight>();
    const float rest = Height(button);
    engine::Time::SetScale(0.f); // paused: menus still answer
    engine::PointerEventData pointer = Pointer();

    highlight.OnPointerEnter(pointer);
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.5f);
    EXPECT_FLOAT_EQ(Height(button), rest + 10.f);
    EXPECT_TRUE(MarkShown(button));

    highlight.OnPointerClick(pointer); // the press settles a hovered control
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_FLOAT_EQ(Height(button), rest);
    EXPECT_FALSE(MarkShown(button));

    engine::BaseEventData navigation = Navigation();
    highlight.OnSelect(navigation);
    Frames(3); // half way
    EXPECT_GT(Scale(button), 1.f);
    EXPECT_LT(Scale(button), 1.5f);
    button.SetActive(false); // back at once, and the running tweens stop there
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_FLOAT_EQ(Height(button), rest);
    EXPECT_FALSE(MarkShown(button));
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
}

TEST_F(ScaleOnHighlightTest, WithHoverOff_OnlyKeysAndPadsHighlight) {
    engine::SceneObject& button = Make("widgets/scale_button_keys_only");
    auto& highlight = *button.GetComponent<ScaleOnHighlight>();
    engine::PointerEventData pointer = Pointer();

    highlight.OnPointerEnter(pointer);
    highlight.OnSelect(pointer); // a selection made by a press
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_FALSE(highlight.IsHighlighted());

    engine::BaseEventData navigation = Navigation();
    highlight.OnSelect(navigation);
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.5f);
    EXPECT_TRUE(MarkShown(button));
    highlight.OnPointerExit(pointer); // the pointer leaving changes nothing
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.5f);
    highlight.OnDeselect(navigation);
    Settle();
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_FALSE(MarkShown(button));
}

TEST_F(ScaleOnHighlightTest, KeptDecoration_ShowsWhileTheToggleIsOnOrHighlighted) {
    engine::SceneObject& object = Make("widgets/scale_toggle");
    auto& toggle = *object.GetComponent<engine::Toggle>();
    auto& highlight = *object.GetComponent<ScaleOnHighlight>();
    EXPECT_FALSE(MarkShown(object));
    toggle.SetIsOn(true);
    EXPECT_TRUE(MarkShown(object));
    toggle.SetIsOn(false);
    EXPECT_FALSE(MarkShown(object));

    engine::BaseEventData navigation = Navigation();
    highlight.OnSelect(navigation);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_TRUE(MarkShown(object)) << "still highlighted";

    toggle.SetIsOnWithoutNotify(true); // set silently: shown once asked to refresh
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(MarkShown(object)) << "kept by the toggle after the highlight went";
    toggle.SetIsOnWithoutNotify(false);
    highlight.RefreshToggleHighlightState();
    EXPECT_FALSE(MarkShown(object));
}

TEST_F(ScaleOnHighlightTest, WithoutASelectable_NoGrowthButTheSwingPlays) {
    engine::SceneObject& picture = Make("widgets/swing");
    auto& swing = *picture.GetComponent<PlayAnimationOnHighlight>();
    auto& highlight = *picture.GetComponent<ScaleOnHighlight>();
    engine::PointerEventData pointer = Pointer();
    engine::BaseEventData navigation = Navigation();
    highlight.OnSelect(navigation);
    Frames(3);
    EXPECT_FLOAT_EQ(Scale(picture), 1.f) << "ScaleOnHighlight needs a selectable";

    swing.OnPointerEnter(pointer);
    Frames(6); // 0.1 s: the swing's turning point
    EXPECT_GT(Angle(picture), 25.f);
    Frames(7); // past 0.2 s: swung back, grown once
    EXPECT_NEAR(Angle(picture), 0.f, 0.01f);
    EXPECT_FLOAT_EQ(Scale(picture), 2.f);

    swing.OnPointerExit(pointer);
    Frames(3);
    picture.SetActive(false); // at the exit's values at once
    EXPECT_FLOAT_EQ(Scale(picture), 1.f);
    EXPECT_NEAR(Angle(picture), 0.f, 1e-3f);
}

TEST_F(ScaleOnHighlightTest, Entrance_PlaysFromItsStartOnEveryEnable) {
    engine::SceneObject& window = Make("widgets/entrance");
    Frames(3);
    EXPECT_GT(Scale(window), 0.5f);
    EXPECT_LT(Scale(window), 1.f);
    Settle();
    EXPECT_FLOAT_EQ(Scale(window), 1.f);

    window.SetActive(false);
    window.SetActive(true);
    Frame();
    EXPECT_LT(Scale(window), 0.75f) << "started again from the beginning";
    Settle();
    EXPECT_FLOAT_EQ(Scale(window), 1.f);
}

} // namespace
