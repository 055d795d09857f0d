/*
 * Turns the outline's names into shader property ids, each looked up once on first use and then
 * kept, and into pass indices, and works out from the settings whether the outline shows and how
 * wide it is.
 */
#include <engine/render/shader_ids.h>
#include <game/effects/outline/outline_settings.h>

namespace game::effects {

namespace Constants {

int SilhouetteBuffer() {
    static const int id = engine::ShaderIds::Property("_SilhouetteBuffer");
    return id;
}
int AxisWidth() {
    static const int id = engine::ShaderIds::Property("_AxisWidth");
    return id;
}
int OutlineColor() {
    static const int id = engine::ShaderIds::Property("_OutlineColor");
    return id;
}
int OutlineWidth() {
    static const int id = engine::ShaderIds::Property("_OutlineWidth");
    return id;
}
int JFOScale() {
    static const int id = engine::ShaderIds::Property("_JFO_Scale");
    return id;
}
int JFORect() {
    static const int id = engine::ShaderIds::Property("_JFO_Rect");
    return id;
}
int SourceTex() {
    static const int id = engine::ShaderIds::Property("_SourceTex");
    return id;
}
int SourceTexTexelSize() {
    static const int id = engine::ShaderIds::Property("_SourceTex_TexelSize");
    return id;
}

} // namespace Constants

// The values fill the struct by position and are all ints, so their order must match the members'
// declaration; a swapped pair would still compile.
ShaderPasses ShaderPasses::Find(const engine::Shader& shader) {
    return {shader.FindPass("BUFFERFILL"), shader.FindPass("OUTLINE"), shader.FindPass("JUMPFLOODINIT"),
            shader.FindPass("JUMPFLOOD_SINGLEAXIS")};
}

namespace SettingsExtensions {

bool Visible(const JumpFloodOutlineSettings& settings) {
    return settings.width > 0.f && settings.color.a > 0.f;
}

// With the default width 5, a picture 720 pixels high gives 5 * 720 / 1080, about 3.33; without
// resolutionInvariant it stays 5.
float GetEffectiveWidth(const JumpFloodOutlineSettings& settings, float cameraHeight) {
    return settings.resolutionInvariant ? settings.width * cameraHeight * INV_REF_HEIGHT : settings.width;
}

} // namespace SettingsExtensions

} // namespace game::effects
