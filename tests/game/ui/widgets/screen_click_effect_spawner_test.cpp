// Click marks: one on empty screen space with its sound, none on a button, and at most one per
// 0.05 s however many spawners listen.
#include <vector>

#include "widgets_content_fixture.h"

#include <game/effects/vfx_particle_system.h>
#include <game/effects/vfx_pool.h>
#include <game/ui/widgets/screen_click_effect_spawner.h>

namespace {

using game::effects::VFXParticleSystem;
using game::ui::ScreenClickEffectSpawner;

class ClickMarkTest : public widgets_test::WidgetsContentTest {
protected:
    ClickMarkTest() {
        Make("widgets/hub");
        Object("Effects").AddComponent<game::effects::VFXPool>();
        Frames(2);
    }

    /// The marks showing under the screens.
    std::vector<VFXParticleSystem*> Marks(std::initializer_list<engine::SceneObject*> screens) {
        std::vector<VFXParticleSystem*> marks;
        for (engine::SceneObject* screen : screens)
            screen->GetComponentsInChildren<VFXParticleSystem>(marks);
        return marks;
    }
};

TEST_F(ClickMarkTest, Click_OnEmptySpaceLeavesOneMarkThereWithItsSound) {
    engine::SceneObject& screen = Make("widgets/click_screen");
    Frame();                  // laid out
    MouseClick({96.f, 80.f}); // the very first press marks: no earlier mark to wait for
    const std::vector<VFXParticleSystem*> marks = Marks({&screen});
    ASSERT_EQ(marks.size(), 1u);
    const engine::Vector3 at = marks[0]->Object().Transform().Position();
    EXPECT_NEAR(at.x, 96.f, 1e-3f);
    EXPECT_NEAR(at.y, 80.f, 1e-3f);
    EXPECT_EQ(Sounds(), 1);

    FramesUntil([&] { return Marks({&screen}).empty(); }); // played out, back in the pool
    MouseClick({32.f, 32.f});                              // on the button
    EXPECT_TRUE(Marks({&screen}).empty());
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(ClickMarkTest, Click_MarksAtMostOncePerCooldownAcrossSpawners) {
    engine::SceneObject& one = Make("widgets/click_screen");
    engine::SceneObject& two = Make("widgets/click_screen");
    two.FindChild("Play")->SetActive(false);
    Frame();
    MouseClick({96.f, 96.f});
    EXPECT_EQ(Marks({&one, &two}).size(), 1u);
    MouseClick({90.f, 90.f}); // two frames later: within 0.05 s of the last mark
    EXPECT_EQ(Marks({&one, &two}).size(), 1u);
    Frame(0.05);
    MouseClick({90.f, 90.f});
    EXPECT_EQ(Marks({&one, &two}).size(), 2u);
}

TEST_F(ClickMarkTest, Click_GivesBackAnInstanceThatIsNoParticleMark) {
    engine::SceneObject& screen = Make("widgets/click_screen_sprite_mark");
    Frame();
    MouseClick({96.f, 80.f});
    EXPECT_TRUE(Marks({&screen}).empty());
    const engine::TemplateRef<game::effects::VFX> mark(*library->FindTemplate("widgets/sprite_led_mark"));
    EXPECT_EQ((*game::effects::VFXPool::Instance())[mark].CountInactive(), 1) << "back in the pool";
}

TEST_F(ClickMarkTest, Touch_MarksForTheScreensPressNotForAnotherFingerLanding) {
    constexpr engine::DeviceId TOUCH = 3;
    engine::SceneObject& screen = Make("widgets/click_screen");
    Frame();
    input.Inject(engine::FingerDown{TOUCH, 0, {96.f, 80.f}});
    Frame(); // the first finger presses the screen
    ASSERT_EQ(Marks({&screen}).size(), 1u);
    Frame(0.05);

    // A second finger lands while the first holds: the screen's press is not new, so a click
    // reported now (as when the map is enabled under a held finger) leaves no mark.
    input.Inject(engine::FingerDown{TOUCH, 1, {90.f, 90.f}});
    Frame();
    const std::size_t before = Marks({&screen}).size();
    engine::InputActionContext context;
    context.phase = engine::InputActionPhase::Performed;
    context.value = {1.f, 0.f};
    context.device = TOUCH;
    context.deviceClass = engine::DeviceClass::Touchscreen;
    context.control = engine::InputControl::Of(engine::TouchscreenControl::Press);
    screen.GetComponent<ScreenClickEffectSpawner>()->OnClickPerformed(context);
    EXPECT_EQ(Marks({&screen}).size(), before);
}

TEST(ClickMarkRules, APressCountsInItsOwnFrameAndTheCooldownKeepsTheLastMark) {
    EXPECT_TRUE(ScreenClickEffectSpawner::ShouldHandlePress(1.f, true));
    EXPECT_FALSE(ScreenClickEffectSpawner::ShouldHandlePress(1.f, false));
    EXPECT_FALSE(ScreenClickEffectSpawner::ShouldHandlePress(0.f, true));
    double last = 1.0;
    EXPECT_TRUE(ScreenClickEffectSpawner::IsOnCooldown(last, 1.04, 0.05));
    EXPECT_EQ(last, 1.0);
    EXPECT_FALSE(ScreenClickEffectSpawner::IsOnCooldown(last, 1.06, 0.05));
    EXPECT_EQ(last, 1.06);
}

} // namespace
