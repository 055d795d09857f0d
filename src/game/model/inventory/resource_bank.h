// The resource bank: the player's store of resources and dishes, an inventory
// of items kept in the save record (its "resources"; player_inventory.h finds
// it there). These are the rules that act on a bank.
//
// ResourceBankRef names an inventory that lives inside another object (the
// bank in the save record, a pot's ingredients) without owning it: it reads as
// none once that inventory object is gone. Replacing the inventory's contents
// in place (a load replaces the save record) keeps the reference valid; the
// inventory then has no listeners, and views must subscribe again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <game/model/inventory/inventory.h>
#include <game/model/items/item_union.h>

namespace game::model {

using ResourceBank = Inventory<ItemUnion>;

class UnsafeResourceBankRef {
public:
    UnsafeResourceBankRef() = default;
    UnsafeResourceBankRef(ResourceBank& bank)
        : _bank(&bank)
        , _alive(bank.Lifetime()) {}

    /// The inventory, or nullptr once it is gone (or for a reference never set).
    ResourceBank* Bank() const noexcept { return _alive.expired() ? nullptr : _bank; }
    /// The inventory is there and has its list.
    explicit operator bool() const noexcept {
        const ResourceBank* bank = Bank();
        return bank && bank->HasList();
    }

private:
    ResourceBank* _bank = nullptr;
    std::weak_ptr<const void> _alive;
};

/// One slot of the interface: one item of one inventory.
class InventorySlotHandle {
public:
    InventorySlotHandle() = default;
    InventorySlotHandle(UnsafeResourceBankRef inventory, ItemUnion slotItem)
        : item(slotItem)
        , _inventory(inventory) {}
    InventorySlotHandle(ResourceBank& inventory, ItemUnion slotItem)
        : InventorySlotHandle(UnsafeResourceBankRef(inventory), slotItem) {}

    /// The inventory shown, or nullptr once it is gone.
    ResourceBank* Inventory() const noexcept { return _inventory.Bank(); }
    const UnsafeResourceBankRef& Reference() const noexcept { return _inventory; }
    /// The inventory is there with its list, and the item holds a definition.
    explicit operator bool() const noexcept {
        return static_cast<bool>(_inventory) && static_cast<bool>(item);
    }

    /// The item whose count the slot shows.
    ItemUnion item;

private:
    UnsafeResourceBankRef _inventory;
};

namespace ResourceBankExtensions {

/// The bank holds at least the amount of the resource; an amount of 0 is always affordable.
bool CanAfford(const ResourceBank& bank, const Resource& resource, std::uint64_t amount);
/// The same for a cost; a cost without its resource is affordable only when it is 0.
bool CanAfford(const ResourceBank& bank, const StackedObject<engine::Ref<const Resource>>& cost);
/// Adds every stack in order (one change event each); stacks of 0 are skipped.
void AddAll(ResourceBank& bank, std::span<const StackedObject<ItemUnion>> stacks);

} // namespace ResourceBankExtensions

namespace CollectResource {

/// What collecting `amount` of the resource credits: an ingredient gains the stat
/// `level.extraGooValue` (a negative stat lowers it, down to 0 and no further).
/// Adding it to the bank and the run's tally is the run's.
std::uint64_t CreditedAmount(const Resource& resource, std::uint64_t amount, std::int32_t extraGooValue);

} // namespace CollectResource
} // namespace game::model
