#include <glm/gtc/matrix_transform.hpp>

#include <engine/core/log.h>
#include <engine/render/bloom.h>
#include <engine/render/frame_renderer.h>
#include <engine/render/light.h>
#include <engine/render/render_system.h>
#include <engine/render/renderer.h>
#include <engine/render/screen_fade.h>
#include <engine/render/sprite_mask.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {

Rect VisibleRect(const Camera& camera) {
    const Rect rect = camera.WorldRect();
    const Quaternion q = camera.Transform().Rotation();
    const float angle = 2.f * std::atan2(q.z, q.w);
    const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    const float halfW = (rect.width * c + rect.height * s) * 0.5f;
    const float halfH = (rect.width * s + rect.height * c) * 0.5f;
    const Vector2 centre = rect.Center();
    return {centre.x - halfW, centre.y - halfH, 2.f * halfW, 2.f * halfH};
}

namespace {

/// Render targets left unused this many frames are freed.
constexpr std::uint64_t TARGET_KEEP_FRAMES = 120;

bool Overlaps(const Rect& rect, const Bounds& bounds) {
    const Vector3 lo = bounds.Min(), hi = bounds.Max();
    return hi.x >= rect.XMin() && lo.x <= rect.XMax() && hi.y >= rect.YMin() && lo.y <= rect.YMax();
}

bool Sees(const Camera& camera, const SceneObject& object) {
    const int layer = object.Layer();
    return layer >= 0 && layer < 32 && (camera.CullingMask() & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

bool Sees(const Camera& camera, const Renderer& renderer) {
    return renderer.IsActiveAndEnabled() && Sees(camera, renderer.Object()) &&
           Overlaps(VisibleRect(camera), renderer.WorldBounds());
}

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::DrawFrame(RenderSystem& system, Vector2Int outputSize) {
    // The frame's lists point into the scene: they go when the frame ends, however it ends.
    struct ForgetScene {
        FrameRenderer& frame;
        ~ForgetScene() {
            frame._visible.clear();
            frame._cameras.clear();
            frame._overlays.clear();
        }
    } forget{*this};
    ++_frame;
    _outputSize = outputSize;
    _device.BeginFrame(outputSize);
    RenderLists& lists = system.Lists();
    lists.cameras.Compact();
    lists.renderers.Compact();
    lists.lights.Compact();
    lists.masks.Compact();

    _cameras.clear();
    for (const Ref<Camera>& ref : lists.cameras.Members()) {
        const Camera* camera = ref.TryGet();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // By depth, keeping the order of enabling among equals (few cameras: insertion).
        auto at = _cameras.end();
        while (at != _cameras.begin() && (*(at - 1))->Depth() > camera->Depth())
            --at;
        _cameras.insert(at, camera);
    }
    if (_cameras.empty()) {
        _device.BindTarget(nullptr);
        _device.Clear(Color::Black());
    }
    for (const Camera* camera : _cameras)
        DrawCamera(system, *camera);

    _device.BindTarget(nullptr);
    DrawOverlay(system);
    RunFeatures(system, FeatureSlot::AfterOverlay, nullptr);
    ReleaseTargets();
}

void FrameRenderer::Gather(RenderSystem& system, const Camera& camera) {
    _visible.clear();
    const Rect view = VisibleRect(camera);
    for (const Ref<Renderer>& ref : system.Lists().renderers.Members()) {
        const Renderer* renderer = ref.TryGet();
        if (!renderer || !renderer->IsActiveAndEnabled() || !Sees(camera, renderer->Object())) continue;
        if (!Overlaps(view, renderer->WorldBounds())) continue;
        _visible.push_back(renderer);
    }
}

Material* FrameRenderer::Effect(EffectMaterial& effect) {
    if (effect.material || effect.failed) return effect.material.get();
    try {
        std::shared_ptr<const Shader> shader = Shader::Find(effect.shader);
        for (const char* pass : effect.passes) {
            if (pass && shader->FindPass(pass) < 0)
                throw ShaderError(shader->File() + ": the pass '" + pass + "' is missing");
        }
        _device.Prepare(*shader, 0);
        if (effect.variant != 0) _device.Prepare(*shader, effect.variant);
        effect.material = Material::Create(std::move(shader), effect.blend);
    } catch (const Error& error) {
        effect.failed = true;
        Log::Error(std::string("The ") + effect.shader + " effect is switched off: " + error.what());
    }
    return effect.material.get();
}

void FrameRenderer::DrawCamera(RenderSystem& system, const Camera& camera) {
    const Matrix4 viewProjection = camera.ViewProjection();
    Gather(system, camera);
    const Bloom* bloom = camera.Object().GetComponent<Bloom>();
    if (bloom && (!bloom->IsActive() || !Effect(_bloom))) bloom = nullptr;
    _world.Clear();
    for (const Renderer* renderer : _visible)
        renderer->Submit(_world);
    const Texture* light = BuildLights(system, camera, viewProjection);
    // The coverage is drawn only for a picture that has something a mask cuts.
    const Texture* mask = _world.UsesMasks() ? BuildMasks(system, camera, viewProjection) : nullptr;

    std::shared_ptr<Texture> scene;
    if (bloom) scene = TemporaryTarget(_outputSize, TextureFormat::RGBA8, FilterMode::Bilinear);
    _cameraTarget = scene.get();
    _device.BindTarget(_cameraTarget);
    // A camera with bloom redraws its whole picture, so its target always starts clear.
    if (camera.ClearsBackground() || bloom) _device.Clear(camera.BackgroundColor());

    _world.Sort();
    static const KeywordSet LIGHTS = ShaderIds::KeywordBit("LIGHTS");
    _worldSettings = {};
    _worldSettings.viewProjection = viewProjection;
    _worldSettings.keywords = light ? LIGHTS : 0;
    _worldSettings.lightTexture = light;
    _worldSettings.maskTexture = mask;
    _device.Draw(_world, _worldSettings);

    if (bloom) DrawBloom(*bloom, *scene);
    _cameraTarget = nullptr;
    _device.BindTarget(nullptr);
    RunFeatures(system, FeatureSlot::AfterPostProcess, &camera);
}

void FrameRenderer::DrawOverlay(RenderSystem& system) {
    auto& overlays = system.Lists().overlays;
    std::erase_if(overlays, [](const Ref<OverlayDrawer>& ref) { return !ref.IsAlive(); });
    _overlays.clear();
    for (const Ref<OverlayDrawer>& ref : overlays) {
        OverlayDrawer* drawer = ref.TryGet();
        // By order, keeping the order of registering among equals (few drawers: insertion).
        auto at = _overlays.end();
        while (at != _overlays.begin() && (*(at - 1))->OverlayOrder() > drawer->OverlayOrder())
            --at;
        _overlays.insert(at, drawer);
    }
    const Vector2 size{_outputSize};
    PassSettings settings;
    settings.viewProjection = glm::ortho(0.f, size.x, 0.f, size.y, -1.f, 1.f);
    for (OverlayDrawer* drawer : _overlays) {
        _scratch.Clear();
        try {
            drawer->DrawOverlay(_scratch, _outputSize);
        } catch (...) {
            Log::Exception(std::current_exception(), "overlay drawer");
            continue;
        }
        _scratch.Sort();
        _device.Draw(_scratch, settings);
    }
}

void FrameRenderer::RunFeatures(RenderSystem& system, FeatureSlot slot, const Camera* camera) {
    auto run = [&](RenderFeature& feature) {
        if (feature.Slot() != slot || !feature.IsActive()) return;
        _device.BindTarget(nullptr);
        RenderContext context(*this, camera);
        try {
            feature.Render(context);
        } catch (...) {
            Log::Exception(std::current_exception(), "render feature " + feature.Name());
        }
    };
    // The fade covers everything, whenever the other features of its slot were added.
    RenderFeature& fade = system.Fade();
    for (const auto& feature : system.Features()) {
        if (feature.get() != &fade) run(*feature);
    }
    run(fade);
    _device.BindTarget(nullptr);
}

std::shared_ptr<Texture> FrameRenderer::TemporaryTarget(Vector2Int size, TextureFormat format,
                                                        FilterMode filter) {
    for (PooledTarget& pooled : _targets) {
        const Texture& texture = *pooled.texture;
        if (pooled.inUse || texture.Size() != size || texture.Format() != format ||
            texture.Filter() != filter)
            continue;
        pooled.inUse = true;
        pooled.lastFrame = _frame;
        return pooled.texture;
    }
    _targets.push_back({Texture::RenderTarget(size, format, filter), _frame, true});
    return _targets.back().texture;
}

void FrameRenderer::ReleaseTargets() {
    std::erase_if(_targets, [this](const PooledTarget& pooled) {
        return pooled.lastFrame + TARGET_KEEP_FRAMES < _frame;
    });
    for (PooledTarget& pooled : _targets)
        pooled.inUse = false;
}

void FrameRenderer::DrawVisible(const RendererFilter& filter, const Matrix4& viewProjection) {
    _scratch.Clear();
    for (const Renderer* renderer : _visible) {
        if ((renderer->RenderingLayerMask() & filter.renderingLayerMask) != 0) renderer->Submit(_scratch);
    }
    _scratch.Sort();
    PassSettings settings;
    settings.viewProjection = viewProjection;
    settings.passTag = filter.passTag;
    settings.overrideMaterial = filter.overrideMaterial;
    settings.overridePass = filter.overridePass;
    _device.Draw(_scratch, settings);
}

void FrameRenderer::DrawList(engine::DrawList& list, const Matrix4& viewProjection) {
    list.Sort();
    PassSettings settings;
    settings.viewProjection = viewProjection;
    _device.Draw(list, settings);
}

} // namespace engine::detail
