/*
 * Computes what a 2D camera shows and converts points between world, viewport and screen.
 * Everything is worked out on demand from the object's transform, the screen size and the game
 * clock, with no cached matrices to refresh. The conversions all go through View and Projection,
 * so they include the shake and the fit area. Enabling and disabling only add the camera to or
 * take it from the current render system's list.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include <engine/core/errors.h>
#include <engine/core/numeric.h>
#include <engine/core/shake_noise.h>
#include <engine/core/time.h>
#include <engine/render/camera.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    // The minimum above zero keeps the projection from collapsing to zero height.
    schema.Field("orthographicSize", &Camera::_orthographicSize).AtLeast(MIN_ORTHOGRAPHIC_SIZE);
    schema.Field("fitArea", &Camera::_fitArea);
    schema.Field("backgroundColor", &Camera::_backgroundColor);
    schema.Field("clear", &Camera::_clear);
    schema.Field("depth", &Camera::_depth);
    schema.Field("cullingMask", &Camera::_cullingMask);
}

Camera* Camera::Main() {
    RenderSystem* system = RenderSystem::TryCurrent();
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().cameras.Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().cameras.Remove(*this);
}

void Camera::SetOrthographicSize(float size) {
    // Must come before the max: std::max would hand back a NaN given as its first argument, and
    // infinity would pass as well.
    if (!std::isfinite(size)) throw ArgumentOutOfRangeError("A camera's size must be a finite number.");
    _orthographicSize = std::max(size, MIN_ORTHOGRAPHIC_SIZE);
}

float Camera::ShownHalfHeight() const {
    const float aspect = Aspect();
    // Half the fit width turned into a half height. Size 5 and fit area 32x10 at 16:9 give 16 /
    // 1.78 = 9, so the largest of 5, 5 and 9 shows 9 units up and down.
    const float fitWidth = aspect > 0.f ? _fitArea.x * 0.5f / aspect : 0.f;
    return std::max({_orthographicSize, _fitArea.y * 0.5f, fitWidth});
}

Vector2Int Camera::PixelSize() const {
    RenderSystem* system = RenderSystem::TryCurrent();
    // Without a render system a fixed size stands in, so the conversions still work.
    return system ? system->ScreenSize() : Vector2Int{1280, 720};
}

float Camera::Aspect() const {
    const Vector2 size{PixelSize()};
    return size.y > 0.f ? size.x / size.y : 1.f;
}

Matrix4 Camera::View() const {
    const Vector3 position = Transform().Position();
    // WorldRect works out its centre by the same sum; a change to one belongs in the other too.
    const Vector2 centre = Vector2{position.x, position.y} + _drawn.Of(Object()) + ShakeOffset();
    const Quaternion q = Transform().Rotation();
    // Only the turn about z: a 2D camera always looks down -z.
    const float angle = 2.f * std::atan2(q.z, q.w);
    // The view undoes the camera's placement, hence the negative angle and centre. glm multiplies
    // on the right, so points are first moved by -centre and then turned, which makes the view
    // turn about the camera's centre.
    Matrix4 view = glm::rotate(Matrix4(1.f), -angle, Vector3{0.f, 0.f, 1.f});
    return glm::translate(view, Vector3{-centre.x, -centre.y, 0.f});
}

Matrix4 Camera::Projection() const {
    const float h = ShownHalfHeight();
    const float w = h * Aspect();
    // View leaves z alone, so the depth range -1 to 1 holds the flat world at z 0.
    return glm::ortho(-w, w, -h, h, -1.f, 1.f);
}

Rect Camera::WorldRect() const {
    const Vector3 position = Transform().Position();
    const Vector2 centre = Vector2{position.x, position.y} + _drawn.Of(Object()) + ShakeOffset();
    const float h = ShownHalfHeight();
    const float w = h * Aspect();
    return {centre.x - w, centre.y - h, 2.f * w, 2.f * h};
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    const Vector4 clip = ViewProjection() * Vector4{world, 0.f, 1.f};
    // Maps -1..1 to 0..1, so the view's centre lands on 0.5. An orthographic projection keeps w at
    // 1, so no division by it is needed.
    return Vector2{clip.x, clip.y} * 0.5f + 0.5f;
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    const Vector2 ndc = viewport * 2.f - 1.f;
    const Vector4 world = glm::inverse(ViewProjection()) * Vector4{ndc, 0.f, 1.f};
    return {world.x, world.y};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    return WorldToViewportPoint(world) * Vector2{PixelSize()};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector2 size{PixelSize()};
    // A screen without width or height maps to the viewport's 0 edge instead of dividing by zero.
    return ViewportToWorldPoint(
        {size.x > 0.f ? screen.x / size.x : 0.f, size.y > 0.f ? screen.y / size.y : 0.f});
}

void Camera::Shake(float amplitude, float duration, float frequency) {
    // Written as negated comparisons so that NaN is refused too. A duration of 0 is accepted and
    // shows no shake.
    if (!(amplitude >= 0.f) || !(duration >= 0.f) || !(frequency > 0.f))
        throw ArgumentOutOfRangeError(
            "A shake needs a non-negative strength and length and a positive frequency.");
    _shakeAmplitude = amplitude;
    _shakeDuration = duration;
    _shakeFrequency = frequency;
    _shakeStart = Time::GameTimeAsDouble();
}

// Ends the offset set through SetShakeOffset as well as the running shake.
void Camera::StopShake() {
    _shakeAmplitude = 0.f;
    _manualShake = Vector2{0.f};
}

Vector2 Camera::ShakeOffset() const {
    Vector2 offset = _manualShake;
    if (_shakeAmplitude > 0.f && _shakeDuration > 0.f) {
        const double elapsed = Time::GameTimeAsDouble() - _shakeStart;
        // Falls evenly from 1 to 0: 0.25 s into a 0.5 s shake of amplitude 2, left is 0.5 and the
        // noise is scaled by 1. Past the end it is negative and adds nothing, so a finished shake
        // needs no cleanup.
        const float left = 1.f - static_cast<float>(elapsed / static_cast<double>(_shakeDuration));
        if (left > 0.f) {
            const double t = elapsed * static_cast<double>(_shakeFrequency);
            // The second argument gives x and y a noise channel each, so that the view does not
            // just slide along a diagonal.
            offset += Vector2{ShakeNoise(t, 0u), ShakeNoise(t, 1u)} * (_shakeAmplitude * left);
        }
    }
    return offset;
}

} // namespace engine
