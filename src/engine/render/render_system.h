// RenderSystem: the world system that draws each frame, in FramePhase::Render.
// Every world has one; without an open display it keeps its lists and draws
// nothing. The frame, for each camera in order of depth:
//   lights      the enabled lights gathered into a light buffer that lit
//               materials (the LIGHTS keyword) multiply by as they draw;
//   world       sprite masks, then every renderer the camera sees, sorted
//               and batched (DrawList);
//   bloom       when the camera's object has an active Bloom;
//   outline     the features of the AfterPostProcess slot;
// then, once: the overlay interface (OverlayDrawer), then the features of the
// AfterOverlay slot, of which the full-screen fade ("ScreenFade") is one.
//
// A frame draws onto the display only what can differ from the picture drawn
// last: nothing when all it would draw is as before, only the rectangle of the
// changes when the cameras' part stands still under a changing overlay, whole
// otherwise (see FrameRenderer::RenderFrame). DrewLastFrame tells whether
// there is a new picture to present; RequestRedraw (a window uncovered,
// resized or refocused, a new screen mode) has the next frame drawn whole.
//
// For the playtest tool and tests: SetDrawingEnabled(false) skips all GPU work
// in frames; DrawNow draws the scene as it stands; ReadPicture reads the last
// picture back (before the display presents it).
//
// The display must be opened before the world and closed after it: the GPU
// resources are made with its context and freed when the world ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <engine/core/enabled_list.h>
#include <engine/core/math_types.h>
#include <engine/render/overlay_drawer.h>
#include <engine/render/render_feature.h>
#include <engine/render/shader.h>
#include <engine/render/shader_ids.h>
#include <engine/render/texture.h>
#include <engine/scene/world.h>

namespace engine {

class Camera;
class Renderer;
class Light;
class SpriteMask;
class ScreenFade;

namespace detail {
class FrameRenderer;

struct RenderLists {
    EnabledList<Camera> cameras;
    EnabledList<Renderer> renderers;
    EnabledList<Light> lights;
    EnabledList<SpriteMask> masks;
    std::vector<Ref<OverlayDrawer>> overlays;
};
} // namespace detail

/// A rectangle of pixels.
struct RectInt {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};

/// A picture read back: RGBA bytes, rows from the top.
struct Picture {
    Vector2Int size{0};
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y), origin bottom left like the screen: r, g, b, a.
    std::array<std::uint8_t, 4> At(int x, int y) const;
};

class RenderSystem final : public WorldSystem {
public:
    /// The current world's render system; raises InvalidOperationError when no world runs.
    static RenderSystem& Current();
    static RenderSystem* TryCurrent() noexcept;

    RenderSystem();
    ~RenderSystem() override;

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

    // Drawing and reading back.
    /// Off: frames do no GPU work at all. On by default.
    void SetDrawingEnabled(bool enabled) noexcept { _drawingEnabled = enabled; }
    bool IsDrawingEnabled() const noexcept { return _drawingEnabled; }
    /// True while a display is open to draw on.
    bool CanDraw() const noexcept;
    /// Draws the scene as it stands, whether or not drawing is enabled. False without a display.
    bool DrawNow();
    /// Reads the display's current picture. False (and `picture` emptied) without a display.
    bool ReadPicture(Picture& picture);
    /// Pictures drawn since the world began.
    std::uint64_t PicturesDrawn() const noexcept { return _picturesDrawn; }
    /// Whether the last frame drew onto the display (false when nothing it draws had changed).
    bool DrewLastFrame() const noexcept { return _drewLastFrame; }
    /// Whether it drew the whole screen; else only DrawnArea changed.
    bool DrewWholeFrame() const noexcept { return _drewLastFrame && _drewWhole; }
    /// The pixels the last frame that drew changed on the display, origin bottom left.
    RectInt DrawnArea() const noexcept { return _drawnArea; }
    /// The next frame is drawn whole even when nothing it draws has changed.
    void RequestRedraw() noexcept { _redrawAsked = true; }

    /// The display's drawable size in pixels; without a display, the size set below.
    Vector2Int ScreenSize() const;
    /// The size cameras convert with while no display is open (1280x720 until set).
    void SetScreenSize(Vector2Int size);

    // Features.
    template <class F, class... Args>
    F& AddFeature(Args&&... args) {
        auto feature = std::make_unique<F>(std::forward<Args>(args)...);
        F& added = *feature;
        _features.push_back(std::move(feature));
        return added;
    }
    /// The first feature of this name, or nullptr.
    RenderFeature* FindFeature(std::string_view name) const;
    /// The first feature of type F (and of this name, when one is given), or nullptr.
    template <class F>
    F* FindFeature(std::string_view name = {}) const {
        for (const auto& feature : _features) {
            if (auto* typed = dynamic_cast<F*>(feature.get());
                typed && (name.empty() || typed->Name() == name))
                return typed;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<RenderFeature>>& Features() const noexcept { return _features; }
    /// The full-screen fade, a feature named "ScreenFade" that every render system has.
    ScreenFade& Fade() const noexcept { return *_fade; }

    // Overlay.
    void AddOverlay(OverlayDrawer& drawer);
    void RemoveOverlay(OverlayDrawer& drawer);

    /// Compiles every pass of the shader with these keywords now. Raises ShaderError naming the
    /// file and the driver's reason; does nothing without a display.
    void PrepareShader(const Shader& shader, KeywordSet keywords = 0);
    /// Whether render targets of this format can be drawn into (false without a display).
    bool SupportsRenderFormat(TextureFormat format);

    /// The enabled camera drawn first, or nullptr.
    Camera* MainCamera();
    detail::RenderLists& Lists() noexcept { return _lists; }

private:
    detail::FrameRenderer* Renderer();
    /// Compiles every shader of the content's shaders folder, logging each that fails.
    static void PrepareContentShaders(detail::FrameRenderer& renderer);

    detail::RenderLists _lists;
    std::vector<std::unique_ptr<RenderFeature>> _features;
    ScreenFade* _fade = nullptr;
    std::unique_ptr<detail::FrameRenderer> _renderer;
    bool _rendererFailed = false;
    bool _drawingEnabled = true;
    std::uint64_t _picturesDrawn = 0;
    bool _drewLastFrame = false;
    bool _drewWhole = false;
    RectInt _drawnArea;
    bool _redrawAsked = false;
    Vector2Int _screenSize{1280, 720};
};

} // namespace engine
