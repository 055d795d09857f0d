/*
 * Draws a frame in two stages: it gathers the active cameras and overlay drawers into sorted
 * lists, then sends these to the device, cameras first and the overlay over them. RenderFrame goes
 * through the drawing once just for digests, compares them with the last frame's, and then draws
 * nothing, one box or the whole picture. The drawing methods can therefore run twice over the same
 * lists, which must not change in between. Those lists hold plain pointers into the scene, so a
 * guard calls Forget on every way out.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include <engine/core/log.h>
#include <engine/platform/display.h>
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
    // This is the full turn about z for a rotation in the plane; the box around the turned view
    // follows from it. A 16 by 9 view turned by 90 degrees gives 9 by 16.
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
    // Edges that just touch count as overlapping, so a flat or zero-sized bound on the border is
    // still drawn.
    return hi.x >= rect.XMin() && lo.x <= rect.XMax() && hi.y >= rect.YMin() && lo.y <= rect.YMax();
}

bool Sees(const Camera& camera, const SceneObject& object) {
    const int layer = object.Layer();
    // The range is checked before the shift, since shifting a 32-bit value by 32 or more, or by a
    // negative layer, is undefined.
    return layer >= 0 && layer < 32 && (camera.CullingMask() & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

bool Sees(const Camera& camera, const Renderer& renderer) {
    return renderer.IsActiveAndEnabled() && Sees(camera, renderer.Object()) &&
           Overlaps(VisibleRect(camera), renderer.WorldBounds());
}

void CollectVisible(const Camera& camera, std::span<const Ref<Renderer>> renderers,
                    std::vector<const Renderer*>& visible) {
    // Two passes: the renderers lie scattered in memory, and a first loop that only finds them
    // lets their reads overlap, where one that also worked out bounds would wait on each in turn.
    const std::size_t first = visible.size();
    for (const Ref<Renderer>& ref : renderers) {
        const Renderer* renderer = ref.TryGet();
        if (renderer && renderer->IsActiveAndEnabled()) visible.push_back(renderer);
    }
    const Rect view = VisibleRect(camera);
    // Starts at the first entry added here, so what the caller already had in the vector stays.
    // remove_if keeps the order of those that remain.
    const auto seen = std::remove_if(
        visible.begin() + static_cast<std::ptrdiff_t>(first), visible.end(), [&](const Renderer* renderer) {
            return !Sees(camera, renderer->Object()) || !Overlaps(view, renderer->WorldBounds());
        });
    visible.erase(seen, visible.end());
}

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() = default;

namespace {

/// The frame's lists point into the scene: they go when the frame ends, however it ends.
struct ForgetScene {
    FrameRenderer& frame;
    ~ForgetScene() { frame.Forget(); }
};

} // namespace

std::span<const Renderer* const> FrameRenderer::Visible() const noexcept {
    // A camera is current only while DrawCameras is at work, so features after the overlay get an
    // empty span.
    if (!_current) return {};
    return _current->visible;
}

void FrameRenderer::Forget() noexcept {
    // Passes are emptied rather than erased, so their vectors keep their room for the next frame.
    for (std::size_t i = 0; i < _passCount; ++i) {
        _passes[i].visible.clear();
        _passes[i].world.Clear();
        _passes[i].camera = nullptr;
        _passes[i].bloom = nullptr;
    }
    _passCount = 0;
    _current = nullptr;
    _overlays.clear();
    // RenderFrame lends the device pointers to its own locals and to the kept pictures. If drawing
    // throws, this is where they are taken back.
    _device.SetFingerprint(nullptr);
    _device.SetPaintedAreas(nullptr);
    _device.SetSurface(nullptr);
    _device.LimitSurface({});
}

void FrameRenderer::DrawFrame(RenderSystem& system, Vector2Int outputSize) {
    ForgetScene forget{*this};
    ++_frame;
    _outputSize = outputSize;
    Gather(system);
    _device.UploadFinishedReads();
    _device.BeginFrame(outputSize);
    DrawCameras(system);
    DrawOverlay(system);
    ReleaseTargets();
    // Drawn outside RenderFrame, perhaps over a picture not yet presented: the next one draws whole.
    _shown.valid = false;
}

PixelBox FrameRenderer::RenderFrame(RenderSystem& system, Vector2Int outputSize, bool whole) {
    ForgetScene forget{*this};
    ++_frame;
    _outputSize = outputSize;
    Gather(system);
    _device.UploadFinishedReads();

    // Gone through once without drawing, for the digests of what it would draw.
    FrameFingerprint cameras, sequence;
    // The areas of the last frame are in _shownAreas, so this vector is free to be filled anew.
    _areas.clear();
    _device.SetFingerprint(&cameras);
    _device.BeginFrame(outputSize);
    DrawCameras(system);
    _device.SetFingerprint(&sequence);
    _device.SetPaintedAreas(&_areas);
    DrawOverlay(system);
    _device.SetFingerprint(nullptr);
    _device.SetPaintedAreas(nullptr);
    // Hands back the targets taken while fingerprinting, so that the real drawing below can take
    // the same ones instead of making more.
    ReleaseTargets(false);
    FrameFingerprint overlay;
    overlay.Add(sequence.Value());
    overlay.Add(Digest(_areas));

    const PixelBox screen{0, 0, outputSize.x, outputSize.y};
    const Display* display = Display::TryCurrent();
    const std::uint64_t presents = display ? display->Presents() : 0;
    const Shown now{cameras.Value(), overlay.Value(), sequence.Value(), outputSize, presents, true, false};
    // Equal size and camera digests mean the cameras' part of the picture is unchanged, so at most
    // the overlay has to be drawn again.
    const bool still = _shown.valid && now.size == _shown.size && now.cameras == _shown.cameras;
    PixelBox drawn = screen;
    if (!whole && still && now.overlay == _shown.overlay) {
        drawn = {};
    } else if (!whole && still && _shown.kept && now.sequence == _shown.sequence) {
        // Only the painted areas differ here, since the sequence digest is equal. Changes wholly
        // off the screen leave an empty box, and then nothing is drawn.
        drawn = ChangedArea(_shownAreas, _areas).Intersect(screen);
        // The display still holds the last picture unless it was presented whole since.
        const bool displayHeld = presents == _shown.presents;
        if (!drawn.Empty()) {
            _device.BeginFrame(outputSize);
            RedrawArea(system, drawn, displayHeld ? drawn : screen);
        }
    } else if (still) {
        // Reached when the cameras' part is unchanged but a box will not do: no pictures are kept
        // yet, the sequence differs, or the caller wants the whole.
        _device.BeginFrame(outputSize);
        DrawKept(system);
    } else {
        // Moving: drawn straight onto the display, with no copies to pay for.
        _keptCameras.reset();
        _keptFrame.reset();
        _device.BeginFrame(outputSize);
        DrawCameras(system);
        DrawOverlay(system);
    }
    // A still frame that draws nothing makes no kept pictures, so it only passes on the earlier
    // flag. After a moving frame, an identical one stays unkept; the next overlay change goes
    // through DrawKept, and the one after that can redraw just a box.
    const bool kept = still && (_shown.kept || !drawn.Empty());
    // Nothing drawn leaves the display as it stood when last drawn.
    const std::uint64_t drawnAt = drawn.Empty() ? _shown.presents : presents;
    _shown = now;
    _shown.kept = kept;
    _shown.presents = drawnAt;
    // Swapping keeps the room of both vectors, so neither has to grow again each frame.
    std::swap(_shownAreas, _areas);
    ReleaseTargets();
    return drawn;
}

void FrameRenderer::DrawKept(RenderSystem& system) {
    for (std::shared_ptr<Texture>* kept : {&_keptCameras, &_keptFrame}) {
        if (!*kept || (*kept)->Size() != _outputSize)
            *kept = Texture::RenderTarget(_outputSize, TextureFormat::RGBA8, FilterMode::Point);
    }
    const PixelBox screen{0, 0, _outputSize.x, _outputSize.y};
    _device.SetSurface(_keptCameras.get());
    DrawCameras(system);
    // Copied before the overlay is drawn, so _keptCameras holds the cameras' picture alone.
    // RedrawArea needs it that way to wipe old overlay pixels.
    _device.Copy(*_keptCameras, _keptFrame.get(), screen);
    _device.SetSurface(_keptFrame.get());
    DrawOverlay(system);
    _device.SetSurface(nullptr);
    _device.Copy(*_keptFrame, nullptr, screen);
}

void FrameRenderer::RedrawArea(RenderSystem& system, PixelBox box, PixelBox shown) {
    // The cameras' picture under the changes, then all that lies over it, inside the box alone.
    _device.Copy(*_keptCameras, _keptFrame.get(), box);
    _device.SetSurface(_keptFrame.get());
    // Outside the box the kept frame already has its overlay; drawing it there again would blend
    // translucent parts twice.
    _device.LimitSurface(box);
    DrawOverlay(system);
    _device.LimitSurface({});
    _device.SetSurface(nullptr);
    // The box to show can be larger than the one redrawn, since the kept frame is whole outside
    // the box too.
    _device.Copy(*_keptFrame, nullptr, shown);
}

void FrameRenderer::Gather(RenderSystem& system) {
    RenderLists& lists = system.Lists();
    lists.cameras.Compact();
    lists.renderers.Compact();
    lists.lights.Compact();
    lists.masks.Compact();

    _passCount = 0;
    for (const Ref<Camera>& ref : lists.cameras.Members()) {
        const Camera* camera = ref.TryGet();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // The passes may move in memory here, so pointers to them are taken only later, when the
        // cameras are drawn.
        if (_passCount == _passes.size()) _passes.emplace_back();
        // By depth, keeping the order of enabling among equals (few cameras: insertion).
        std::size_t at = _passCount++;
        // With depths 0 and 1 in place, another 0 passes the 1 and stops behind the first 0,
        // because the comparison is strict. Whole passes are swapped, and their old contents are
        // replaced in GatherCamera.
        while (at > 0 && _passes[at - 1].camera->Depth() > camera->Depth()) {
            std::swap(_passes[at], _passes[at - 1]);
            --at;
        }
        _passes[at].camera = camera;
    }
    for (std::size_t i = 0; i < _passCount; ++i)
        GatherCamera(system, _passes[i]);
    GatherOverlay(system);
}

void FrameRenderer::GatherCamera(RenderSystem& system, CameraPass& pass) {
    const Camera& camera = *pass.camera;
    pass.viewProjection = camera.ViewProjection();
    // CollectVisible appends, so the renderers of an earlier frame have to go first.
    pass.visible.clear();
    CollectVisible(camera, system.Lists().renderers.Members(), pass.visible);
    pass.bloom = camera.Object().GetComponent<Bloom>();
    // Effect is asked last, so the bloom shader is not looked up until an active bloom needs it.
    // If it fails, the camera is drawn as if it had no bloom.
    if (pass.bloom && (!pass.bloom->IsActive() || !Effect(_bloom))) pass.bloom = nullptr;
    pass.world.Clear();
    for (const Renderer* renderer : pass.visible)
        renderer->Submit(pass.world);
    pass.world.Sort();
}

void FrameRenderer::GatherOverlay(RenderSystem& system) {
    auto& overlays = system.Lists().overlays;
    // Dead drawers go before the loop below, which uses the pointer from TryGet without checking
    // it.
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
    // Grows but never shrinks, so lists left over from more drawers keep their room. List i
    // belongs to drawer i of _overlays.
    if (_overlayLists.size() < _overlays.size()) _overlayLists.resize(_overlays.size());
    for (std::size_t i = 0; i < _overlays.size(); ++i) {
        engine::DrawList& list = _overlayLists[i];
        list.Clear();
        try {
            _overlays[i]->DrawOverlay(list, _outputSize);
        } catch (...) {
            Log::Exception(std::current_exception(), "overlay drawer");
            // Drops what the drawer had added before it threw; the other drawers are still
            // gathered.
            list.Clear();
            continue;
        }
        list.Sort();
    }
}

void FrameRenderer::DrawCameras(RenderSystem& system) {
    // With no camera nothing else would cover the last picture, so the target is cleared here.
    if (_passCount == 0) {
        _device.BindTarget(nullptr);
        _device.Clear(Color::Black());
    }
    // Frees the mask coverage of cameras that are gone; the others are kept by their place in the
    // depth order.
    if (_coverages.size() > _passCount) _coverages.resize(_passCount);
    for (std::size_t i = 0; i < _passCount; ++i)
        DrawCamera(system, _passes[i]);
    _current = nullptr;
}

Material* FrameRenderer::Effect(EffectMaterial& effect) {
    // Success and failure are both remembered, so the shader is looked up once and a failure is
    // logged once, not every frame.
    if (effect.material || effect.failed) return effect.material.get();
    try {
        std::shared_ptr<const Shader> shader = Shader::Find(effect.shader);
        for (const char* pass : effect.passes) {
            if (pass && shader->FindPass(pass) < 0)
                throw ShaderError(shader->File() + ": the pass '" + pass + "' is missing");
        }
        _device.Prepare(*shader, 0);
        if (effect.variant != 0) _device.Prepare(*shader, effect.variant);
        // Made last, so an effect with a missing pass or a variant that fails to prepare never
        // leaves a material behind.
        effect.material = Material::Create(std::move(shader), effect.blend);
    } catch (const Error& error) {
        effect.failed = true;
        Log::Error(std::string("The ") + effect.shader + " effect is switched off: " + error.what());
    }
    return effect.material.get();
}

void FrameRenderer::DrawCamera(RenderSystem& system, const CameraPass& pass) {
    _current = &pass;
    const Camera& camera = *pass.camera;
    const Matrix4& viewProjection = pass.viewProjection;
    const Bloom* bloom = pass.bloom;
    // Lights come before masks because both build their items in _scratch, and each clears it on
    // entry.
    const Texture* light = BuildLights(system, camera, viewProjection);
    // The coverage is drawn only for a picture that has something a mask cuts.
    const auto index = static_cast<std::size_t>(&pass - _passes.data());
    const Texture* mask = nullptr;
    if (pass.world.UsesMasks())
        mask = BuildMasks(system, index, camera, viewProjection);
    else if (index < _coverages.size())
        _coverages[index] = {};

    std::shared_ptr<Texture> scene;
    // Bloom reads the finished scene as a texture, so the camera draws into a temporary target,
    // and DrawBloom puts the result onto the picture.
    if (bloom) scene = TemporaryTarget(_outputSize, TextureFormat::RGBA8, FilterMode::Bilinear);
    _cameraTarget = scene.get();
    _device.BindTarget(_cameraTarget);
    // A camera with bloom redraws its whole picture, so its target always starts clear.
    if (camera.ClearsBackground() || bloom) _device.Clear(camera.BackgroundColor());

    static const KeywordSet LIGHTS = ShaderIds::KeywordBit("LIGHTS");
    _worldSettings = {};
    _worldSettings.viewProjection = viewProjection;
    // Without a light buffer the keyword stays off, so a scene with no visible light takes the
    // variant without LIGHTS.
    _worldSettings.keywords = light ? LIGHTS : 0;
    _worldSettings.lightTexture = light;
    _worldSettings.maskTexture = mask;
    _device.Draw(pass.world, _worldSettings);

    if (bloom) DrawBloom(*bloom, *scene);
    _cameraTarget = nullptr;
    _device.BindTarget(nullptr);
    RunFeatures(system, FeatureSlot::AfterPostProcess, &camera);
}

void FrameRenderer::DrawOverlay(RenderSystem& system) {
    _device.BindTarget(nullptr);
    const Vector2 size{_outputSize};
    PassSettings settings;
    // One unit is one pixel from the bottom left: at 1920 by 1080, (0, 0) maps to (-1, -1) and
    // (960, 540) to the centre.
    settings.viewProjection = glm::ortho(0.f, size.x, 0.f, size.y, -1.f, 1.f);
    for (std::size_t i = 0; i < _overlays.size(); ++i)
        _device.Draw(_overlayLists[i], settings);
    RunFeatures(system, FeatureSlot::AfterOverlay, nullptr);
}

void FrameRenderer::RunFeatures(RenderSystem& system, FeatureSlot slot, const Camera* camera) {
    auto run = [&](RenderFeature& feature) {
        if (feature.Slot() != slot || !feature.IsActive()) return;
        // Bound anew for each feature, since the one before may have left another target bound.
        _device.BindTarget(nullptr);
        RenderContext context(*this, camera);
        try {
            // Runs while fingerprinting as well as while drawing, so it can be called twice a
            // frame and has to make the same calls both times.
            feature.Render(context);
        } catch (...) {
            Log::Exception(std::current_exception(), "render feature " + feature.Name());
        }
    };
    // The fade covers everything, whenever the other features of its slot were added.
    RenderFeature& fade = system.Fade();
    for (const auto& feature : system.Features()) {
        // Compared by address, which skips the fade if it is also in the list, so that it runs
        // once and last.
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
        // Stays taken until ReleaseTargets, so two requests of the same size in one frame give two
        // textures. A reused one still has its old pixels, which the caller has to clear or cover.
        pooled.inUse = true;
        pooled.lastFrame = _frame;
        return pooled.texture;
    }
    _targets.push_back({Texture::RenderTarget(size, format, filter), _frame, true});
    return _targets.back().texture;
}

void FrameRenderer::ReleaseTargets(bool ended) {
    if (ended) {
        std::erase_if(_targets, [this](const PooledTarget& pooled) {
            // A target last used in frame 10 is kept through frame 130 and freed in frame 131.
            // Adding on the left avoids an unsigned wrap in the first frames.
            return pooled.lastFrame + TARGET_KEEP_FRAMES < _frame;
        });
    }
    for (PooledTarget& pooled : _targets)
        pooled.inUse = false;
}

void FrameRenderer::DrawVisible(const RendererFilter& filter, const Matrix4& viewProjection) {
    _scratch.Clear();
    for (const Renderer* renderer : Visible()) {
        // One shared bit is enough to be drawn; a filter mask of 0 draws nothing.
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

// Inside the class the plain name DrawList means this method, so the type is written
// engine::DrawList. The caller's list is sorted in place.
void FrameRenderer::DrawList(engine::DrawList& list, const Matrix4& viewProjection) {
    list.Sort();
    PassSettings settings;
    settings.viewProjection = viewProjection;
    _device.Draw(list, settings);
}

} // namespace engine::detail
