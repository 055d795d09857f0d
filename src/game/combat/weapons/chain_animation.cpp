#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/render/shader_ids.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tween/sequence_builder.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/math/transforms/stretch_transform_between_2d.h>
#include <game/combat/weapons/chain_animation.h>

namespace game::combat {

namespace {

int StrengthId() {
    static const int id = engine::ShaderIds::Property("_Strength");
    return id;
}
int TotalWidthId() {
    static const int id = engine::ShaderIds::Property("_TotalWidth");
    return id;
}
int ColorWidthId() {
    static const int id = engine::ShaderIds::Property("_ColorWidth");
    return id;
}
int OffsetId() {
    static const int id = engine::ShaderIds::Property("_Offset");
    return id;
}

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

void ChainAnimation::OnCreate() {
    if (const engine::SpriteRenderer* renderer = SpriteRenderer())
        _defaultMaterial = renderer->SharedMaterial();
}

void ChainAnimation::OnDisable() {
    foundation::TryCancel(_cts);
}

void ChainAnimation::OnDestroy() {
    _runtimeMaterial.reset();
    _scrollCts.reset();
    _cts.reset();
}

void ChainAnimation::Play(engine::Vector2 from, engine::Vector2 to,
                          const std::shared_ptr<engine::Material>& material) {
    engine::Transform& transform = Transform();
    foundation::StretchTransformBetween2D::StretchBetween(transform, from, to);
    engine::Vector3 scale = transform.LocalScale();
    scale.x = _widthScale;
    transform.SetLocalScale(scale);
    SetWidth(glm::distance(from, to));

    GetMaterialInstance(material);
    const engine::CancellationToken animation = foundation::GetCancellationTokenSource(*this, _cts);
    const engine::CancellationToken scroll = foundation::GetCancellationTokenSource(*this, _scrollCts);
    foundation::LinkCancelNoAlloc(animation, *_scrollCts);
    PlayAnimationAsync(animation).Forget();
    ScrollOffset(foundation::MinMaxExtensions::Random(_startOffset), scroll).Forget();
}

void ChainAnimation::SetWidth(float width) {
    engine::SpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) return;
    const float scaleX = Transform().LocalScale().x;
    const float height = renderer->Size().y;
    // A zero scale draws nothing at any size; keep the size finite.
    renderer->SetSize({scaleX != 0.f ? width / scaleX : 0.f, height});
}

engine::Material& ChainAnimation::GetMaterialInstance(const std::shared_ptr<engine::Material>& material) {
    const std::shared_ptr<engine::Material>& source = material ? material : _defaultMaterial;
    if (_runtimeMaterial && source && _runtimeMaterial->GetShader() == source->GetShader()) {
        *_runtimeMaterial = *source;
        return *_runtimeMaterial;
    }
    _runtimeMaterial = source ? source->Clone() : engine::Material::DefaultSprite()->Clone();
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) renderer->SetSharedMaterial(_runtimeMaterial);
    return *_runtimeMaterial;
}

engine::Task<> ChainAnimation::PlayAnimationAsync(engine::CancellationToken token) {
    const engine::Ref<ChainAnimation> self(this);
    const engine::TweenHandle animation =
        engine::Sequence()
            .Insert(0.f, _deformStrength.ToTween(), self, &ChainAnimation::WriteStrength)
            .Insert(0.f, _shapeWidth.ToTween(), self, &ChainAnimation::WriteTotalWidth)
            .Insert(0.f, _shapeColor.ToTween(), self, &ChainAnimation::WriteColorWidth)
            .Start();
    co_await animation.Await(token);
    foundation::TryCancel(_scrollCts);
    Release();
}

engine::Task<> ChainAnimation::ScrollOffset(float offset, engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (_runtimeMaterial) _runtimeMaterial->SetFloat(OffsetId(), offset);
        offset += engine::Time::DeltaTime() * _offsetScrollSpeed;
        // The end of the beam's motions stops the scroll: an ordinary end, so it is reported
        // rather than raised.
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
}

void ChainAnimation::WriteStrength(engine::Vector2 strength) {
    if (_runtimeMaterial) _runtimeMaterial->SetVector(StrengthId(), {strength.x, strength.y, 0.f, 0.f});
}

void ChainAnimation::WriteTotalWidth(float width) {
    if (_runtimeMaterial) _runtimeMaterial->SetFloat(TotalWidthId(), width);
}

void ChainAnimation::WriteColorWidth(float width) {
    if (_runtimeMaterial) _runtimeMaterial->SetFloat(ColorWidthId(), width);
}

} // namespace game::combat
