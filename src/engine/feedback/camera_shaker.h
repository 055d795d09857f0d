// CameraShaker: on a camera's object, shakes that camera when anything asks
// for a shake (CameraShaker::Shake: a camera-shake step, a hit, an explosion).
// Every enabled shaker hears every request; a game's shaker derives from this
// one and overrides ShakeCamera to change the request (scale it by a setting,
// say) before the shake runs.
//
// The shake moves the camera's view (Camera::SetShakeOffset) by a smoothly
// wandering offset of up to `amplitude` world units that fades out over the
// request's duration, on scaled game time or on real time. A new shake
// replaces the running one; disabling the shaker ends it.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/render/camera.h>
#include <engine/scene/component.h>
#include <engine/tween/tween_handle.h>

namespace engine {

struct CameraShakeRequest {
    float duration = 0.2f;  ///< Seconds until the shake has faded out.
    float amplitude = 0.1f; ///< The largest offset of the view, in world units.
    float frequency = 20.f; ///< How often a second the offset wanders to a new place.
    bool realTime = false;  ///< On real time, so that it shakes while the game is paused.
};

class CameraShaker : public Component {
public:
    static void Describe(Schema<CameraShaker>& /*schema*/) {}

    /// Asks every enabled shaker to shake its camera.
    static void Shake(const CameraShakeRequest& request);

    /// Shakes this shaker's camera (nothing without a camera on its object, or when the duration
    /// or amplitude is not positive).
    virtual void ShakeCamera(const CameraShakeRequest& request);
    /// Ends the running shake and puts the view back.
    void StopShake();
    bool IsShaking() const noexcept;

protected:
    // A derived shaker calls these when it overrides them.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShakeRequested(CameraShakeRequest request) { ShakeCamera(request); }
    /// The offset at this fraction of the running shake.
    void WriteShake(float progress);

    inline static StaticEvent<CameraShakeRequest> s_requests;

    Ref<Camera> _camera;
    CameraShakeRequest _running;
    TweenHandle _shake;
};

} // namespace engine
