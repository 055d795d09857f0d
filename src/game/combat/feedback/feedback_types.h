// Registers the authorable types that put presentation on the damage model.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterFeedbackBinderTypes(engine::ContentRegistry& registry);

} // namespace game::combat
