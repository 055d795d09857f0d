/*
 * Records the offset a camera reports on each frame of a shake and compares recordings made under
 * different values of the screen shake setting. Each recording starts a new shake with the same
 * parameters and ticks the world through its whole length. Two recordings can therefore be
 * compared frame by frame, as long as equal shakes repeat the same offsets.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>

#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <game/effects/camera_shaker.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_data_handler.h>

namespace {

using game::model::SettingFloat;
using game::model::SettingsData;
using game::model::SettingsDataHandler;

class CameraShakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsDataHandler::SetDisplayFacts({false, 60, 1});
        engine::SceneObject& object = engine::SceneObject::Create("Camera");
        camera = &object.AddComponent<engine::Camera>();
        shaker = &object.AddComponent<game::effects::CameraShaker>();
    }

    /// The view's offset at each frame of a shake of amplitude 1.
    std::vector<engine::Vector2> Offsets() {
        engine::CameraShaker::Shake({.duration = 0.5f, .amplitude = 1.f, .frequency = 20.f});
        std::vector<engine::Vector2> offsets;
        for (int frame = 0; frame < 30; ++frame) {
            // 30 ticks of 1/60 s add up to the shake's 0.5 s, so the next recording doesn't start
            // in the middle of this one.
            world.Tick(1.0 / 60.0);
            offsets.push_back(camera->ShakeOffset());
        }
        return offsets;
    }
    float LargestOffset() {
        float largest = 0.f;
        for (const engine::Vector2 offset : Offsets())
            largest = std::max(largest, glm::length(offset));
        return largest;
    }

    // Declared before the world, so it is destroyed after it and outlasts the objects in it.
    testing_support::TemporaryDataFolder folder;
    engine::World world;
    engine::Camera* camera = nullptr;
    game::effects::CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, CameraShaker_TheScreenShakeSettingScalesEveryShake) {
    world.AddDataAsset<SettingsDataHandler>();
    SettingsData::Instance()->Set(SettingFloat::ScreenShake, 0.f);
    EXPECT_EQ(LargestOffset(), 0.f);
    EXPECT_FALSE(shaker->IsShaking());

    SettingsData::Instance()->Set(SettingFloat::ScreenShake, 1.f);
    const std::vector<engine::Vector2> full = Offsets();
    SettingsData::Instance()->Set(SettingFloat::ScreenShake, 0.5f);
    const std::vector<engine::Vector2> half = Offsets();
    ASSERT_EQ(half.size(), full.size());
    for (std::size_t frame = 0; frame < full.size(); ++frame) {
        EXPECT_NEAR(half[frame].x, 0.5f * full[frame].x, 1e-6f) << frame;
        EXPECT_NEAR(half[frame].y, 0.5f * full[frame].y, 1e-6f) << frame;
    }
    // Runs one more shake at 0.5, the last value written, so the halves compared above can't all
    // have been zero.
    EXPECT_GT(LargestOffset(), 0.f);
}

// No settings handler is added here. A peak above 0.5 and up to 1 shows the asked amplitude of 1
// neither halved nor exceeded.
TEST_F(CameraShakerTest, CameraShaker_WithoutSettingsAShakeRunsAsAsked) {
    const float full = LargestOffset();
    EXPECT_GT(full, 0.5f);
    EXPECT_LE(full, 1.f);
}

} // namespace
