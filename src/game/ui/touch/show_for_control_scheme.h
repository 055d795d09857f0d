// ShowForControlScheme: shows its target while the input hub's control scheme
// is one of _schemes, and hides it otherwise, following every change of the
// scheme. It sits on an object that stays active (the target is usually its
// child). Without a hub the scheme is the one a fresh hub would start with:
// touch on phones and tablets, keyboard and mouse elsewhere.
//
//   components:
//     ShowForControlScheme: { _target: TouchControls/Controls, _schemes: [Touchscreen] }
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <game/flow/input/input_listener.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ShowForControlScheme final : public engine::Component {
public:
    using ControlScheme = flow::InputListener::ControlScheme;

    static void Describe(engine::Schema<ShowForControlScheme>& schema);

    void OnControlSchemeChanged(ControlScheme scheme);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> _target;
    std::vector<ControlScheme> _schemes;
    engine::Ref<flow::InputListener> _hub;
};

} // namespace game::ui
