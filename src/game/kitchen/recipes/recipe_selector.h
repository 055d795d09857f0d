// RecipeSelector: the recipe book beside the pot. Its zone (toggle mode)
// opens and closes it; a press outside the panel, the interact input and the
// pause menu close it too, always through the zone's InteractCanceled. While it
// is open the cook cannot move and the on-screen interact button does not
// react. Choosing a recipe sends it to the pot; the book re-raises the pot's
// recipe changes for the seasoner and the bank views.
#pragma once

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
class Recipe;
}

namespace game::kitchen {

class RecipeSelector final : public engine::SceneSingleton<RecipeSelector> {
public:
    static constexpr int Columns = 2;
    static constexpr int RecipesPerGroup = 4;
    static constexpr int TotalRecipes = 16;
    static constexpr int GroupCount = 4;
    static constexpr float CloseInputGracePeriod = 0.1f; ///< Seconds of real time.

    static void Describe(engine::Schema<RecipeSelector>& schema);

    bool IsOpen() const;
    /// Closes an open book (the pause menu's topmost panel).
    void ForceClosePanel();
    /// The pot's current recipe; none without a pot.
    const model::Recipe* CurrentRecipe() const;
    /// Marks the book: a recipe was unlocked.
    void OnNewRecipesUnlocked();

    /// Every change of the pot's recipe.
    engine::Event<const model::Recipe*> RecipeChanged;

    // The owner adds the rest of the book.
};

} // namespace game::kitchen
