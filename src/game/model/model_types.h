// The game model's authorable types: every record, enum and data asset of the
// model that content may name.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

/// Registers every authorable type of the model in `registry`.
void RegisterModelTypes(engine::ContentRegistry& registry);

} // namespace game::model
