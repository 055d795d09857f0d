/*
 * Shows a bank as a row of item slots, either its non-empty stacks or the resource types of a
 * filter. Binding, enabling, filter changes and relevant inventory events all lead to Refresh,
 * which refills the shared handle list and passes it to the slot collection. The revealed map
 * remembers which resource stands for each filtered type, so a currency can keep its slot at a
 * count of 0. Skill purchases bypass the rebuild and go straight to the slot showing the spent
 * resource.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/rect_transform.h>
#include <game/model/content/content_lookup.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/resource_bank_viewer.h>

namespace game::ui {

using model::ResourceType;

void ResourceBankViewer::Describe(engine::Schema<ResourceBankViewer>& schema) {
    schema.Field("_resourceViews", &ResourceBankViewer::_resourceViews);
    schema.Field("_filter", &ResourceBankViewer::_filter);
    schema.Field("_showOnlyCollectedFilteredResources",
                 &ResourceBankViewer::_showOnlyCollectedFilteredResources);
}

// ---- Binding -------------------------------------------------------------------------------

void ResourceBankViewer::SetView(const model::UnsafeResourceBankRef& bank) {
    // While inactive the bank is only stored; OnEnable later subscribes and fills the row.
    const bool live = IsActiveAndEnabled();
    // The old bank's event has to be left before the handle is replaced, or it would keep calling
    // this viewer.
    if (live && _view) _view.Bank()->InventoryChanged().Remove(this, &ResourceBankViewer::OnInventoryChanged);
    _view = bank;
    ResetRevealedResources();
    if (!live) return;
    if (_view) _view.Bank()->InventoryChanged().Add(this, &ResourceBankViewer::OnInventoryChanged);
    Refresh();
}

void ResourceBankViewer::OnEnable() {
    Listen(true);
    Refresh();
}

void ResourceBankViewer::OnDisable() {
    Listen(false);
}

// Removing before adding keeps one registration even if SetView has already subscribed. The
// purchase event is static and independent of the bank, so it is handled even when no bank is
// bound.
void ResourceBankViewer::Listen(bool listen) {
    if (_view) {
        model::ResourceBank::ChangedEvent& changed = _view.Bank()->InventoryChanged();
        changed.Remove(this, &ResourceBankViewer::OnInventoryChanged);
        if (listen) changed.Add(this, &ResourceBankViewer::OnInventoryChanged);
    }
    model::PurchaseSkill::OnSkillPurchased.Remove(this, &ResourceBankViewer::OnSkillPurchased);
    if (listen) model::PurchaseSkill::OnSkillPurchased.Add(this, &ResourceBankViewer::OnSkillPurchased);
}

// Starts the map afresh from the save, so nothing carries over from the previous bank. Ingredients
// are left out because one type covers many of them; they are listed stack by stack instead.
// Without a save nothing is revealed here, and the bank's own stacks fill the map later.
void ResourceBankViewer::ResetRevealedResources() {
    _revealedResources.clear();
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    for (const ResourceType type : _filter) {
        if (type == ResourceType::Ingredient) continue;
        const model::Resource* resource = FindResource(type);
        if (resource && save && model::SaveDataExtensions::IsResourceRevealed(save->data, *resource))
            _revealedResources[type] = engine::Ref<const model::Resource>(resource);
    }
}

// Walks all content and returns the first resource of the type, or null when there is none or the
// lookup does not exist yet.
const model::Resource* ResourceBankViewer::FindResource(ResourceType type) {
    const model::ContentLookup* lookup = model::ContentLookup::Instance();
    if (!lookup) return nullptr;
    for (const model::ContentDefinition* definition : lookup->Values()) {
        const model::ItemUnion item(definition);
        const model::Resource* resource = item.AsResource();
        if (resource && resource->Type() == type) return resource;
    }
    return nullptr;
}

// ---- The row -------------------------------------------------------------------------------

void ResourceBankViewer::Refresh() {
    if (!_view) {
        _resourceViews.DisableAll();
        return;
    }
    // The list is a member reused between rebuilds, so it must be emptied before either branch
    // appends to it.
    _handles.clear();
    if (!_filter.empty()) {
        CollectFilteredViews();
    } else {
        model::ResourceBank& bank = *_view.Bank();
        for (const auto& stack : bank.Stacks())
            if (stack.stacks != 0) _handles.emplace_back(bank, stack.obj);
    }
    if (_handles.empty()) {
        _resourceViews.DisableAll();
    } else {
        _resourceViews.SetViews(_handles);
    }
}

bool ResourceBankViewer::Filters(ResourceType type) const {
    return std::find(_filter.begin(), _filter.end(), type) != _filter.end();
}

void ResourceBankViewer::CollectFilteredViews() {
    model::ResourceBank& bank = *_view.Bank();
    // What the bank holds reveals its currencies (a later stack of a type replaces an earlier one).
    for (const auto& stack : bank.Stacks()) {
        // The amount is not tested, so a stack of 0 still reveals its currency.
        const model::Resource* resource = stack.obj.AsResource();
        if (resource && resource->Type() != ResourceType::Ingredient && Filters(resource->Type()))
            _revealedResources[resource->Type()] = engine::Ref<const model::Resource>(resource);
    }
    // The row follows the order of the filter, not that of the bank's stacks.
    for (const ResourceType type : _filter) {
        if (type == ResourceType::Ingredient) {
            CollectIngredientViews(bank);
            continue;
        }
        // A type with no known resource gets no slot, except gold, which is looked up in the
        // content and so can show at 0 from the start.
        const model::Resource* resource = nullptr;
        if (const auto found = _revealedResources.find(type); found != _revealedResources.end())
            resource = found->second.TryGet();
        else if (type == ResourceType::Gold)
            resource = FindResource(ResourceType::Gold);
        if (!resource) continue;
        // Stores gold found by the lookup, so the next refresh need not search the content again.
        _revealedResources[type] = engine::Ref<const model::Resource>(resource);
        const model::ItemUnion item(*resource);
        if (_showOnlyCollectedFilteredResources && bank[item] == 0) continue;
        _handles.emplace_back(bank, item);
    }
}

// Appends non-empty ingredient stacks in bank order. The limit applies only together with a biome
// filter: with a limit of 3, the fourth matching stack is never reached, whereas without a biome
// all are listed.
void ResourceBankViewer::CollectIngredientViews(model::ResourceBank& bank) {
    std::int32_t shown = 0;
    for (const auto& stack : bank.Stacks()) {
        const model::Resource* resource = stack.obj.AsResource();
        if (!resource || resource->Type() != ResourceType::Ingredient || stack.stacks == 0) continue;
        if (_hasIngredientBiomeFilter && resource->Biome() != _ingredientBiomeFilter) continue;
        _handles.emplace_back(bank, stack.obj);
        ++shown;
        if (_hasIngredientBiomeFilter && shown >= _maxVisibleIngredients) return;
    }
}

// ---- Filters and events --------------------------------------------------------------------

void ResourceBankViewer::SetIngredientBiomeFilter(model::BiomeId biome, std::int32_t maxVisibleIngredients) {
    // The biome is sanitized before the test, and one that is not a gameplay biome clears the
    // filter instead of giving an empty row. The limit is at least 1, so passing 0 or -2 still
    // shows one ingredient.
    const model::BiomeId sanitized = model::BiomeIdExtensions::Sanitize(static_cast<std::int32_t>(biome));
    if (model::BiomeIdExtensions::IsGameplayBiome(sanitized)) {
        _ingredientBiomeFilter = sanitized;
        _maxVisibleIngredients = std::max(maxVisibleIngredients, 1);
        _hasIngredientBiomeFilter = true;
    } else {
        _ingredientBiomeFilter = model::BiomeId::None;
        _maxVisibleIngredients = DefaultMaxVisibleIngredients;
        _hasIngredientBiomeFilter = false;
    }
    Refresh();
}

void ResourceBankViewer::ClearIngredientBiomeFilter() {
    _ingredientBiomeFilter = model::BiomeId::None;
    _maxVisibleIngredients = DefaultMaxVisibleIngredients;
    _hasIngredientBiomeFilter = false;
    Refresh();
}

bool ResourceBankViewer::IsDisplaying(const model::ItemUnion& item) const {
    for (const engine::Ref<InventorySlotViewer>& slot : _resourceViews) {
        const InventorySlotViewer* live = slot.TryGet();
        // Looks at the slot's own active flag, so a row under an inactive parent still counts as
        // displaying its items.
        if (live && live->Object().ActiveSelf() && live->DisplaysItem(item)) return true;
    }
    return false;
}

void ResourceBankViewer::OnInventoryChanged(const model::ItemUnion& item, std::uint64_t count) {
    // A count change of an item already shown is the slot's own business.
    if (count == 0 || !IsDisplaying(item)) Refresh();
}

void ResourceBankViewer::OnSkillPurchased(const model::PurchaseSkill::Event& purchase) {
    const model::Resource* spent = purchase.spentResource.TryGet();
    if (!spent || purchase.spentAmount == 0) return;
    const model::ItemUnion item(*spent);
    for (const engine::Ref<InventorySlotViewer>& slot : _resourceViews) {
        InventorySlotViewer* live = slot.TryGet();
        // Here the whole parent chain must be active, since a label on a hidden slot would not be
        // seen. Only the first matching slot gets one.
        if (live && live->Object().ActiveInHierarchy() && live->DisplaysItem(item)) {
            live->ShowSpendFeedback(item, purchase.spentAmount);
            return;
        }
    }
}

} // namespace game::ui
