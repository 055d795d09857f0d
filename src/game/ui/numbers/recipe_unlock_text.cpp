/*
 * Shows a floating notice that carries words instead of a count. The spawner works out the
 * position and the words, takes a notice from GetNumber, sets its text and only then animates it.
 * When the notice is done it goes back through ReleaseNumber.
 */
#include <engine/content/schema.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/player/player_manager.h>
#include <game/ui/numbers/recipe_unlock_text.h>

namespace game::ui {

void RecipeUnlockFloatingText::SetText(const std::string& text) {
    if (engine::Text* label = _text.TryGet()) label->SetText(text);
}

void RecipeUnlockFloatingText::ReleaseNumber() {
    if (RecipeUnlockTextSpawner* spawner = RecipeUnlockTextSpawner::Instance()) {
        spawner->ReleaseNumber(*this);
        // Without this return, a notice just handed back to the spawner would be destroyed as
        // well.
        return;
    }
    engine::Destroy(Object());
}

void RecipeUnlockTextSpawner::Describe(engine::Schema<RecipeUnlockTextSpawner>& schema) {
    DescribeSpawner(schema);
    schema.Field("_spawnOffset", &RecipeUnlockTextSpawner::_spawnOffset);
    schema.Field("_unlockText", &RecipeUnlockTextSpawner::_unlockText);
}

std::string RecipeUnlockTextSpawner::UnlockText() const {
    return _unlockText.IsEmpty() ? std::string(DefaultUnlockText) : _unlockText.Resolve();
}

RecipeUnlockFloatingText* RecipeUnlockTextSpawner::ShowAbovePlayer() {
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (!player) return nullptr;
    const engine::Vector3 feet = player->Transform().Position();
    // Depth is dropped: with the default offset, a player at (3, 2, 5) gets the notice at (3,
    // 3.75).
    return &ShowText(engine::Vector2{feet.x, feet.y} + _spawnOffset, UnlockText());
}

RecipeUnlockFloatingText& RecipeUnlockTextSpawner::ShowText(engine::Vector2 worldPosition,
                                                            const std::string& text) {
    RecipeUnlockFloatingText& notice = GetNumber(worldPosition);
    notice.SetText(text);
    notice.Animate();
    return notice;
}

} // namespace game::ui
