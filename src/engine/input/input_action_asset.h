// InputActionAsset: the authored action maps, a data asset under content/data.
//
//   type: InputActionAsset
//   fields:
//     maps:
//       - name: Player
//         actions:
//           - name: Move
//             type: Value
//             bindings:
//               - Gamepad/LeftStick
//               - composite: KeysToVector2
//                 parts: { up: Keyboard/W, down: Keyboard/S, left: Keyboard/A, right: Keyboard/D }
//           - { name: Fire, type: Button, bindings: [Mouse/Left, Gamepad/RightTrigger] }
//
// The maps are made when the asset is enabled, all disabled, and live as long
// as the asset; disabling the asset disables them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/schema.h>
#include <engine/input/input_action_map.h>
#include <engine/scene/data_asset.h>

namespace engine {

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Value;
    float pressPoint = 0.5f; ///< Button actions: the actuation, 0 to 1, that presses them.
    std::vector<InputBinding> bindings;

    static void Describe(Schema<InputActionDefinition>& schema);
};

struct InputMapDefinition {
    std::string name;
    std::vector<InputActionDefinition> actions;

    static void Describe(Schema<InputMapDefinition>& schema);
};

class InputActionAsset final : public DataAsset {
public:
    InputActionAsset() = default;
    /// An asset made in code rather than read from content.
    explicit InputActionAsset(std::vector<InputMapDefinition> maps);
    ~InputActionAsset() override;

    static void Describe(Schema<InputActionAsset>& schema);

    std::span<const std::unique_ptr<InputActionMap>> Maps() const noexcept { return _built; }
    /// The map of this name; raises ArgumentError when there is none.
    InputActionMap& FindMap(std::string_view name) const;
    InputActionMap* TryFindMap(std::string_view name) const noexcept;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<InputMapDefinition> _maps;
    std::vector<std::unique_ptr<InputActionMap>> _built;
};

} // namespace engine
