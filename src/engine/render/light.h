// Light: a 2D light. A global light lights everything evenly; a point light
// lights a disc of `radius` world units round its object, fully within
// `innerRadius` and fading to nothing at `radius`. Lights add up; their sum
// multiplies what lit materials draw (the default sprite material is lit).
// While no light is enabled, nothing is lit and everything shows as drawn;
// once one is, what no light reaches is dark. Intensity and the enabled flag
// may change every frame.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/enabled_list.h>
#include <engine/core/math_types.h>
#include <engine/render/drawn_offset.h>
#include <engine/scene/component.h>

namespace engine {

enum class LightKind : std::uint8_t { Global, Point };

class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    LightKind Kind() const noexcept { return _kind; }
    void SetKind(LightKind kind) noexcept { _kind = kind; }
    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }
    /// 0 and up; the light buffer holds sums up to 2.
    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    float Radius() const noexcept { return _radius; }
    void SetRadius(float radius) noexcept { _radius = radius; }
    float InnerRadius() const noexcept { return _innerRadius; }
    void SetInnerRadius(float radius) noexcept { _innerRadius = radius; }
    /// Where the light is drawn this frame: its position, moved with the body that carries it
    /// (see RigidBody::DrawnPosition).
    Vector2 DrawnPosition() const;

private:
    friend class detail::EnabledList<Light>;
    void OnEnable() override;
    void OnDisable() override;

    LightKind _kind = LightKind::Point;
    Color _color = Color::White();
    float _intensity = 1.f;
    float _radius = 3.f;
    float _innerRadius = 0.f;
    detail::DrawnOffset _drawn;
    std::size_t _listSlot = detail::EnabledList<Light>::NOT_LISTED;
};

} // namespace engine
