// GameplayUIManager: the owner of the end-of-run screen (the death screen) and
// its text that announces a newly unlocked biome. The run shows it when a run
// ended; the move back to the kitchen hides it.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
class RectTransform;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class GameplayUIManager final : public engine::SceneSingleton<GameplayUIManager> {
public:
    static void Describe(engine::Schema<GameplayUIManager>& schema);

    /// Shows the death screen, with the new-biome text when it applies.
    void ShowDeathScreen();
    /// Returns the game to the kitchen (GameManager::ReturnToKitchen), then hides the screen.
    void MoveToUpgradeScreen();
    /// The final boss fell, its biome was not the last, and the next is not yet unlocked.
    static bool ShouldShowNewBiomeUnlockedText();

protected:
    void OnStart() override;
};

} // namespace game::ui
