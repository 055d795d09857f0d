/*
 * Answers whether a bank covers a cost, adds lists of stacks to it, and works out the credited
 * amount of a pickup without touching any bank.
 */
#include <limits>

#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/resource_bank.h>

namespace game::model {

bool ResourceBankExtensions::CanAfford(const ResourceBank& bank, const Resource& resource,
                                       std::uint64_t amount) {
    return bank[ItemUnion(resource)] >= amount;
}

bool ResourceBankExtensions::CanAfford(const ResourceBank& bank,
                                       const StackedObject<engine::Ref<const Resource>>& cost) {
    const Resource* resource = cost.obj.TryGet();
    return resource ? CanAfford(bank, *resource, cost.stacks) : cost.stacks == 0;
}

void ResourceBankExtensions::AddAll(ResourceBank& bank, std::span<const StackedObject<ItemUnion>> stacks) {
    // Repeated items add up: stacks of 2 and 3 of one item raise its count by 5, in two events.
    for (const StackedObject<ItemUnion>& stack : stacks)
        InventoryManagement::TryAdd(bank, stack);
}

std::uint64_t CollectResource::CreditedAmount(const Resource& resource, std::uint64_t amount,
                                              std::int32_t extraGooValue) {
    if (resource.Type() != ResourceType::Ingredient || extraGooValue == 0) return amount;
    if (extraGooValue < 0) {
        // Widened before negating, because the lowest 32-bit value has no positive 32-bit
        // counterpart. With -8, an amount of 5 gives 0 instead of wrapping.
        const std::uint64_t cut = static_cast<std::uint64_t>(-static_cast<std::int64_t>(extraGooValue));
        return amount > cut ? amount - cut : 0;
    }
    const auto extra = static_cast<std::uint64_t>(extraGooValue);
    // Tested by subtraction, since amount + extra could itself wrap; a sum too large stays at the
    // maximum.
    return amount > std::numeric_limits<std::uint64_t>::max() - extra
               ? std::numeric_limits<std::uint64_t>::max()
               : amount + extra;
}

} // namespace game::model
