/*
 * Turns the pot's current recipe into a row of slots with plus signs between them. Binding a pot
 * and a recipe change both end in Refresh, which builds one handle per recipe entry on the pot's
 * input inventory, lets the collection bind them to slots, then orders slots and plus signs as
 * siblings.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/rect_transform.h>
#include <game/kitchen/pot/cooker.h>
#include <game/model/items/recipe.h>
#include <game/ui/inventory/cooker_inventory_viewer.h>

namespace game::ui {

void CookerInventoryViewer::Describe(engine::Schema<CookerInventoryViewer>& schema) {
    schema.Field("_resourceViews", &CookerInventoryViewer::_resourceViews);
    schema.Field("_plusSigns", &CookerInventoryViewer::_plusSigns);
}

kitchen::Cooker* CookerInventoryViewer::View() const noexcept {
    return _view.TryGet();
}

void CookerInventoryViewer::SetView(kitchen::Cooker& cooker) {
    _view = cooker;
    Refresh();
}

void CookerInventoryViewer::RebindCurrentRecipe() {
    if (_view.TryGet()) Refresh();
}

void CookerInventoryViewer::Refresh() {
    kitchen::Cooker* cooker = _view.TryGet();
    const model::Recipe* recipe = cooker ? cooker->CurrentRecipe() : nullptr;
    if (!recipe || recipe->Count() == 0) return;

    _slots.clear();
    for (const model::Recipe::Entry& entry : recipe->Entries())
        _slots.push_back(
            {_view, model::InventorySlotHandle(cooker->Input(), model::ItemUnion(entry.obj.TryGet()))});
    const auto bound = _resourceViews.SetViews(_slots);

    // Slot, plus, slot, plus, ..., slot.
    const std::size_t n = bound.size();
    // The last slot gets no index or plus sign of its own: with three slots, slots 0 and 1 go to 0
    // and 2, their plus signs to 1 and 3.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (CookerInventorySlotViewer* slot = bound[k].TryGet()) slot->Object().SetSiblingIndex(2 * k);
        engine::SceneObject* plus = k < _plusSigns.size() ? _plusSigns[k].TryGet() : nullptr;
        if (!plus) continue;
        plus->SetSiblingIndex(2 * k + 1);
        plus->SetActive(true);
    }
    // Testing for 0 first keeps the unsigned n - 1 from wrapping.
    for (std::size_t k = n == 0 ? 0 : n - 1; k < _plusSigns.size(); ++k)
        if (engine::SceneObject* plus = _plusSigns[k].TryGet()) plus->SetActive(false);
}

} // namespace game::ui
