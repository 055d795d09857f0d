// ScreenFade: the full-screen fade, the last thing drawn each frame (after the
// overlay interface). Its colour's alpha is how far the picture is faded; at 0
// it draws nothing. Every render system has one, named "ScreenFade"; scene
// transitions tween its opacity.
#pragma once

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>
#include <engine/render/render_feature.h>

namespace engine {

class ScreenFade final : public RenderFeature {
public:
    static constexpr const char* NAME = "ScreenFade";

    ScreenFade()
        : RenderFeature(NAME, FeatureSlot::AfterOverlay) {}

    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }
    float Opacity() const noexcept { return _color.a; }
    void SetOpacity(float opacity) noexcept { _color.a = opacity; }

    void Render(RenderContext& context) override;

private:
    Color _color = Color::Clear();
    DrawList _quad;
};

} // namespace engine
