/*
 * Owns the outline's material and its two passes. Create prepares what depends on the settings;
 * Render then asks the silhouette pass for rectangles and runs both passes on each in turn,
 * sharing one frame data whose textures serve all rectangles of a camera.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/log.h>
#include <game/effects/outline/jump_flood_outline_feature.h>

namespace game::effects {

namespace {

/// The shader of that name, or none when it is missing or malformed.
std::shared_ptr<const engine::Shader> FindShader(std::string_view name) {
    // Turning the error into null lets Create go on to the fallback name.
    try {
        return engine::Shader::Find(name);
    } catch (const engine::ShaderError&) {
        return nullptr;
    }
}

} // namespace

JumpFloodOutlineFeature::JumpFloodOutlineFeature(Settings settings)
    : RenderFeature(NAME, engine::FeatureSlot::AfterPostProcess) {
    SetSettings(std::move(settings));
}

void JumpFloodOutlineFeature::SetSettings(Settings settings) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    settings.width =
        std::isnan(settings.width) ? 0.f : std::clamp(settings.width, 0.f, SettingsExtensions::MAX_WIDTH);
    _settings = std::move(settings);
    Create();
}

void JumpFloodOutlineFeature::Create() {
    if (!_material) {
        std::shared_ptr<const engine::Shader> shader = FindShader(Constants::SHADER_NAME);
        if (!shader && !_settings.outlineShader.empty()) shader = FindShader(_settings.outlineShader);
        if (shader) {
            _material = engine::Material::Create(std::move(shader));
        } else {
            engine::Log::Error(std::string("Failed to Load shader: \"") + Constants::SHADER_NAME + "\"");
        }
    }
    _passes = {};
    if (_material) {
        _material->SetColor(Constants::OutlineColor(), _settings.color);
        // A starting value of at least 1; the jump-flood pass writes the effective width before
        // its composite.
        _material->SetFloat(Constants::OutlineWidth(), std::max(_settings.width, 1.f));
        _passes = ShaderPasses::Find(*_material->GetShader());
        if (!_passes.Complete()) {
            engine::Log::Error(_material->GetShader()->File() + " lacks one of the outline's four passes.");
            // Without a material Render returns early, and the next Create searches for the shader
            // again.
            _material.reset();
        }
    }
    // Filled even without a material, so both optionals are set once the constructor has run.
    _silhouettePass.emplace(_settings, _material, _passes.bufferFill);
    _jumpFloodPass.emplace(_settings, _material, _passes);
}

void JumpFloodOutlineFeature::Render(engine::RenderContext& context) {
    _frame.Reset();
    if (!_material || !SettingsExtensions::Visible(_settings) || !context.CurrentCamera()) return;
    if (!_silhouettePass->FindRects(context, _frame)) return;
    for (const PixelRect& rect : _frame.rects.Rects()) {
        _frame.cameraRect = rect;
        _silhouettePass->Record(context, _frame);
        _jumpFloodPass->Record(context, _frame);
    }
    _frame.silhouetteBuffer.reset();
    _frame.ping.reset();
    _frame.pong.reset();
}

} // namespace game::effects
