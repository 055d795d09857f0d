// Bloom: on a camera's object, makes what is brighter than `threshold` glow:
// the bright parts are blurred over a chain of ever smaller pictures and added
// back, tinted, times `intensity`. `scatter` (0..1) spreads the glow wider.
// High-quality filtering samples more widely at each step (smoother, steadier
// glow) at some cost; phones may switch it off. An intensity of 0 or a
// disabled component costs nothing.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace engine {

class Bloom final : public Component {
public:
    static void Describe(Schema<Bloom>& schema);

    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    float Threshold() const noexcept { return _threshold; }
    void SetThreshold(float threshold) noexcept { _threshold = threshold; }
    float Scatter() const noexcept { return _scatter; }
    void SetScatter(float scatter) noexcept { _scatter = scatter; }
    Color Tint() const noexcept { return _tint; }
    void SetTint(Color tint) noexcept { _tint = tint; }
    bool HighQualityFiltering() const noexcept { return _highQualityFiltering; }
    void SetHighQualityFiltering(bool on) noexcept { _highQualityFiltering = on; }

    /// True when it changes the picture.
    bool IsActive() const noexcept { return IsActiveAndEnabled() && _intensity > 0.f; }

private:
    float _intensity = 1.f;
    float _threshold = 0.9f;
    float _scatter = 0.7f;
    Color _tint = Color::White();
    bool _highQualityFiltering = true;
};

} // namespace engine
