/*
 * Switches the death screen and its unlock text as a pair through Show, so each transition sets
 * both. Start and the return to the kitchen hide them; ShowDeathScreen first works out from the
 * run, the biome list and the save whether the text belongs.
 */
#include <engine/content/schema.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/gameplay_ui_manager.h>

namespace game::ui {

void GameplayUIManager::Describe(engine::Schema<GameplayUIManager>& schema) {
    schema.Field("DeathScreen", &GameplayUIManager::_deathScreen);
    schema.Field("NewBiomeUnlockedText", &GameplayUIManager::_newBiomeUnlockedText);
    schema.Operation("ShowDeathScreen", &GameplayUIManager::ShowDeathScreen);
    schema.Operation("MoveToUpgradeScreen", &GameplayUIManager::MoveToUpgradeScreen);
}

engine::RectTransform* GameplayUIManager::DeathScreen() const noexcept {
    return _deathScreen.TryGet();
}
engine::Text* GameplayUIManager::NewBiomeUnlockedText() const noexcept {
    return _newBiomeUnlockedText.TryGet();
}
void GameplayUIManager::SetNewBiomeUnlockedText(engine::Text* text) noexcept {
    _newBiomeUnlockedText = text;
}

void GameplayUIManager::OnStart() {
    Show(false, false);
}

void GameplayUIManager::ShowDeathScreen() {
    Show(true, ShouldShowNewBiomeUnlockedText());
}

void GameplayUIManager::MoveToUpgradeScreen() {
    // The screen is hidden even when there is no GameManager to ask for the return.
    if (flow::GameManager* game = flow::GameManager::Instance()) game->ReturnToKitchen();
    Show(false, false);
}

bool GameplayUIManager::ShouldShowNewBiomeUnlockedText() {
    // Read before the run records the unlock, so this holds on the first completion of a biome only.
    const flow::RunManager* run = flow::RunManager::Instance();
    const flow::GameManager* game = flow::GameManager::Instance();
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    // With one of the three absent the rule cannot be judged, so the text stays hidden while the
    // death screen still shows.
    if (!run || !game || !save) return false;
    return ShouldShowNewBiomeUnlockedText(run->wasFinalBossKilled(), run->SelectedBiomeIndexAtRunStart(),
                                          game->BiomesConfig().Count(), save->data);
}

bool GameplayUIManager::ShouldShowNewBiomeUnlockedText(bool finalBossKilled, std::int32_t runBiome,
                                                       std::int32_t biomeCount, const model::SaveData& save) {
    // With 3 biomes the indices run from 0 to 2: a win in biome 1 passes 1 < 2 and looks up biome
    // 2, while a win in biome 2 fails 2 < 2. The bound is tested before the save, so no index past
    // the list is looked up.
    return finalBossKilled && runBiome < biomeCount - 1 &&
           !model::SaveDataExtensions::GetBiomeUnlocked(save, runBiome + 1);
}

// Each reference is checked on its own, so a scene that lacks one of the two still switches the
// other.
void GameplayUIManager::Show(bool deathScreen, bool newBiomeText) {
    if (engine::RectTransform* screen = _deathScreen.TryGet()) screen->Object().SetActive(deathScreen);
    if (engine::Text* text = _newBiomeUnlockedText.TryGet()) text->Object().SetActive(newBiomeText);
}

} // namespace game::ui
