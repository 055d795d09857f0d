/*
 * Links a toggle to the recipe book: the toggle's change event arrives in OnTabClicked, which
 * scrolls the book and updates the tab's look, while SetIsOnWithoutNotify sets the same look
 * without the scroll.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/graphics/image.h>
#include <game/kitchen/recipes/recipe_category_toggle.h>
#include <game/kitchen/recipes/recipe_selector.h>

namespace game::kitchen {

void RecipeCategoryToggle::Describe(engine::Schema<RecipeCategoryToggle>& schema) {
    schema.Field("_toggle", &RecipeCategoryToggle::_toggle).Required();
    schema.Field("_image", &RecipeCategoryToggle::_image);
    schema.Field("_disabledObject", &RecipeCategoryToggle::_disabledObject);
}

std::int32_t RecipeCategoryToggle::GroupIndex() const {
    // The order of the tabs in the scene decides their groups, so moving a tab or adding a sibling
    // before it changes which group it opens.
    return static_cast<std::int32_t>(Object().SiblingIndex());
}

void RecipeCategoryToggle::OnCreate() {
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Add(this, &RecipeCategoryToggle::OnTabClicked);
}

void RecipeCategoryToggle::OnStart() {
    _started = true;
}

void RecipeCategoryToggle::OnDestroy() {
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &RecipeCategoryToggle::OnTabClicked);
}

void RecipeCategoryToggle::OnTabClicked(bool state) {
    // Changes raised before OnStart are ignored, so setting up the toggle does not scroll the
    // book.
    if (!_started) return;
    if (state) {
        if (RecipeSelector* book = RecipeSelector::Instance()) book->ScrollToGroup(GroupIndex());
    }
    SetGraphicEnabled(state);
}

void RecipeCategoryToggle::SetGraphicEnabled(bool state) {
    engine::Image* image = _image.TryGet();
    if (!image) return;
    engine::Color colour = image->GetColor();
    colour.a = state ? 1.f : 0.f;
    image->SetColor(colour);
    if (engine::SceneObject* off = _disabledObject.TryGet()) off->SetActive(!state);
}

void RecipeCategoryToggle::SetIsOnWithoutNotify(bool value) {
    // The toggle raises no event here, so OnTabClicked does not run and the graphic has to be
    // updated by hand.
    if (engine::Toggle* toggle = _toggle.TryGet()) toggle->SetIsOnWithoutNotify(value);
    SetGraphicEnabled(value);
}

} // namespace game::kitchen
