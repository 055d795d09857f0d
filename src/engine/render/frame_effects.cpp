// The frame's light buffer, sprite-mask coverage and bloom.
#include <array>
#include <cmath>
#include <numbers>

#include <engine/render/bloom.h>
#include <engine/render/frame_renderer.h>
#include <engine/render/light.h>
#include <engine/render/render_system.h>
#include <engine/render/sprite_mask.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {
namespace {

/// The light buffer holds half the light, so that sums up to 2 survive 8 bits a channel.
constexpr float LIGHT_SCALE = 0.5f;
/// Bloom blurs over at most this many halvings of the picture.
constexpr int BLOOM_LEVELS = 6;

/// A point light is drawn as a polygon of this many sides around its disc, which leaves out a
/// sixth of the square's pixels (its corners, where the light adds nothing) at a few triangles.
constexpr int LIGHT_SIDES = 8;

/// The polygon's corners in the light's disc (radius 1), a little outside it so that every pixel
/// the disc lights is inside, then its triangles as a fan.
struct LightPolygon {
    std::array<Vector2, LIGHT_SIDES> corners;
    std::array<std::uint16_t, 3 * (LIGHT_SIDES - 2)> indices;

    LightPolygon() {
        const float reach = 1.01f / std::cos(std::numbers::pi_v<float> / LIGHT_SIDES);
        for (int i = 0; i < LIGHT_SIDES; ++i) {
            const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / LIGHT_SIDES;
            corners[static_cast<std::size_t>(i)] = {reach * std::cos(angle), reach * std::sin(angle)};
        }
        for (std::size_t i = 0; i + 2 < LIGHT_SIDES; ++i) {
            indices[3 * i] = 0;
            indices[3 * i + 1] = static_cast<std::uint16_t>(i + 1);
            indices[3 * i + 2] = static_cast<std::uint16_t>(i + 2);
        }
    }
};

bool Sees(const Camera& camera, const SceneObject& object) {
    const int layer = object.Layer();
    return layer >= 0 && layer < 32 && (camera.CullingMask() & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

const Texture* FrameRenderer::BuildLights(RenderSystem& system, const Camera& camera,
                                          const Matrix4& viewProjection) {
    Color ambient = Color::Black();
    bool any = false;
    _scratch.Clear();
    const Rect view = VisibleRect(camera);
    for (const Ref<Light>& ref : system.Lists().lights.Members()) {
        const Light* light = ref.TryGet();
        if (!light || !light->IsActiveAndEnabled() || !Sees(camera, light->Object())) continue;
        if (!any && !Effect(_light)) return nullptr;
        any = true;
        const Color color = light->GetColor() * (light->Intensity() * LIGHT_SCALE);
        if (light->Kind() == LightKind::Global) {
            ambient = ambient + color;
            continue;
        }
        const float radius = light->Radius();
        const Vector2 at = light->DrawnPosition();
        if (!(radius > 0.f) || at.x + radius < view.XMin() || at.x - radius > view.XMax() ||
            at.y + radius < view.YMin() || at.y - radius > view.YMax())
            continue;
        // The inner radius rides in the alpha, as a fraction of the radius.
        Color32 packed = Color32::From(color);
        packed.a = Color32::From({0.f, 0.f, 0.f, light->InnerRadius() / radius}).a;
        static const LightPolygon POLYGON;
        std::array<Vertex, LIGHT_SIDES> vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {at + POLYGON.corners[i] * radius, POLYGON.corners[i], packed};
        _scratch.AddMesh({}, {_light.material.get(), nullptr, {}, {}}, vertices, POLYGON.indices);
    }
    if (!any) return nullptr;
    const Vector2Int size = glm::max(_outputSize / 2, Vector2Int{1});
    const std::shared_ptr<Texture> buffer = TemporaryTarget(size, TextureFormat::RGBA8, FilterMode::Bilinear);
    _device.BindTarget(buffer.get());
    ambient.a = 1.f;
    _device.Clear(ambient);
    _scratch.Sort();
    PassSettings settings;
    settings.viewProjection = viewProjection;
    _device.Draw(_scratch, settings);
    return buffer.get();
}

const Texture* FrameRenderer::BuildMasks(RenderSystem& system, std::size_t index, const Camera& camera,
                                         const Matrix4& viewProjection) {
    _scratch.Clear();
    for (const Ref<SpriteMask>& ref : system.Lists().masks.Members()) {
        const SpriteMask* mask = ref.TryGet();
        if (mask && mask->IsActiveAndEnabled() && Sees(camera, mask->Object())) mask->Submit(_scratch);
    }
    if (_scratch.Empty() || !Effect(_mask)) return nullptr;
    _scratch.Sort();

    // What the coverage is drawn from; every mask is drawn with the one mask material.
    FrameFingerprint print;
    print.Add(viewProjection);
    print.Add(_outputSize);
    const std::span<const Vertex> vertices = _scratch.Vertices();
    const std::span<const std::uint16_t> indices = _scratch.MeshIndices();
    for (const std::uint32_t at : _scratch.Order()) {
        const DrawList::Item& item = _scratch.ItemAt(at);
        print.Add(item.state.texture);
        print.Add((static_cast<std::uint64_t>(item.state.mask) << 40) |
                  (static_cast<std::uint64_t>(item.state.clip.IsSet()) << 32) | item.vertexCount);
        print.Add(Vector2Int{item.state.clip.x, item.state.clip.y});
        print.Add(Vector2Int{item.state.clip.width, item.state.clip.height});
        print.AddBytes(std::as_bytes(vertices.subspan(item.firstVertex, item.vertexCount)));
        if (item.indexCount != 0)
            print.AddBytes(std::as_bytes(indices.subspan(item.firstIndex, item.indexCount)));
    }
    if (_coverages.size() <= index) _coverages.resize(index + 1);
    KeptCoverage& kept = _coverages[index];
    if (!kept.texture || kept.texture->Size() != _outputSize) {
        kept.texture = Texture::RenderTarget(_outputSize, TextureFormat::R8, FilterMode::Point);
        kept.drawn = false;
    }
    // A fingerprint goes through it all each time, so that it does not hang on what was kept.
    const bool drawing = !_device.Fingerprinting();
    if (drawing && kept.drawn && kept.digest == print.Value()) return kept.texture.get();

    _device.BindTarget(kept.texture.get());
    _device.Clear(Color::Clear());
    PassSettings settings;
    settings.viewProjection = viewProjection;
    settings.overrideMaterial = _mask.material.get();
    _device.Draw(_scratch, settings);
    if (drawing) {
        kept.digest = print.Value();
        kept.drawn = true;
    }
    return kept.texture.get();
}

void FrameRenderer::DrawBloom(const Bloom& bloom, const Texture& scene) {
    static const int SOURCE = ShaderIds::Property("_Source");
    static const int BLOOM = ShaderIds::Property("_Bloom");
    static const int TEXEL = ShaderIds::Property("_SourceTexel");
    static const int PARAMETERS = ShaderIds::Property("_BloomParameters");
    static const int TINT = ShaderIds::Property("_BloomTint");
    // Present and compiled: checked when the material was made.
    Material& material = *_bloom.material;
    const Shader& shader = *material.GetShader();
    const int prefilter = shader.FindPass("Prefilter"), down = shader.FindPass("Downsample");
    const int up = shader.FindPass("Upsample"), composite = shader.FindPass("Composite");

    material.SetKeyword("HIGH_QUALITY", bloom.HighQualityFiltering());
    material.SetVector(PARAMETERS, {bloom.Threshold(), bloom.Scatter(), bloom.Intensity(), 0.f});
    material.SetColor(TINT, bloom.Tint());
    std::shared_ptr<Texture> levels[BLOOM_LEVELS];
    int count = 0;
    for (Vector2Int size = _outputSize / 2; count < BLOOM_LEVELS && size.x >= 4 && size.y >= 4; size /= 2)
        levels[count++] = TemporaryTarget(size, TextureFormat::RGBA8, FilterMode::Bilinear);
    if (count == 0) return;
    const PassSettings settings;
    auto pass = [&](const Texture* target, const Texture& source, int index) {
        _device.BindTarget(target);
        material.SetVector(TEXEL, {1.f / static_cast<float>(source.Size().x),
                                   1.f / static_cast<float>(source.Size().y), 0.f, 0.f});
        _device.DrawFullScreen(material, index, settings);
    };
    // Holds the source alive for the material; the texture itself is the pool's.
    auto share = [](const Texture& texture) {
        return std::const_pointer_cast<Texture>(texture.shared_from_this());
    };

    material.SetTexture(SOURCE, share(scene));
    pass(levels[0].get(), scene, prefilter);
    for (int i = 1; i < count; ++i) {
        material.SetTexture(SOURCE, levels[i - 1]);
        pass(levels[i].get(), *levels[i - 1], down);
    }
    // Upwards, each level mixes in the blurrier one below it.
    std::shared_ptr<Texture> blurred = levels[count - 1];
    for (int i = count - 2; i >= 0; --i) {
        std::shared_ptr<Texture> mixed =
            TemporaryTarget(levels[i]->Size(), TextureFormat::RGBA8, FilterMode::Bilinear);
        material.SetTexture(SOURCE, blurred);
        material.SetTexture(BLOOM, levels[i]);
        pass(mixed.get(), *blurred, up);
        blurred = mixed;
    }
    material.SetTexture(SOURCE, share(scene));
    material.SetTexture(BLOOM, blurred);
    pass(nullptr, *blurred, composite);
    // Lets the pool's targets go back to it whole.
    material.SetTexture(SOURCE, nullptr);
    material.SetTexture(BLOOM, nullptr);
}

} // namespace engine::detail
