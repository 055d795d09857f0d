/*
 * Sends shake requests through a static event to the enabled shakers, each of which runs a tween
 * from 0 to 1 that WriteShake turns into a view offset.
 */
#include <cmath>
#include <cstdint>

#include <engine/core/shake_noise.h>
#include <engine/feedback/camera_shaker.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>

namespace engine {

void CameraShaker::Shake(const CameraShakeRequest& request) {
    s_requests.Raise(request);
}

void CameraShaker::ShakeCamera(const CameraShakeRequest& request) {
    // The negated comparisons also reject NaN. A rejected request returns before the cancel below,
    // so it leaves a running shake alone.
    if (!(request.duration > 0.f) || !(request.amplitude > 0.f) || !(request.frequency > 0.f)) return;
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    _shake.Cancel();
    _camera = camera;
    _running = request;
    _shake = Tween(0.f, 1.f, request.duration)
                 .Time(request.realTime ? TweenTime::Real : TweenTime::Scaled)
                 .Bind(Ref<CameraShaker>(this),
                       [](CameraShaker& shaker, const float& progress) { shaker.WriteShake(progress); });
}

void CameraShaker::StopShake() {
    _shake.Cancel();
    // Written after the cancel, so that the view does not keep the last offset.
    if (Camera* camera = _camera.TryGet()) camera->SetShakeOffset(Vector2{0.f});
}

bool CameraShaker::IsShaking() const noexcept {
    return _shake.IsActive();
}

void CameraShaker::WriteShake(float progress) {
    Camera* camera = _camera.TryGet();
    if (!camera) return;
    // Halfway through 0.2 s at frequency 20, t is 0.5 * 0.2 * 20 = 2, and amplitude 0.1 has faded
    // to 0.05.
    const double t = static_cast<double>(progress * _running.duration * _running.frequency);
    const float fade = 1.f - progress;
    camera->SetShakeOffset(Vector2{ShakeNoise(t, 0u), ShakeNoise(t, 1u)} * (_running.amplitude * fade));
}

void CameraShaker::OnEnable() {
    s_requests.Add(this, &CameraShaker::OnShakeRequested);
}

void CameraShaker::OnDisable() {
    s_requests.Remove(this, &CameraShaker::OnShakeRequested);
    StopShake();
}

} // namespace engine
