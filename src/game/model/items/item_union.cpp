/*
 * Gives items a hash that agrees with their equality, and their icon and text by way of the
 * definition held.
 */
#include <engine/core/errors.h>
#include <game/model/items/item_union.h>

namespace game::model {

std::size_t ItemUnion::Hash() const noexcept {
    if (_obj.IsUnset()) return 0;
    const std::size_t definition = std::hash<engine::ObjectId>{}(_obj.Id());
    // Equality ignores the tier of anything but a recipe, so the hash must as well; mixing it in
    // would let equal items hash differently and be missed in a lookup.
    return _kind == ContentKind::Recipe ? definition * 31u + _tier : definition;
}

const engine::Sprite& ItemUnion::Icon() const {
    const ContentDefinition* definition = Definition();
    if (!definition) throw engine::NullReferenceError("The item holds no definition, so it has no icon.");
    return definition->Icon();
}

std::string ItemUnion::ToString() const {
    if (IsDish()) return AsDish().ToString();
    const ContentDefinition* definition = Definition();
    return definition ? definition->Name() : std::string();
}

} // namespace game::model
