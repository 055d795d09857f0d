/*
 * Shows a chain strand between two points by stretching a sprite and packing the strand's state
 * into its colour. Play places the sprite, takes starting values from the material and launches
 * two coroutines: one tweens strength and widths, the other scrolls the offset. Both write into
 * shared members and call ShowState, which rebuilds the whole colour, so neither overwrites the
 * other's part. The tweening coroutine decides the lifetime: when it finishes, it stops the scroll
 * and releases the object.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tween/sequence_builder.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/math/transforms/stretch_transform_between_2d.h>
#include <game/combat/weapons/chain_animation.h>

namespace game::combat {

namespace {

/// The flicker's phase per unit of offset: one turn, as the strand's noise repeats.
constexpr float FLICKER_TURN = 6.28318f;

} // namespace

void ChainAnimation::Describe(engine::Schema<ChainAnimation>& schema) {
    DescribeSprite(schema);
    schema.Field("_deformStrength", &ChainAnimation::_deformStrength);
    schema.Field("_shapeWidth", &ChainAnimation::_shapeWidth);
    schema.Field("_shapeColor", &ChainAnimation::_shapeColor);
    schema.Field("_widthScale", &ChainAnimation::_widthScale);
    schema.Field("_offsetScrollSpeed", &ChainAnimation::_offsetScrollSpeed);
    schema.Field("_startOffset", &ChainAnimation::_startOffset);
}

// Kept before any Play swaps the material, so a later Play without one returns to the original and
// not to the last one used.
void ChainAnimation::OnCreate() {
    if (const engine::SpriteRenderer* renderer = SpriteRenderer())
        _defaultMaterial = renderer->SharedMaterial();
}

// Cancelling this one source is enough, because Play links the scroll's source to its token.
void ChainAnimation::OnDisable() {
    foundation::TryCancel(_cts);
}

void ChainAnimation::OnDestroy() {
    _scrollCts.reset();
    _cts.reset();
}

void ChainAnimation::Play(engine::Vector2 from, engine::Vector2 to,
                          const std::shared_ptr<engine::Material>& material) {
    engine::Transform& transform = Transform();
    foundation::StretchTransformBetween2D::StretchBetween(transform, from, to);
    engine::Vector3 scale = transform.LocalScale();
    // Replaces whatever x scale the stretch left. SetWidth divides by this scale, so it has to be
    // called after it is set.
    scale.x = _widthScale;
    transform.SetLocalScale(scale);
    SetWidth(glm::distance(from, to));

    const std::shared_ptr<engine::Material>& source = material ? material : _defaultMaterial;
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) renderer->SetSharedMaterial(source);
    // The motions start from the material's values, as the strand stands until their first step.
    if (source) {
        const engine::Vector4 strength = source->GetVector("_Strength");
        _strength = {strength.x, strength.y};
        _totalWidth = source->GetFloat("_TotalWidth");
        _colorWidth = source->GetFloat("_ColorWidth");
    } else {
        // Without a material both widths start at zero, which makes the colour fully transparent
        // until the tweens write their first values.
        _strength = engine::Vector2{0.f};
        _totalWidth = _colorWidth = 0.f;
    }
    _offset = foundation::MinMaxExtensions::Random(_startOffset);
    ShowState();
    const engine::CancellationToken animation = foundation::GetCancellationTokenSource(*this, _cts);
    const engine::CancellationToken scroll = foundation::GetCancellationTokenSource(*this, _scrollCts);
    // The link runs one way: ending the animation ends the scroll, but the scroll can be stopped
    // alone.
    foundation::LinkCancelNoAlloc(animation, *_scrollCts);
    PlayAnimationAsync(animation).Forget();
    ScrollOffset(_offset, scroll).Forget();
}

void ChainAnimation::SetWidth(float width) {
    engine::SpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) return;
    const float scaleX = Transform().LocalScale().x;
    // Divides by the scale so that the drawn length equals the distance: 6 units at an x scale of
    // 0.5 need a size of 12.
    const float height = renderer->Size().y;
    // A zero scale draws nothing at any size; keep the size finite.
    renderer->SetSize({scaleX != 0.f ? width / scaleX : 0.f, height});
}

// Packs the state into a colour: red carries the colour width, alpha the total width dimmed by the
// flicker, and green and blue stay 0. Strength x sets the flicker's depth and strength y its
// frequency, at least one turn per unit of offset. With strength (0.4, 1) and offset 0.25 the sine
// is about 1, so the flicker is 1 - 0.4 * 0.5 * 2 = 0.6, and a total width of 0.5 gives alpha 0.3.
engine::Color ChainAnimation::StrandColor(engine::Vector2 strength, float totalWidth, float colorWidth,
                                          float offset) {
    const float flicker = 1.f - std::clamp(strength.x, 0.f, 1.f) * 0.5f *
                                    (1.f + std::sin(offset * FLICKER_TURN * std::max(strength.y, 1.f)));
    return {std::clamp(colorWidth, 0.f, 1.f), 0.f, 0.f, std::clamp(totalWidth, 0.f, 1.f) * flicker};
}

engine::Task<> ChainAnimation::PlayAnimationAsync(engine::CancellationToken token) {
    const engine::Ref<ChainAnimation> self(this);
    const engine::TweenHandle animation =
        engine::Sequence()
            .Insert(0.f, _deformStrength.ToTween(), self, &ChainAnimation::WriteStrength)
            .Insert(0.f, _shapeWidth.ToTween(), self, &ChainAnimation::WriteTotalWidth)
            .Insert(0.f, _shapeColor.ToTween(), self, &ChainAnimation::WriteColorWidth)
            .Start();
    // A cancelled wait throws, so the lines after it run only when the motions have played out.
    co_await animation.Await(token);
    // At a natural end _cts is not cancelled, so the scroll must be stopped here, before the
    // object goes back.
    foundation::TryCancel(_scrollCts);
    Release();
}

engine::Task<> ChainAnimation::ScrollOffset(float offset, engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Shows the offset before advancing it, so the first frame has the drawn start offset. The
        // step scales with frame time: at speed 2, a frame of 0.016 seconds adds 0.032.
        _offset = offset;
        ShowState();
        offset += engine::Time::DeltaTime() * _offsetScrollSpeed;
        // The end of the beam's motions stops the scroll: an ordinary end, so it is reported
        // rather than raised.
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
}

void ChainAnimation::WriteStrength(engine::Vector2 strength) {
    _strength = strength;
    ShowState();
}

void ChainAnimation::WriteTotalWidth(float width) {
    _totalWidth = width;
    ShowState();
}

void ChainAnimation::WriteColorWidth(float width) {
    _colorWidth = width;
    ShowState();
}

void ChainAnimation::ShowState() {
    if (engine::SpriteRenderer* renderer = SpriteRenderer())
        renderer->SetColor(StrandColor(_strength, _totalWidth, _colorWidth, _offset));
}

} // namespace game::combat
