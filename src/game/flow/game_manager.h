// GameManager: the game scene's hub for the kitchen side of play. It holds the
// biome choice and the biome list, starts a run (StartRound, wired to the
// level-select panel), performs the kitchen side of the return from a run
// (ReturnToKitchen, called by the end-of-run screen once the fade covers it),
// and writes the save when the application pauses, quits, loses focus on a
// phone, and when a delayed save falls due.
//
// The gameplay-screen source is made at every StartRound and cancelled on the
// return to the kitchen and when the manager is disabled: work tied to the
// gameplay screen takes its token. Before the first run the token reads as
// cancelled. The latest manager created is the Instance.
#pragma once

#include <optional>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <engine/tasks/cancellation.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/flow/biome_selection.h>
#include <game/model/biomes/biomes_collection.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
class GameplayStatistics;
}

namespace game::flow {

class InputListener;

class GameManager final : public engine::SceneSingleton<GameManager> {
public:
    static void Describe(engine::Schema<GameManager>& schema);

    /// Raised once per return to the kitchen.
    inline static engine::StaticEvent<> OnGameplayScreenClosed;

    /// The kitchen's biome choice; nullptr when none is authored.
    flow::BiomeSelection* BiomeSelection() const noexcept { return _biomeSelection.TryGet(); }
    const model::BiomesCollection& BiomesConfig() const { return _biomesConfig.Get(); }
    /// The biome list, or nullptr when none is authored.
    const model::BiomesCollection* TryGetBiomesConfig() const noexcept { return _biomesConfig.TryGet(); }
    /// The kitchen character; nullptr when none is authored.
    combat::PlayerKitchenController* PlayerKitchenController() const noexcept {
        return _playerKitchenController.TryGet();
    }
    static flow::InputListener* InputListener() noexcept;

    /// The biome of the kitchen's selection (the entry itself, not a copy).
    const model::BiomeConfig& CurrentBiome() const;
    /// Cancelled on the return to the kitchen; reads as cancelled before the first run.
    engine::CancellationToken GameplayScreenClosedCancellationToken() const;
    /// The gameplay statistics held in the save.
    model::GameplayStatistics& GameplayStatistics() const;

    /// Starts a run: a new gameplay-screen source, then the run manager's InitRound.
    void StartRound();
    /// The kitchen side of the return from a run.
    void ReturnToKitchen();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    engine::Ref<flow::BiomeSelection> _biomeSelection;
    engine::Ref<model::BiomesCollection> _biomesConfig;
    engine::Ref<combat::PlayerKitchenController> _playerKitchenController;
    std::optional<engine::CancellationTokenSource> _gameplayScreenClosedCancellationTokenSource;
};

namespace GameManagerExtensions {
/// Records that the biome after `biomeIndex` is unlocked, unless it is past the last or
/// unlocked already, and refreshes the biome buttons.
void UnlockNextBiome(GameManager& manager, int biomeIndex);
/// All four biomes unlocked.
void UnlockAllBiomes(GameManager& manager);
/// The selected biome is the last of the list.
bool OnLastBiome(const GameManager& manager);
} // namespace GameManagerExtensions

} // namespace game::flow
