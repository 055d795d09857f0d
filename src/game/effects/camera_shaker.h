// CameraShaker: the game's camera shaker. Every shake request is scaled by the
// player's screen-shake setting (0 switches shaking off, 0.5 halves it) before
// the engine's shaker runs it; without settings the request runs unchanged.
//
//   components:
//     Camera: { orthographicSize: 6 }
//     GameCameraShaker: {}
#pragma once

#include <engine/feedback/camera_shaker.h>

namespace game::effects {

class CameraShaker final : public engine::CameraShaker {
public:
    static void Describe(engine::Schema<CameraShaker>& /*schema*/) {}

    void ShakeCamera(const engine::CameraShakeRequest& request) override;
};

} // namespace game::effects
