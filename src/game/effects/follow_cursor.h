// FollowCursor: keeps its object under the mouse pointer while the player
// uses keyboard and mouse. Under any other control scheme it neither moves nor
// takes positions, so it stays where it was until the pointer reports again; a
// stick's value is never taken for a position.
//
//   components:
//     FollowCursor: {}
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Camera;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::effects {

class FollowCursor final : public engine::Component {
public:
    static void Describe(engine::Schema<FollowCursor>& /*schema*/) {}

    /// Subscriber of the hub's AimScreen.
    void CacheScreen(engine::Vector2 screenPosition);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Subscribe();
    bool UsesMouse() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<flow::InputListener> _inputListener;
    engine::Vector2 _screenPos{0.f};
    bool _hasPosition = false;
    bool _subscribed = false;
};

} // namespace game::effects
