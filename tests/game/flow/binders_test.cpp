#include "run_fixture.h"

#include <engine/audio/audio_source.h>
#include <engine/render/light.h>
#include <game/flow/binders/bind_mixer_group.h>
#include <game/flow/biome_selection.h>

namespace {

using game::flow::RunManager;

class BindersTest : public run_testing::RunTest {
protected:
    BindersTest() { MakeGame(); }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library->FindTemplate(name)); }
};

TEST_F(BindersTest, DisableOnRoundOver_SwitchesItsListOffWhenARunEndsForAnyCause) {
    engine::SceneObject& props = Make("binders/round_over");
    const engine::Light& lamp = *props.FindChild("Lamp")->GetComponent<engine::Light>();
    StartRun();
    EXPECT_TRUE(lamp.Enabled());
    run->remainingTime = 0.f;
    Frames(2);
    EXPECT_FALSE(lamp.Enabled());
    EXPECT_FALSE(props.FindChild("Banner")->ActiveSelf());
}

TEST_F(BindersTest, EnableOnBossDeath_WaitsForTheBossOfItsOwnBiome) {
    engine::SceneObject& room = Make("binders/boss_portal");
    engine::Light& portal = *room.FindChild("Portal")->GetComponent<engine::Light>();
    portal.SetEnabled(false);
    RunManager::BossDeath.Raise(); // the kitchen has biome 0 selected
    Frame();
    EXPECT_FALSE(portal.Enabled());
    ASSERT_NE(room.FindChild("Trigger"), nullptr);

    game->BiomeSelection()->SetSelectedBiome(1);
    RunManager::BossDeath.Raise();
    Frame();
    EXPECT_TRUE(portal.Enabled());
    EXPECT_EQ(room.FindChild("Trigger"), nullptr);
}

TEST_F(BindersTest, BindMixerGroup_RoutesEverySourceBelowItOnceAndGoes) {
    engine::SceneObject& speakers = Make("binders/speakers");
    EXPECT_EQ(speakers.GetComponent<engine::AudioSource>()->Group()->Name(), "audio/effects");
    EXPECT_EQ(speakers.FindChild("Hidden")->GetComponent<engine::AudioSource>()->Group()->Name(), "audio/effects");
    Frame();
    EXPECT_EQ(speakers.GetComponent<game::flow::BindMixerGroup>(), nullptr);
}

} // namespace
