// CookerInventoryViewer: the pot's current recipe as a row of ingredient
// slots with plus signs between them (slot, plus, slot, ..., slot), each slot
// showing the pot's count of that ingredient against the recipe's quota. A pot
// without a recipe, or a recipe without ingredients, leaves the row as it was.
//
//   components:
//     CookerInventoryViewer:
//       _resourceViews: { viewAbleTemplate: Slot, spawnParent: . }
//       _plusSigns: [Plus1, Plus2]
//
// `_plusSigns` holds one fewer than the most ingredients of any recipe; a
// missing plus sign is skipped.
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/rect_transform.h>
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

    using SlotViews = foundation::ViewAbleCollection<CookerInventorySlotViewer, engine::RectTransform,
                                                     CookerInventorySlotViewer::CookerSlot>;

private:
    SlotViews _resourceViews;
    std::vector<engine::Ref<engine::SceneObject>> _plusSigns;
    engine::Ref<kitchen::Cooker> _view;
    std::vector<CookerInventorySlotViewer::CookerSlot> _slots; ///< Reused by every refresh.
};

} // namespace game::ui
