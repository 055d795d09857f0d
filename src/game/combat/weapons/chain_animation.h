// ChainAnimation: the beam of one lightning jump, a pooled sprite stretched from
// one target to the next. It plays the strand's state: its strength (how far
// the strand flickers, a 2D vector), total width and colour width (the
// strand's width and the width of its bright core) are tweened by the authored
// motions, all started together, from the values of the material's "_Strength",
// "_TotalWidth" and "_ColorWidth"; an offset, from a random start in
// _startOffset, scrolls the flicker along. When the motions end the beam goes
// back to its pool.
//
//   components:
//     ChainAnimation:
//       _spriteRenderer: .
//       _shapeWidth: { startValue: 1, endValue: 0, settings: { duration: 0.25, ease: InQuad } }
//     SpriteRenderer: { sprite: dungeon/lightning_strand, drawMode: Tiled, size: [1, 0.6], material:
//     materials/lightning }
//
// The state reaches the shader in the sprite's colour (content/shaders/
// lightning_strand.glsl), so that every beam draws with its tier's material
// itself and the beams in flight share batches; disabling it stops its animation.
#pragma once

#include <memory>
#include <optional>

#include <engine/core/math_types.h>
#include <engine/render/material.h>
#include <engine/tasks/task.h>
#include <foundation/math/closed_range.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <foundation/tween/motion_settings.h>
#include <game/effects/vfx_sprite.h>

namespace game::combat {

class ChainAnimation final : public effects::VFXSprite {
public:
    static void Describe(engine::Schema<ChainAnimation>& schema);

    /// Stretches the beam from one point to the other and plays it with the material (none: the
    /// renderer's own).
    void Play(engine::Vector2 from, engine::Vector2 to, const std::shared_ptr<engine::Material>& material);
    /// The drawn length in world units along the beam; the sprite keeps its authored height.
    void SetWidth(float width);
    /// The sprite's colour for the strand's state: red is the colour width and alpha the total
    /// width times the flicker, both clamped to 0..1 (see lightning_strand.glsl).
    static engine::Color StrandColor(engine::Vector2 strength, float totalWidth, float colorWidth,
                                     float offset);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Task<> PlayAnimationAsync(engine::CancellationToken token);
    engine::Task<> ScrollOffset(float offset, engine::CancellationToken token);

    void WriteStrength(engine::Vector2 strength);
    void WriteTotalWidth(float width);
    void WriteColorWidth(float width);
    /// Hands the state to the sprite.
    void ShowState();

    foundation::Vector2MotionSettings _deformStrength;
    foundation::FloatMotionSettings _shapeWidth;
    foundation::FloatMotionSettings _shapeColor;
    float _widthScale = 2.f;
    float _offsetScrollSpeed = 1.f; ///< Texture offset units per second of game time.
    foundation::MinMax _startOffset;

    std::shared_ptr<engine::Material> _defaultMaterial;
    engine::Vector2 _strength{0.f};
    float _totalWidth = 1.f;
    float _colorWidth = 1.f;
    float _offset = 0.f;
    std::optional<foundation::ChildCancellationTokenSource> _cts;
    std::optional<foundation::ChildCancellationTokenSource> _scrollCts;
};

} // namespace game::combat
