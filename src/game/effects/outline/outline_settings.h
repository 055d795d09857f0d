// The outline's tuning and the names it shares with its shader and with the
// renderers it outlines.
//
// Rendering-layer bits of a renderer's mask (Renderer::RenderingLayerMask):
//   OUTLINE_RENDERING_LAYER  2  an outlined renderer that is not a sprite: its
//                               shape is drawn with the outline shader's BUFFERFILL;
//   SPRITE_OUTLINE_LAYER     4  an outlined sprite: its own material's pass
//                               tagged "JFOSilhouette" draws its shape;
//   OUTLINE_EXCLUDED_LAYER   8  a renderer that hides the outline where it
//                               covers it, also by its "JFOSilhouette" pass.
// JumpFloodOutlineTarget sets and clears the first two; content sets the third.
#pragma once

#include <cstdint>
#include <string>

#include <engine/core/math_types.h>
#include <engine/render/shader.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {

namespace Constants {
inline constexpr const char* SHADER_NAME = "Hidden/JumpFloodOutline";
inline constexpr std::uint32_t OUTLINE_RENDERING_LAYER = 2;
inline constexpr std::uint32_t SPRITE_OUTLINE_LAYER = 4;
inline constexpr std::uint32_t OUTLINE_EXCLUDED_LAYER = 8;
/// The tag of the pass that sprite materials provide to draw their own silhouette.
inline constexpr const char* JFO_SILHOUETTE = "JFOSilhouette";

/// The outline shader's properties, by ShaderIds::Property (resolved on first use).
int SilhouetteBuffer();
int AxisWidth();
int OutlineColor();
int OutlineWidth();
int JFOScale();
int JFORect();
int SourceTex();
int SourceTexTexelSize();
} // namespace Constants

/// The outline material's passes by index, found by their names "BUFFERFILL", "OUTLINE",
/// "JUMPFLOODINIT" and "JUMPFLOOD_SINGLEAXIS" (-1 where the shader lacks one).
struct ShaderPasses {
    int bufferFill = -1;
    int outline = -1;
    int jumpFloodInit = -1;
    int jumpFloodStep = -1;

    static ShaderPasses Find(const engine::Shader& shader);
    bool Complete() const noexcept {
        return bufferFill >= 0 && outline >= 0 && jumpFloodInit >= 0 && jumpFloodStep >= 0;
    }
};

struct JumpFloodOutlineSettings {
    /// The name of a shader of content/shaders to use when "Hidden/JumpFloodOutline" cannot be
    /// found; none (empty) by default.
    std::string outlineShader;
    /// Alpha 0 hides the outline.
    engine::Color color{0.2f, 0.4f, 1.f, 1.f};
    /// Pixels, 0 to 256; 0 hides the outline.
    float width = 5.f;
    /// The silhouette and flood buffers' resolution relative to the camera's picture, 0.25 to 1
    /// (0.5: half resolution).
    float resolutionScale = 1.f;
    /// Scales the width with the picture's height, so that it looks the same at every
    /// resolution: the width is then the pixel width at 1080 pixels high.
    bool resolutionInvariant = true;

    static void Describe(engine::Schema<JumpFloodOutlineSettings>& schema);
};

namespace SettingsExtensions {
inline constexpr float REF_HEIGHT = 1080.f;
inline constexpr float INV_REF_HEIGHT = 0.000925926f;
/// The widest outline the settings take, in pixels.
inline constexpr float MAX_WIDTH = 256.f;

/// The outline shows: a positive width and a colour that is not fully transparent.
bool Visible(const JumpFloodOutlineSettings& settings);
/// The width in pixels of a picture this many pixels high.
float GetEffectiveWidth(const JumpFloodOutlineSettings& settings, float cameraHeight);
} // namespace SettingsExtensions

} // namespace game::effects
