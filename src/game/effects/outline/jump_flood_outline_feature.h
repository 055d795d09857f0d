// JumpFloodOutlineFeature: draws a coloured outline of constant pixel width
// around every renderer marked by an enabled JumpFloodOutlineTarget, however
// wide, by jump flooding over the marked renderers' screen rectangles only (a
// full-screen pass costs about 1 ms on a software rasteriser, and renderers
// far apart each get their own rectangle). A render feature of the
// AfterPostProcess slot: for each camera and each rectangle, the silhouette
// pass and then the jump-flood pass, handing over through one frame data.
//
// The shader "Hidden/JumpFloodOutline" (content/shaders/Hidden/) holds the four
// passes; sprites outlined or excluded draw their silhouette with their own
// material's pass tagged "JFOSilhouette". The game's boot adds the feature; the
// pause menu switches it off while the game is paused:
//
//   auto* outline = RendererFeatureLookup::ResolveActive<JumpFloodOutlineFeature>(nullptr);
//   if (outline) outline->SetActive(false);
#pragma once

#include <memory>
#include <optional>

#include <engine/render/material.h>
#include <engine/render/render_feature.h>
#include <game/effects/outline/jump_flood_outline_frame_data.h>
#include <game/effects/outline/jump_flood_outline_jump_flood_pass.h>
#include <game/effects/outline/jump_flood_outline_silhouette_pass.h>
#include <game/effects/outline/outline_settings.h>

namespace game::effects {

class JumpFloodOutlineFeature final : public engine::RenderFeature {
public:
    using Settings = JumpFloodOutlineSettings;
    static constexpr const char* NAME = "JumpFloodOutline";

    explicit JumpFloodOutlineFeature(Settings settings = {});

    const Settings& OutlineSettings() const noexcept { return _settings; }
    /// Applies new settings: the width is clamped to [0, 256] (not a number: 0), then Create.
    void SetSettings(Settings settings);
    /// Makes the material on the first call that finds the shader (by name, else the settings'
    /// fallback; neither is an error), sets its colour and width, and makes both passes anew.
    void Create();

    /// Nothing without the material, while the outline is hidden (Visible) or outside a camera.
    void Render(engine::RenderContext& context) override;

    /// The outline material, or null when the shader was not found.
    const engine::Material* OutlineMaterial() const noexcept { return _material.get(); }
    const ShaderPasses& Passes() const noexcept { return _passes; }
    /// What the last camera drawn handed from the silhouette pass to the jump-flood pass (its
    /// textures already let go; `cameraRect` the last of its rectangles).
    const JumpFloodOutlineFrameData& LastFrameData() const noexcept { return _frame; }

private:
    Settings _settings;
    std::shared_ptr<engine::Material> _material;
    ShaderPasses _passes;
    std::optional<JumpFloodOutlineSilhouettePass> _silhouettePass;
    std::optional<JumpFloodOutlineJumpFloodPass> _jumpFloodPass;
    JumpFloodOutlineFrameData _frame;
};

} // namespace game::effects
