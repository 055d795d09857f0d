// Camera: an orthographic view of the world. It looks down -z from its
// object's position, turned by its rotation about z, and shows
// `orthographicSize` world units above and below its centre; the width follows
// the screen's aspect. With a `fitArea` the view grows, never shrinks, until
// that many world units across and up fit around its centre at any aspect, so a
// fixed camera shows a whole room on every window shape. Screen coordinates are pixels of the drawn picture
// with the origin at the bottom left and y up; viewport coordinates run 0..1 the same way.
//
// Cameras draw in order of depth (then of enabling), each only the objects
// whose layer its culling mask holds. The main camera is the enabled one drawn
// first.
//
// Shake moves the view (and so the conversions, which follow what is on
// screen) by a decaying, smoothly wandering offset on scaled game time; a
// feedback player may instead set the offset itself.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/enabled_list.h>
#include <engine/core/math_types.h>
#include <engine/render/drawn_offset.h>
#include <engine/scene/component.h>

namespace engine {

using Matrix4 = glm::mat4;

class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The enabled camera drawn first, or nullptr.
    static Camera* Main();

    /// The smallest size a camera takes.
    static constexpr float MIN_ORTHOGRAPHIC_SIZE = 0.0001f;

    float OrthographicSize() const noexcept { return _orthographicSize; }
    /// Half the view's height in world units. A size below MIN_ORTHOGRAPHIC_SIZE (zero or less
    /// too, as an overshooting tween may pass) is taken as that minimum; raises
    /// ArgumentOutOfRangeError for one that is not a finite number.
    void SetOrthographicSize(float size);
    /// World units that the view always shows around its centre; zero for none.
    Vector2 FitArea() const noexcept { return _fitArea; }
    void SetFitArea(Vector2 area) noexcept { _fitArea = glm::max(area, Vector2{0.f}); }
    /// Half the height it shows: the size, grown to hold the fit area at this aspect.
    float ShownHalfHeight() const;
    Color BackgroundColor() const noexcept { return _backgroundColor; }
    void SetBackgroundColor(Color color) noexcept { _backgroundColor = color; }
    /// False: draws over what the cameras before it drew.
    bool ClearsBackground() const noexcept { return _clear; }
    void SetClearsBackground(bool clear) noexcept { _clear = clear; }
    std::int32_t Depth() const noexcept { return _depth; }
    void SetDepth(std::int32_t depth) noexcept { _depth = depth; }
    /// One bit per object layer.
    std::uint32_t CullingMask() const noexcept { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) noexcept { _cullingMask = mask; }

    /// The size of the picture it draws, in pixels (RenderSystem::ScreenSize).
    Vector2Int PixelSize() const;
    float Aspect() const;
    Matrix4 View() const;
    Matrix4 Projection() const;
    Matrix4 ViewProjection() const { return Projection() * View(); }
    /// The world rectangle it shows (of its unturned view).
    Rect WorldRect() const;

    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;

    /// Shakes the view by up to `amplitude` world units, fading out over `duration` seconds of
    /// game time, wandering `frequency` times a second. A new shake replaces the running one.
    void Shake(float amplitude, float duration, float frequency = 20.f);
    void StopShake();
    /// The offset of the view now: the running shake's, plus the one set.
    Vector2 ShakeOffset() const;
    /// An offset that stays until set again (zero to end it), for players that drive shakes.
    void SetShakeOffset(Vector2 offset) noexcept { _manualShake = offset; }

private:
    friend class detail::EnabledList<Camera>;
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5.f;
    Vector2 _fitArea{0.f};
    Color _backgroundColor{0.18f, 0.10f, 0.12f, 1.f};
    bool _clear = true;
    std::int32_t _depth = 0;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;

    float _shakeAmplitude = 0.f;
    float _shakeDuration = 0.f;
    float _shakeFrequency = 20.f;
    double _shakeStart = 0.0;
    Vector2 _manualShake{0.f};
    detail::DrawnOffset _drawn; ///< A camera carried by a body moves with its drawn pose.
    std::size_t _listSlot = detail::EnabledList<Camera>::NOT_LISTED;
};

} // namespace engine
