// The input types that content can author: the data asset InputActionAsset
// with its records InputMapDefinition and InputActionDefinition, the enum
// InputActionType, and the component PlayerInput.
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the input types; raises ArgumentError when one of them is registered already.
void RegisterInputTypes(ContentRegistry& registry);

} // namespace engine
