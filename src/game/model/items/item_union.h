// ItemUnion: one item of an inventory, a resource or a dish, as one small
// value, so that one inventory type holds both.
//
//   kind       definition held      tier
//   empty      none                 ignored (a read item may keep a stray one)
//   resource   a Resource           0
//   dish       a Recipe             0, 1 or 2 (a read item may hold any byte)
//   other      any other definition 0
//
// Items compare by definition object: two dishes when recipe and tier are
// equal; anything else when the definition objects are the same (two empty
// items are equal). A resource item and a dish are never equal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <engine/core/ref.h>
#include <game/model/items/dish.h>

namespace game::model {

class ItemUnion {
public:
    ItemUnion() = default;
    ItemUnion(const ContentDefinition* definition) noexcept
        : ItemUnion(definition, 0) {}
    ItemUnion(const ContentDefinition& definition) noexcept
        : ItemUnion(&definition, 0) {}
    ItemUnion(const Dish& dish) noexcept
        : ItemUnion(dish.GetRecipe(), dish.tier) {}
    /// The item as a file states it: any definition with any tier byte. The tier
    /// counts only beside a recipe.
    ItemUnion(const ContentDefinition* definition, std::uint8_t tier) noexcept
        : _obj(definition)
        , _tier(tier)
        , _kind(definition ? definition->Kind() : ContentKind::Other) {}

    /// The definition held, or nullptr.
    const ContentDefinition* Definition() const noexcept { return _obj.TryGet(); }
    /// A definition is held.
    explicit operator bool() const noexcept { return _obj.IsAlive(); }

    bool IsResource() const noexcept { return _kind == ContentKind::Resource && _obj.IsAlive(); }
    bool IsIngredient() const noexcept {
        const Resource* resource = AsResource();
        return resource && resource->Type() == ResourceType::Ingredient;
    }
    bool IsDish() const noexcept { return _kind == ContentKind::Recipe && _obj.IsAlive(); }

    /// The resource held, or nullptr.
    const Resource* AsResource() const noexcept {
        return IsResource() ? static_cast<const Resource*>(Definition()) : nullptr;
    }
    /// The dish held, or the empty dish.
    Dish AsDish() const noexcept {
        return IsDish() ? Dish(static_cast<const Recipe*>(Definition()), _tier) : Dish();
    }
    /// The held definition's icon. Raises engine::NullReferenceError for the
    /// empty item, which has none.
    const engine::Sprite& Icon() const;

    /// The tier byte as held (meaningful for dishes only).
    std::uint8_t Tier() const noexcept { return _tier; }

    friend bool operator==(const ItemUnion& a, const ItemUnion& b) noexcept {
        if (a._obj != b._obj) return false;
        return a._kind != ContentKind::Recipe || a._tier == b._tier;
    }

    /// 0 for the empty item; equal items hash alike.
    std::size_t Hash() const noexcept;
    /// Nothing for the empty item; a dish's text for a dish; else the definition's name.
    std::string ToString() const;

private:
    engine::Ref<const ContentDefinition> _obj;
    std::uint8_t _tier = 0;
    ContentKind _kind = ContentKind::Other;
};

} // namespace game::model

template <>
struct std::hash<game::model::ItemUnion> {
    std::size_t operator()(const game::model::ItemUnion& item) const noexcept { return item.Hash(); }
};
