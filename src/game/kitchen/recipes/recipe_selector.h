// RecipeSelector: the recipe book beside the pot. Its zone (toggle mode)
// opens and closes it; a press outside the panel, the interact input and the
// pause menu close it too, always through the zone's InteractCanceled. While it
// is open the cook cannot move and the on-screen interact button of touch play
// (the kitchen panels manager's) does not react. Choosing a recipe sends it to the pot; the book
// re-raises the pot's recipe changes for the seasoner and the bank views.
//
// The grid's first 16 children are the recipe buttons, button i showing recipe
// i of the kitchen's list; 4 tabs of 4 recipes (2 rows of 2) follow the scroll.
// Scroll offsets are pixels of the content from its top, always clamped to
// 0 .. max(content height - viewport height, 0).
//
//   components:
//     RecipeSelector:
//       _cooker: Pot
//       _recipeBookCanvas: Book
//       _interactionModule: BookZone
//       _scrollRect: Book/Panel/Scroll
//       _layoutGroup: Book/Panel/Scroll/Viewport/Grid
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <engine/tasks/task.h>

namespace engine {
class Canvas;
class GridLayoutGroup;
class Image;
class InputAction;
struct InputActionContext;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::model {
class Recipe;
}

namespace game::ui {
class CookerInventoryViewer;
}

namespace game::kitchen {

class Cooker;
class InteractionModule;
class RecipeCategoryToggle;
class RecipeSelectionButton;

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

    bool ShouldAutoFocusCurrentRecipeOnOpen() const noexcept { return _shouldAutoFocusCurrentRecipeOnOpen; }
    void SetShouldAutoFocusCurrentRecipeOnOpen(bool value) noexcept {
        _shouldAutoFocusCurrentRecipeOnOpen = value;
    }

    /// Opens a closed book, closes an open one (the zone's start and end).
    void TogglePanel();
    /// Open, past the grace period since opening, and the pause menu not open.
    bool CanCloseFromDirectInput() const;
    void OnRecipeButtonClicked(RecipeSelectionButton& button, const model::Recipe* recipe);
    /// Sends the recipe to the pot when it differs from the pot's.
    void SelectRecipe(const model::Recipe* recipe);
    void ShowRecipeDetails(const model::Recipe* recipe);
    void SetHighlightedRecipeButton(RecipeSelectionButton* button);
    RecipeSelectionButton* FindButtonForRecipe(const model::Recipe* recipe) const;
    void EnsureButtonVisible(RecipeSelectionButton& button);
    void ScrollToGroup(std::int32_t groupIndex);
    void ScrollToRecipe(const model::Recipe* recipe, bool centre);
    void OnButtonSelected(engine::SceneObject* button);
    const std::vector<engine::Ref<RecipeSelectionButton>>& Buttons() const noexcept { return _recipeButtons; }

    // Scrolling, in pixels.
    float ClampScrollOffsetY(float y) const;
    float GetCurrentScrollOffsetY() const;
    float GetRowTopPixels(std::int32_t row) const;
    float GetCenteredScrollOffsetYForRow(std::int32_t row) const;
    void SetScrollOffsetY(float y);
    std::int32_t GetNearestGroupForScrolledPixels(float pixels) const;
    void SetActiveTabWithoutNotify(std::int32_t index);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnCookerRecipeChanged(const model::Recipe* recipe);
    void OnInteractStarted();
    void OnSelectTab(const engine::InputActionContext& context);
    void OnPointerClick(const engine::InputActionContext& context);
    void OnScrollValueChanged(engine::Vector2 position);
    void PopulateRecipeButtons();
    void SaveCurrentScrollPosition();
    void RestoreSavedScrollPosition();
    void FinalizeOpenScrollSetup();
    void ForceContentLayout();
    /// Switches the cook's walking and the on-screen interact button: off while the book is open.
    void SetCookInputEnabled(bool enabled);
    float ContentHeight() const;
    float ViewportHeight() const;
    engine::RectTransform* Content() const;
    engine::Task<> ClosePanelOnNextFrame();
    engine::Task<> ScrollToRecipeDeferred(engine::Ref<const model::Recipe> recipe, bool centre);
    engine::Task<> RestoreScrollPositionDeferred();
    engine::Task<> FinalizeOpenScrollSetupDeferred();

    engine::Ref<Cooker> _cooker;
    engine::Ref<engine::SceneObject> _recipeBookCanvas;
    std::vector<engine::Ref<RecipeCategoryToggle>> _categoryTabs;
    engine::Ref<ui::CookerInventoryViewer> _ingredientsView;
    engine::Ref<InteractionModule> _interactionModule;
    engine::Ref<engine::SceneObject> _exclamationMark;
    engine::Ref<engine::RectTransform> _recipeBookBounds;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::GridLayoutGroup> _layoutGroup;
    engine::Ref<engine::Text> _detailRecipeName;
    engine::Ref<engine::Image> _detailRecipeImage;
    engine::Ref<engine::Text> _detailRecipePrice;

    engine::Ref<flow::InputListener> _inputListener;
    engine::Ref<engine::InputAction> _selectTabAction;
    engine::Ref<engine::InputAction> _clickAction;
    engine::Ref<engine::SceneObject> _lastSelectedButton;
    engine::Ref<RecipeSelectionButton> _currentlyHighlightedButton;
    float _savedScrollOffsetY = 0.f;
    bool _hasSavedScrollPosition = false;
    bool _isRestoringScrollPosition = false;
    bool _trackScrollPosition = true;
    std::vector<engine::Ref<RecipeSelectionButton>> _recipeButtons;
    bool _suppressScrollCallback = false;
    float _panelOpenedAtTime = std::numeric_limits<float>::lowest(); ///< Real seconds.
    bool _closeOnInteractQueued = false;
    bool _shouldAutoFocusCurrentRecipeOnOpen = false;
};

} // namespace game::kitchen
