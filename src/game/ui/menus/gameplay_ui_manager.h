// GameplayUIManager: the owner of the end-of-run screen (the death screen) and
// its text that announces a newly unlocked biome. The run shows it when a run
// ended; the move back to the kitchen hides it.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
class RectTransform;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
struct SaveData;
}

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
    /// The same rule over its inputs: the run's final boss fell, the run's biome is not the last
    /// of `biomeCount`, and the save does not yet count the next one as unlocked.
    static bool ShouldShowNewBiomeUnlockedText(bool finalBossKilled, std::int32_t runBiome,
                                               std::int32_t biomeCount, const model::SaveData& save);

    /// The end-of-run screen's root; nullptr when none is authored.
    engine::RectTransform* DeathScreen() const noexcept;
    engine::Text* NewBiomeUnlockedText() const noexcept;
    void SetNewBiomeUnlockedText(engine::Text* text) noexcept;

protected:
    /// Hides the screen and its text.
    void OnStart() override;

private:
    void Show(bool deathScreen, bool newBiomeText);

    engine::Ref<engine::RectTransform> _deathScreen;
    engine::Ref<engine::Text> _newBiomeUnlockedText;
};

} // namespace game::ui
