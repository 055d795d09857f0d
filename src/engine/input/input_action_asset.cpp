/*
 * Turns authored map definitions into live action maps and looks those up by name. The definitions
 * come from content through the schemas, or from code through the constructor, and OnEnable builds
 * one InputActionMap for each distinct map name. Lookups search the built maps, not the
 * definitions, so they find nothing before the first enable. Disabling switches the maps off but
 * keeps them for the next enable.
 */
#include <set>

#include <engine/core/errors.h>
#include <engine/core/log.h>
#include <engine/input/input_action_asset.h>

namespace engine {

void InputActionDefinition::Describe(Schema<InputActionDefinition>& schema) {
    schema.Field("name", &InputActionDefinition::name).Required();
    schema.Field("type", &InputActionDefinition::type);
    schema.Field("pressPoint", &InputActionDefinition::pressPoint).AtLeast(0.f).AtMost(1.f);
    schema.Field("bindings", &InputActionDefinition::bindings);
}

void InputMapDefinition::Describe(Schema<InputMapDefinition>& schema) {
    schema.Field("name", &InputMapDefinition::name).Required();
    schema.Field("actions", &InputMapDefinition::actions);
}

void InputActionAsset::Describe(Schema<InputActionAsset>& schema) {
    schema.Field("maps", &InputActionAsset::_maps);
}

InputActionAsset::InputActionAsset(std::vector<InputMapDefinition> maps)
    : _maps(std::move(maps)) {}

InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::FindMap(std::string_view name) const {
    if (InputActionMap* map = TryFindMap(name)) return *map;
    throw ArgumentError("The input actions '" + Name() + "' have no map named '" + std::string(name) + "'.");
}

// OnEnable lets each name in once, so the first match is the only one.
InputActionMap* InputActionAsset::TryFindMap(std::string_view name) const noexcept {
    for (const auto& map : _built) {
        if (map->Name() == name) return map.get();
    }
    return nullptr;
}

void InputActionAsset::OnEnable() {
    // Maps are built once. A later enable finds them here and leaves them disabled, so references
    // handed out earlier stay valid.
    if (!_built.empty()) return;
    std::set<std::string, std::less<>> mapNames;
    for (const InputMapDefinition& definition : _maps) {
        // A second map or action of one name could never be found: say so and leave it out.
        if (!mapNames.insert(definition.name).second) {
            Log::Error("Two action maps are named '" + definition.name + "'; the second is left out.", *this);
            continue;
        }
        // The map is built from a filtered copy: Fire, Move, Fire becomes Fire, Move, with the
        // first definition kept.
        std::vector<InputActionDefinition> actions;
        std::set<std::string, std::less<>> actionNames;
        for (const InputActionDefinition& action : definition.actions) {
            if (actionNames.insert(action.name).second) {
                actions.push_back(action);
            } else {
                Log::Error("The action map '" + definition.name + "' has two actions named '" + action.name +
                               "'; the second is left out.",
                           *this);
            }
        }
        _built.push_back(std::make_unique<InputActionMap>(definition.name, actions));
    }
}

void InputActionAsset::OnDisable() {
    // Disable returns at once for a map that is already off, so no check is needed here.
    for (const auto& map : _built)
        map->Disable();
}

} // namespace engine
