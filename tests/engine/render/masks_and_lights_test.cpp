#include <cmath>

#include "render_fixture.h"

#include <engine/render/light.h>
#include <engine/render/sprite_mask.h>

namespace {

using namespace testing_support;
using engine::MaskInteraction;

class MasksAndLightsTest : public RenderTest {};

TEST_F(MasksAndLightsTest, Mask_ShowsInsideOnesOnlyWithinItAndOutsideOnesOnlyBeyondIt) {
    // A mask one unit square at (-1, 0); wide sprites cross it.
    engine::SceneObject& maskObject = Object("Mask");
    maskObject.Transform().SetPosition({-1.f, 0.f, 0.f});
    maskObject.AddComponent<engine::SpriteMask>().SetSprite(Solid(WHITE));
    auto& inside = AddSprite(Solid(RED), {0.f, 1.f});
    inside.Transform().SetLocalScale({6.f, 4.f, 1.f});
    inside.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto& outside = AddSprite(Solid(GREEN), {0.f, -1.f});
    outside.Transform().SetLocalScale({6.f, 2.f, 1.f});
    outside.SetSortingOrder(1);
    outside.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    Frame();
    EXPECT_EQ(At({-1.f, 0.2f}), RED) << "inside the mask";
    EXPECT_EQ(At({1.f, 0.2f}), BLACK) << "beyond the mask";
    EXPECT_EQ(At({-1.f, -0.3f}), RED) << "the outside one is hidden within the mask";
    EXPECT_EQ(At({1.f, -1.f}), GREEN);
    maskObject.SetActive(false);
    Frame();
    EXPECT_EQ(At({-1.f, 0.2f}), BLACK) << "no mask: nothing is inside one";
    EXPECT_EQ(At({-1.f, -0.3f}), GREEN);
}

TEST_F(MasksAndLightsTest, Mask_KeptCoverageFollowsTheMaskItsSpriteAndTheView) {
    // A unit mask at the origin over a wide red sprite shown only inside it, and a green one
    // that moves every frame elsewhere, so that each frame is drawn while the mask stands still.
    engine::SceneObject& maskObject = Object("Mask");
    auto& mask = maskObject.AddComponent<engine::SpriteMask>();
    mask.SetSprite(Solid(WHITE));
    auto& inside = AddSprite(Solid(RED), {0.f, 0.f});
    inside.Transform().SetLocalScale({8.f, 2.f, 1.f});
    inside.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto& mover = AddSprite(Solid(GREEN), {-3.f, 3.f});
    auto frame = [&](float x) {
        mover.Transform().SetPosition({x, 3.f, 0.f});
        Frame();
    };
    frame(-3.f);
    frame(-2.5f);
    EXPECT_EQ(At({0.f, 0.f}), RED);
    EXPECT_EQ(At({2.f, 0.f}), BLACK);

    maskObject.Transform().SetPosition({2.f, 0.f, 0.f});
    frame(-2.f);
    EXPECT_EQ(At({2.f, 0.f}), RED) << "the mask moved";
    EXPECT_EQ(At({0.f, 0.f}), BLACK);

    // Another sprite's shape: a texture of 16 pixels drawn as a quarter unit on each side.
    mask.SetSprite(
        engine::Sprite::Create(SolidTexture(WHITE), {0, 0, 16, 16}, {0.5f, 0.5f}, 4.f * PIXELS_PER_UNIT));
    frame(-1.5f);
    EXPECT_EQ(At({2.f, 0.f}), RED);
    EXPECT_EQ(At({2.35f, 0.f}), BLACK) << "the smaller sprite";

    // The same mask seen from elsewhere.
    camera->Transform().SetPosition({1.f, 0.f, camera->Transform().Position().z});
    frame(-1.f);
    EXPECT_EQ(At({2.f, 0.f}), RED);
    EXPECT_EQ(At({2.35f, 0.f}), BLACK);
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
}

TEST_F(MasksAndLightsTest, Light_NoneShowsAsDrawnAGlobalOneScalesAndAPointOneFadesOut) {
    AddSprite(Solid(WHITE), {0.f, 0.f}).Transform().SetLocalScale({8.f, 8.f, 1.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), WHITE);

    engine::SceneObject& ambient = Object("Ambient");
    auto& global = ambient.AddComponent<engine::Light>();
    global.SetKind(engine::LightKind::Global);
    global.SetColor({0.5f, 0.5f, 1.f, 1.f});
    global.SetIntensity(0.5f);
    Frame();
    const Pixel dim = At({3.f, 3.f});
    EXPECT_NEAR(dim.r, 64, 2);
    EXPECT_NEAR(dim.b, 128, 2);

    engine::SceneObject& lamp = Object("Lamp");
    lamp.Transform().SetPosition({-2.f, 0.f, 0.f});
    auto& point = lamp.AddComponent<engine::Light>();
    point.SetRadius(1.5f);
    point.SetInnerRadius(0.5f);
    point.SetColor({1.f, 0.f, 0.f, 1.f});
    point.SetIntensity(2.f);
    Frame();
    const Pixel centre = At({-2.f, 0.f});
    EXPECT_EQ(centre.r, 255) << "ambient and a light of 2 together, clamped";
    // At 1.3 units of 1.5, past the inner half unit: a tenth of the light's 2, plus the quarter ambient.
    EXPECT_NEAR(At({-2.f, 1.3f}).r, 117, 25) << "fading between the radii";
    EXPECT_EQ(At({2.f, 0.f}), dim) << "out of the light's reach";

    global.SetIntensity(0.f);
    point.SetEnabled(false);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLACK) << "an enabled light of nothing leaves the world dark";
}

TEST_F(MasksAndLightsTest, Light_LightsItsWholeDiscAndNothingBeyondIt) {
    AddSprite(Solid(WHITE), {0.f, 0.f}).Transform().SetLocalScale({8.f, 8.f, 1.f});
    engine::SceneObject& lamp = Object("Lamp");
    auto& light = lamp.AddComponent<engine::Light>();
    light.SetRadius(2.f);
    light.SetInnerRadius(1.96f);
    light.SetColor({1.f, 0.f, 0.f, 1.f});
    Frame();
    // All the way round, also between the corners of whatever shape the disc is drawn with, close
    // to the rim.
    for (int step = 0; step < 32; ++step) {
        const float angle = glm::radians(11.25f * static_cast<float>(step));
        const engine::Vector2 direction{std::cos(angle), std::sin(angle)};
        EXPECT_GT(At(direction * 1.88f).r, 200) << "inside, at " << 11.25f * static_cast<float>(step);
        EXPECT_EQ(At(direction * 2.3f), BLACK) << "beyond, at " << 11.25f * static_cast<float>(step);
    }
}

TEST_F(MasksAndLightsTest, Light_ATurnedCameraShowsALightInItsCorner) {
    AddSprite(Solid(WHITE), {0.f, 0.f}).Transform().SetLocalScale({20.f, 20.f, 1.f});
    // Turned an eighth, the view's corner reaches (5.6, 0): beyond the unturned view's edge at 4.
    camera->Transform().SetRotation(glm::angleAxis(glm::radians(45.f), engine::Vector3{0.f, 0.f, 1.f}));
    engine::SceneObject& lamp = Object("Lamp");
    lamp.Transform().SetPosition({5.f, 0.f, 0.f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.SetRadius(0.5f);
    light.SetColor({1.f, 0.f, 0.f, 1.f});
    Frame();
    EXPECT_GT(At({5.f, 0.f}).r, 100);
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
}

} // namespace
