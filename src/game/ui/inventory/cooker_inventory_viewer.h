// CookerInventoryViewer: the pot's current recipe as a row of ingredient
// slots with plus signs between them (slot, plus, slot, ..., slot), each slot
// showing the pot's count of that ingredient against the recipe's quota. A pot
// without a recipe, or a recipe without ingredients, leaves the row as it was.
//
//   components:
//     CookerInventoryViewer: { _slotTemplate: Slot, _slotParent: ., _plusSigns: [Plus1, Plus2] }
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/pooling/view_able_collection.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>

namespace engine {
class SceneObject;
class Transform;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class CookerInventoryViewer final : public engine::Component {
public:
    static void Describe(engine::Schema<CookerInventoryViewer>& schema);

    kitchen::Cooker* View() const noexcept;
    /// Binds the pot and rebuilds the row for its current recipe.
    void SetView(kitchen::Cooker& cooker);
    /// Rebuilds the row when a pot is bound.
    void RebindCurrentRecipe();
    void Refresh();

private:
    // The owner adds the collection of slots and the plus signs.
    engine::Ref<kitchen::Cooker> _view;
};

} // namespace game::ui
