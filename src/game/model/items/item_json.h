// The JSON form of an item: {"Id": identifier, "tier": n}, "tier" only for a
// dish (tier 0 included). The identifier is written bare by ContentIdJson::Dump;
// an empty item writes the all-zero identifier.
//
// Reading resolves "Id" through ContentLookup::TryResolve, so an identifier that
// is not registered (or no active registry) gives the empty item, as do a
// missing "Id" and a "tier" beside anything but a recipe. "tier" keeps the low
// 8 bits of a signed 32-bit number (257 is 1, -1 is 255). Other keys are
// ignored; values of the wrong kind raise foundation::JsonError.
#pragma once

#include <foundation/persistence/json_value.h>
#include <game/model/items/item_union.h>

namespace game::model {

foundation::JsonValue ToJson(const ItemUnion& item);
void FromJson(foundation::JsonView view, ItemUnion& item);

} // namespace game::model
