// The JSON form of an inventory: {"_items": [{"obj": item, "stacks": count}, ...]}
// in list order, each item in its own type's form. Listeners are not written.
// Reading takes the array from "_items", or from its former key "items", and
// keeps the stored stacks as they are (neither merged nor cleaned); anything of
// the wrong kind raises foundation::JsonError and leaves the inventory as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <foundation/persistence/json_value.h>
#include <game/model/inventory/inventory.h>

namespace game::model {

template <class T>
foundation::JsonValue ToJson(const StackedObject<T>& stack) {
    foundation::JsonValue object = foundation::JsonValue::Object();
    object.Set("obj", foundation::JsonValue(stack.obj));
    object.Set("stacks", stack.stacks);
    return object;
}

template <class T>
void FromJson(foundation::JsonView view, StackedObject<T>& stack) {
    StackedObject<T> read;
    view.Read("obj", read.obj);
    view.Read("stacks", read.stacks);
    stack = std::move(read);
}

template <class T>
foundation::JsonValue ToJson(const Inventory<T>& inventory) {
    foundation::JsonValue object = foundation::JsonValue::Object();
    object.Set("_items", foundation::JsonValue::ArrayOf(inventory.Stacks()));
    return object;
}

template <class T>
void FromJson(foundation::JsonView view, Inventory<T>& inventory) {
    std::vector<StackedObject<T>> stacks;
    if (!view.Read("_items", stacks)) view.Read("items", stacks);
    inventory.Assign(std::move(stacks));
}

} // namespace game::model
