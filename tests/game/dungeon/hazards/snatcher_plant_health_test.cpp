// The snatcher plant's health in a run: the room's plant health where the room
// gives one, the template's own where it does not.
#include "../../flow/run_fixture.h"
#include "../room/door_fixture.h"

#include <game/combat/damage/damageable_mono.h>
#include <game/flow/biome_selection.h>

namespace {

using game::flow::RunManagerProbe;

class SnatcherPlantHealthTest : public room_test::DoorTest {};

TEST_F(SnatcherPlantHealthTest, SnatcherPlant_TakesTheRoomsPlantHealthAndItsOwnWhereTheRoomGivesNone) {
    // Before a run the kitchen's biome choice counts: the second biome's rooms give none.
    game->BiomeSelection()->SetSelectedBiome(1);
    engine::SceneObject& plant = engine::Instantiate(*library->FindTemplate("hazards/plant"));
    const auto& health = *plant.GetComponent<game::combat::DamageableMono>();
    EXPECT_EQ(health.MaxHealth(), 9.f);

    StartRun(0);
    plant.SetActive(false);
    plant.SetActive(true);
    EXPECT_EQ(health.MaxHealth(), 12.f);
    EXPECT_EQ(health.CurrentHP(), 12.f);

    RunManagerProbe::Kill(*run, 5);
    RunManagerProbe::EnterDoor(*run);
    Frames(60);
    ASSERT_EQ(run->CurrentLevelIndex(), 1);
    plant.SetActive(false);
    plant.SetActive(true);
    EXPECT_EQ(health.MaxHealth(), 9.f);
}

} // namespace
