#include <cmath>
#include <cstdint>

#include <engine/feedback/camera_shaker.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>

namespace engine {
namespace {

/// A value in [-1, 1] for each whole number, the same on every machine.
float Lattice(std::uint32_t i) noexcept {
    i ^= i >> 16;
    i *= 0x7feb352du;
    i ^= i >> 15;
    i *= 0x846ca68bu;
    i ^= i >> 16;
    return static_cast<float>(i & 0xFFFFu) / 32767.5f - 1.f;
}

/// Smooth noise through the lattice values; `strand` picks an independent one.
float Noise(float t, std::uint32_t strand) noexcept {
    const float floor = std::floor(t);
    const auto i = static_cast<std::uint32_t>(static_cast<std::int64_t>(floor) & 0xFFFFFFFF);
    const float f = t - floor;
    const float s = f * f * (3.f - 2.f * f);
    const float a = Lattice(i * 2u + strand);
    const float b = Lattice((i + 1u) * 2u + strand);
    return a + (b - a) * s;
}

} // namespace

void CameraShaker::Shake(const CameraShakeRequest& request) {
    s_requests.Raise(request);
}

void CameraShaker::ShakeCamera(const CameraShakeRequest& request) {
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
    if (Camera* camera = _camera.TryGet()) camera->SetShakeOffset(Vector2{0.f});
}

bool CameraShaker::IsShaking() const noexcept {
    return _shake.IsActive();
}

void CameraShaker::WriteShake(float progress) {
    Camera* camera = _camera.TryGet();
    if (!camera) return;
    const float t = progress * _running.duration * _running.frequency;
    const float fade = 1.f - progress;
    camera->SetShakeOffset(Vector2{Noise(t, 0u), Noise(t, 1u)} * (_running.amplitude * fade));
}

void CameraShaker::OnEnable() {
    s_requests.Add(this, &CameraShaker::OnShakeRequested);
}

void CameraShaker::OnDisable() {
    s_requests.Remove(this, &CameraShaker::OnShakeRequested);
    StopShake();
}

} // namespace engine
