// ResourceBankViewer: a row of inventory slots showing one bank: the run's
// tally on the head-up display and on the death screen (the run manager binds
// those), or the persistent bank across the kitchen (ViewPlayerInventory).
//
// Without a filter every stack of the bank whose count is not 0 shows, dishes
// with their tiers too. With a filter only the listed resource types show, in
// the filter's order: ingredients as they come in the bank; gold always, at 0
// too unless `_showOnlyCollectedFilteredResources`; any other currency once
// the player has come across it (the save's statistics record it, or the bank
// receives some). A currency once shown stays, at 0 if spent, until the next
// binding. Ingredients can be narrowed to one biome and capped to a few.
//
// A skill purchase stacks a spend label over the slot of the currency spent.
// The view follows its bank and the purchases while enabled, and rebuilds the
// row only when an item appears or vanishes.
//
//   components:
//     ResourceBankViewer:
//       _resourceViews: { viewAbleTemplate: Slot, spawnParent: Row }
//       _filter: [Gold, TaskCurrency, Ingredient]
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/rect_transform.h>
#include <foundation/pooling/view_able_collection.h>
#include <game/model/content/biome_id.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/items/resource.h>
#include <game/ui/inventory/inventory_slot_viewer.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::model::PurchaseSkill {
struct Event;
}

namespace game::ui {

class ResourceBankViewer final : public engine::Component {
public:
    static constexpr std::int32_t DefaultMaxVisibleIngredients = 4;

    using SlotViews = foundation::ViewAbleCollection<InventorySlotViewer, engine::RectTransform,
                                                     model::InventorySlotHandle>;

    static void Describe(engine::Schema<ResourceBankViewer>& schema);

    const model::UnsafeResourceBankRef& View() const noexcept { return _view; }
    /// Binds a bank; an inactive view listens and refreshes once it is enabled.
    void SetView(const model::UnsafeResourceBankRef& bank);
    /// Rebuilds the row.
    void Refresh();
    /// Only ingredients of a gameplay biome, at most `maxVisibleIngredients` (at least 1); any
    /// other value clears the filter.
    void SetIngredientBiomeFilter(model::BiomeId biome, std::int32_t maxVisibleIngredients);
    void ClearIngredientBiomeFilter();
    /// An active slot of the row shows the item.
    bool IsDisplaying(const model::ItemUnion& item) const;
    /// The first resource of the type in the content registry, or none.
    static const model::Resource* FindResource(model::ResourceType type);

    const SlotViews& Slots() const noexcept { return _resourceViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetRevealedResources();
    void OnInventoryChanged(const model::ItemUnion& item, std::uint64_t count);
    void OnSkillPurchased(const model::PurchaseSkill::Event& purchase);
    void Listen(bool listen);
    void CollectFilteredViews();
    void CollectIngredientViews(model::ResourceBank& bank);
    bool Filters(model::ResourceType type) const;

    SlotViews _resourceViews;
    std::vector<model::ResourceType> _filter;
    bool _showOnlyCollectedFilteredResources = false;

    model::UnsafeResourceBankRef _view;
    /// The currencies shown, by type; in a map so that reading it never depends on addresses.
    std::map<model::ResourceType, engine::Ref<const model::Resource>> _revealedResources;
    model::BiomeId _ingredientBiomeFilter = model::BiomeId::None;
    std::int32_t _maxVisibleIngredients = DefaultMaxVisibleIngredients;
    bool _hasIngredientBiomeFilter = false;
    std::vector<model::InventorySlotHandle> _handles; ///< Reused by every refresh.
};

} // namespace game::ui
