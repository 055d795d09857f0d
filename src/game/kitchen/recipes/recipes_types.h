// Registers the recipe list's and the recipe book's content types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::kitchen {

void RegisterRecipesTypes(engine::ContentRegistry& registry);

} // namespace game::kitchen
