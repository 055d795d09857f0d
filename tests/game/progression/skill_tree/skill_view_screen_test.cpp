// The node view inside the screen: purchases wait out the screen's opening moment.
#include "skill_view_fixture.h"

#include <engine/scene/transform.h>
#include <game/progression/skill_tree/skill_tree_screen.h>

namespace {

using SkillViewScreenTest = skill_tree_test::SkillViewTest;

TEST_F(SkillViewScreenTest, SkillView_AClickWhileTheScreenOpensDoesNothingAndForgetsThePress) {
    engine::SceneObject& screen = Object("Screen", &canvasObject);
    screen.SetActive(false);
    screen.AddComponent<game::progression::SkillTree>();
    engine::SceneObject& node =
        engine::Instantiate(*library.FindTemplate("node"), engine::Placement::Under(screen.Transform()));
    auto& view = *node.GetComponent<game::progression::SkillView>();
    Give(Gold(), 100);
    screen.SetActive(true);
    view.SetView(Data(0));

    engine::PointerEventData press;
    view.OnPointerDown(press);
    view.TryPurchase();
    view.PurchaseFromTooltip();
    EXPECT_EQ(Levels()[0], 0u);
    EXPECT_FALSE(view.ShouldSuppressTouchPurchase()); // the press is forgotten

    Frames(7); // past the moment
    view.TryPurchase();
    EXPECT_EQ(Levels()[0], 1u);
    view.PlayPurchaseFeedback(); // the screen has no effects to play: the flash alone
    EXPECT_TRUE(Part(view, "Motion/Scale/Flash").ActiveSelf());
}

} // namespace
