#include <algorithm>
#include <optional>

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

    /// The largest offset of the view over a shake of amplitude 1.
    float LargestOffset() {
        engine::CameraShaker::Shake({.duration = 0.5f, .amplitude = 1.f, .frequency = 20.f});
        float largest = 0.f;
        for (int frame = 0; frame < 30; ++frame) {
            world.Tick(1.0 / 60.0);
            largest = std::max(largest, glm::length(camera->ShakeOffset()));
        }
        return largest;
    }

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

    SettingsData::Instance()->Set(SettingFloat::ScreenShake, 0.5f);
    const float half = LargestOffset();
    EXPECT_GT(half, 0.f);
    EXPECT_LE(half, 0.5f);
}

TEST_F(CameraShakerTest, CameraShaker_WithoutSettingsAShakeRunsAsAsked) {
    const float full = LargestOffset();
    EXPECT_GT(full, 0.5f);
    EXPECT_LE(full, 1.f);
}

} // namespace
