/*
 * Describes the outline settings to the content schema with their allowed ranges, and hands the
 * loaded values to the outline feature when the asset is enabled.
 */
#include <engine/content/schema.h>
#include <engine/render/render_system.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/effects/outline/outline_feature_settings.h>

namespace game::effects {

void JumpFloodOutlineSettings::Describe(engine::Schema<JumpFloodOutlineSettings>& schema) {
    schema.Field("outlineShader", &JumpFloodOutlineSettings::outlineShader);
    schema.Field("color", &JumpFloodOutlineSettings::color);
    // The limit holds before any scaling by picture height: 256 on a picture 2160 pixels high
    // becomes about 512.
    schema.Field("width", &JumpFloodOutlineSettings::width)
        .AtLeast(0.f)
        .AtMost(SettingsExtensions::MAX_WIDTH);
    schema.Field("resolutionScale", &JumpFloodOutlineSettings::resolutionScale).AtLeast(0.25f).AtMost(1.f);
    schema.Field("resolutionInvariant", &JumpFloodOutlineSettings::resolutionInvariant);
}

void OutlineFeatureSettings::Describe(engine::Schema<OutlineFeatureSettings>& schema) {
    schema.Field("outlineSettings", &OutlineFeatureSettings::_outlineSettings);
}

void OutlineFeatureSettings::OnEnable() {
    // Without a render system or the feature the settings go nowhere and nothing here tries again,
    // so both must exist before the asset is enabled.
    engine::RenderSystem* render = engine::RenderSystem::TryCurrent();
    JumpFloodOutlineFeature* feature = render ? render->FindFeature<JumpFloodOutlineFeature>() : nullptr;
    if (feature) feature->SetSettings(_outlineSettings);
}

} // namespace game::effects
