/*
 * Makes the input enum, its two definition records, the action asset and the player component
 * known to a content registry.
 */
#include <engine/content/content_registry.h>
#include <engine/input/input_action_asset.h>
#include <engine/input/input_types.h>
#include <engine/input/player_input.h>

namespace engine {

void RegisterInputTypes(ContentRegistry& registry) {
    // Content refers to the quoted names, so changing one breaks content that uses it, while an
    // enumerator without an entry has no name there.
    registry.AddEnum<InputActionType>("InputActionType", {
                                                             {"Value", InputActionType::Value},
                                                             {"Button", InputActionType::Button},
                                                             {"PassThrough", InputActionType::PassThrough},
                                                         });
    registry.AddRecord<InputActionDefinition>("InputActionDefinition");
    registry.AddRecord<InputMapDefinition>("InputMapDefinition");
    registry.AddDataAsset<InputActionAsset>("InputActionAsset");
    registry.AddComponent<PlayerInput>("PlayerInput");
}

} // namespace engine
