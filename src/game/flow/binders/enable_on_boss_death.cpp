#include <engine/content/schema.h>
#include <game/flow/binders/enable_on_boss_death.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::flow {

void EnableOnBossDeath::Describe(engine::Schema<EnableOnBossDeath>& schema) {
    schema.Field("_toEnable", &EnableOnBossDeath::_toEnable);
    schema.Field("_biome", &EnableOnBossDeath::_biome).AtLeast(0);
}

void EnableOnBossDeath::OnEnable() {
    RunManager::BossDeath.Add(this, &EnableOnBossDeath::OnBossDeath);
}

void EnableOnBossDeath::OnDisable() {
    RunManager::BossDeath.Remove(this, &EnableOnBossDeath::OnBossDeath);
}

void EnableOnBossDeath::OnBossDeath() {
    // While the boss dies the selection still holds the run's biome; the next is selected at the run's end.
    const GameManager* game = GameManager::Instance();
    const BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    if (!selection || selection->SelectedBiome() != _biome) return;
    if (engine::Component* target = _toEnable.TryGet()) target->SetEnabled(true);
    engine::Destroy(Object());
}

} // namespace game::flow
