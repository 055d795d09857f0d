#include <engine/content/content_registry.h>
#include <game/ui/tutorials/tutorials_types.h>

namespace game::ui {

void RegisterTutorialTypes(engine::ContentRegistry& registry) {
    // One line a type.
    static_cast<void>(registry);
}

} // namespace game::ui
