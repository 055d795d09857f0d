// RecipeSelectionButton: one recipe of the book. A recipe whose level is above
// the save's latest unlocked index + 1 is locked: its icon shows as a tinted
// silhouette (or not at all), optionally with a lock, and the button does not
// react. The interact input chooses the recipe of the focused button, a
// pointer click any button's; neither within 0.1 scaled seconds of the button
// being enabled. Moving the focus by keys or gamepad chooses each recipe it
// passes.
//
//   components:
//     Button: {}
//     RecipeSelectionButton: { recipe: recipes/tomato_soup, image: Icon, lockImage: Lock, button: ., _cooker:
//     /Kitchen/Pot }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>

namespace engine {
class Button;
class Image;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::model {
class Recipe;
}

namespace game::kitchen {

class Cooker;

class RecipeSelectionButton final : public engine::Component,
                                    public engine::ISelectHandler,
                                    public engine::IDeselectHandler {
public:
    /// Scaled seconds after being enabled during which the button ignores presses.
    static constexpr float ENABLE_GRACE = 0.1f;

    static void Describe(engine::Schema<RecipeSelectionButton>& schema);

    const model::Recipe* Recipe() const noexcept;
    engine::Button* Button() const noexcept;
    /// The interface's current selection is this button's object.
    bool IsSelected() const;
    bool IsLocked() const;

    void Initialize(const model::Recipe* newRecipe);
    void RefreshVisuals();
    void SetHighlight(bool active);
    /// The interact input's press.
    void OnClick();
    /// The button's click (wired by the scene).
    void OnPointerClick();

    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanChoose() const;

    engine::Ref<const model::Recipe> recipe;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> lockImage;
    engine::Color lockedColor{0.f, 0.f, 0.f, 1.f};
    bool showDishSilhouette = true;
    bool showLock = false;
    engine::Ref<engine::Button> button;
    engine::Ref<Cooker> _cooker;
    engine::Ref<engine::SceneObject> _highlightOverlay;
    engine::Ref<flow::InputListener> _inputListener;
    float _lastEnableTime = 0.f; ///< Scaled seconds.
};

} // namespace game::kitchen
