// The engine's authorable types: every component, data asset, record and enum
// that content may name. The game's registry starts from these.
#pragma once

namespace engine {

class ContentRegistry;

/// Registers every type of every engine module (tweens, drawing, physics,
/// sound, input, interface) in `registry`.
void RegisterEngineTypes(ContentRegistry& registry);

} // namespace engine
