/*
 * Reads the save's attempt count when the scene starts, takes the matching path into play, and
 * destroys the component whichever path was taken.
 */
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <game/flow/game_manager.h>
#include <game/flow/music/background_music_controller.h>
#include <game/flow/start_game.h>
#include <game/model/save/save_data_handler.h>

namespace game::flow {

void StartGame::Describe(engine::Schema<StartGame>& schema) {
    schema.Field("_kitchen", &StartGame::_kitchen);
}

void StartGame::OnStart() {
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (!save) {
        // Without a save neither path is taken: no kitchen, no music and no run.
        engine::Log::Error("The game scene starts without a save handler.", *this);
    } else if (save->data.amountOfAttempts != 0) {
        // The music and the kitchen are looked up separately, so a missing one does not hold back
        // the other.
        if (BackgroundMusicController* music = BackgroundMusicController::Instance())
            music->FadeInKitchenMusic(KITCHEN_MUSIC_FADE_SECONDS);
        if (engine::SceneObject* kitchen = _kitchen.TryGet()) kitchen->SetActive(true);
    } else {
        save->Save();
        if (GameManager* game = GameManager::Instance()) game->StartRound();
    }
    engine::Destroy(*this);
}

} // namespace game::flow
