// The authorable types of the kitchen's items: the data assets Resource and
// Recipe, the enum ResourceType and the record ResourceStack (a resource and a
// count: recipe ingredients, skill costs), and DropProfile, what things drop.
#pragma once

#include <engine/core/ref.h>
#include <game/model/inventory/stacked_object.h>

namespace engine {
class ContentRegistry;
}

namespace game::model {

class Resource;
using ResourceStack = StackedObject<engine::Ref<const Resource>>;

void RegisterItemTypes(engine::ContentRegistry& registry);

} // namespace game::model
