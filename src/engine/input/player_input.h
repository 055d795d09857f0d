// PlayerInput: the component that holds a scene's action asset, for the
// components beside it that read the player's actions.
//
//   components:
//     PlayerInput: { actions: input/game }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/input/input_action_asset.h>
#include <engine/scene/component.h>

namespace engine {

class PlayerInput final : public Component {
public:
    static void Describe(Schema<PlayerInput>& schema) { schema.Field("actions", &PlayerInput::_actions); }

    /// The action asset; none when it was not given or is gone.
    InputActionAsset* Actions() const noexcept { return _actions.TryGet(); }

private:
    Ref<InputActionAsset> _actions;
};

} // namespace engine
