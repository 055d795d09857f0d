/*
 * Turns an item into its JSON object and back. Writing goes by the kind of item held, while
 * reading lets the presence of a tier decide whether a dish is meant.
 */
#include <game/model/content/content_id_json.h>
#include <game/model/content/content_lookup.h>
#include <game/model/items/item_json.h>

namespace game::model {

foundation::JsonValue ToJson(const ItemUnion& item) {
    const ContentDefinition* definition = item.Definition();
    foundation::JsonValue object = foundation::JsonValue::Object();
    object.Set("Id", definition ? definition->Id() : ContentId());
    if (item.IsDish()) object.Set("tier", item.Tier());
    return object;
}

void FromJson(foundation::JsonView view, ItemUnion& item) {
    const ContentDefinition* definition = nullptr;
    ContentId id;
    if (view.Read("Id", id)) ContentLookup::TryResolve(id, definition);
    std::int32_t tier = 0;
    if (view.Read("tier", tier)) {
        // Only the definition is dropped here; the tier byte is still stored in the empty item,
        // where equality and hash ignore it.
        if (definition && definition->Kind() != ContentKind::Recipe) definition = nullptr;
        item = ItemUnion(definition, static_cast<std::uint8_t>(static_cast<std::uint32_t>(tier) & 0xffu));
    } else {
        // A recipe written without a tier becomes a dish of tier 0.
        item = ItemUnion(definition);
    }
}

} // namespace game::model
