/*
 * Tests small components that tie a scene object to the state of the game: the end of a run, a
 * boss's death, a mixer group, a player stat, the level's border and the cursor. Each test
 * instantiates an authored template, changes the state the component listens to, and checks the
 * objects it drives. Where the reaction comes only with a frame, the test steps one before it
 * looks.
 */
#include "run_fixture.h"

#include <engine/audio/audio_source.h>
#include <engine/input/input_system.h>
#include <engine/platform/cursor.h>
#include <engine/render/light.h>
#include <game/flow/binders/bind_mixer_group.h>
#include <game/flow/binders/confine_transform_to_level_border.h>
#include <game/flow/biome_selection.h>

namespace {

using run_testing::heard;

using game::flow::RunManager;

class BindersTest : public run_testing::RunTest {
protected:
    // The game is made before the test body runs, so the templates find its managers when they are
    // instantiated.
    BindersTest() { MakeGame(); }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library->FindTemplate(name)); }
};

TEST_F(BindersTest, DisableOnRoundOver_SwitchesItsListOffWhenARunEndsForAnyCause) {
    engine::SceneObject& props = Make("binders/round_over");
    const engine::Light& lamp = *props.FindChild("Lamp")->GetComponent<engine::Light>();
    StartRun();
    EXPECT_TRUE(lamp.Enabled());
    // Ends the run by letting its time run out, with no call to end it directly.
    run->remainingTime = 0.f;
    Frames(2);
    EXPECT_FALSE(lamp.Enabled());
    EXPECT_FALSE(props.FindChild("Banner")->ActiveSelf());
}

TEST_F(BindersTest, EnableOnBossDeath_WaitsForTheBossOfItsOwnBiome) {
    engine::SceneObject& room = Make("binders/boss_portal");
    engine::Light& portal = *room.FindChild("Portal")->GetComponent<engine::Light>();
    // Switched off by hand, so that only the component can be what lights it later.
    portal.SetEnabled(false);
    RunManager::BossDeath.Raise(); // the kitchen has biome 0 selected
    Frame();
    EXPECT_FALSE(portal.Enabled());
    // The trigger survives a death in another biome, so it can still answer the right one. After
    // it has fired, it is gone.
    ASSERT_NE(room.FindChild("Trigger"), nullptr);

    game->BiomeSelection()->SetSelectedBiome(1);
    RunManager::BossDeath.Raise();
    Frame();
    EXPECT_TRUE(portal.Enabled());
    EXPECT_EQ(room.FindChild("Trigger"), nullptr);
}

TEST_F(BindersTest, BindMixerGroup_RoutesEverySourceBelowItOnceAndGoes) {
    engine::SceneObject& speakers = Make("binders/speakers");
    // Checked before any frame has passed: the routing is done by the time the template is
    // instantiated. The component removes itself by the end of the next frame.
    EXPECT_EQ(speakers.GetComponent<engine::AudioSource>()->Group()->Name(), "audio/effects");
    EXPECT_EQ(speakers.FindChild("Hidden")->GetComponent<engine::AudioSource>()->Group()->Name(),
              "audio/effects");
    Frame();
    EXPECT_EQ(speakers.GetComponent<game::flow::BindMixerGroup>(), nullptr);
}

TEST_F(BindersTest, SetActiveStatCondition_ShowsItsObjectOnlyWhileTheStatIsAboveTheThreshold) {
    engine::SceneObject& hud = Make("binders/stat_badge");
    const engine::SceneObject& badge = *hud.FindChild("Badge");
    EXPECT_FALSE(badge.ActiveSelf()); // 3 is not above 3
    game::flow::PlayerStatsManager& stats = *game::flow::PlayerStatsManager::Instance();
    const game::model::StatType health("player.health");
    // Raises the stat from 3 to 4, the first whole value above the threshold. The badge follows at
    // once, without a frame.
    stats.ApplyRuntimeDelta(health, 1);
    EXPECT_TRUE(badge.ActiveSelf());

    // While the condition's object is inactive it misses the drop back to 3, so the badge stays as
    // it was. Activating it again must read the stat afresh, not wait for the next change.
    hud.FindChild("Condition")->SetActive(false);
    stats.ApplyRuntimeDelta(health, -1);
    EXPECT_TRUE(badge.ActiveSelf());
    hud.FindChild("Condition")->SetActive(true);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(BindersTest, ConfineTransformToLevelBorder_KeepsItsObjectInsideOnlyWhileEnabled) {
    engine::SceneObject& room = Make("binders/confined_room");
    engine::SceneObject& crate = *room.FindChild("Crate");
    Frame();
    EXPECT_EQ(crate.Transform().Position().x, 1.f);

    crate.GetComponent<game::flow::ConfineTransformToLevelBorder>()->SetEnabled(false);
    crate.Transform().SetPosition({5.f, 0.f, 0.f});
    Frame();
    // The same component had left the crate at 1, so 5 staying put shows that nothing moves it
    // while disabled.
    EXPECT_EQ(crate.Transform().Position().x, 5.f);
}

TEST_F(BindersTest, CursorIconSwitcher_AnEmptyPictureShowsTheSystemsArrow) {
    // Sets a picture of one pixel, so that an empty image afterwards proves the switcher cleared
    // it and that it wasn't empty all along. It is set again before the click for the same reason.
    const auto SetArrow = [] { engine::Cursor::SetImage({{255, 255, 255, 255}, {1, 1}, {0, 0}}); };
    SetArrow();
    Make("binders/cursor");
    Frame(); // the first frame shows the default picture
    EXPECT_FALSE(engine::Cursor::Image().has_value());

    SetArrow();
    engine::InputSystem::Current().Inject(engine::KeyChanged{1, engine::Key::C, true}); // a click
    Frame();
    EXPECT_FALSE(engine::Cursor::Image().has_value());
}

} // namespace
