/*
 * Draws the world's picture in the Render phase and answers calls that draw, read back or query
 * outside it. Work for the GPU goes through Renderer(), which makes the frame renderer on first
 * need and gives nullptr when there is none, so callers test the pointer and fall back to doing
 * nothing or returning false. RunPhase records what the last frame changed, for the code that
 * presents it. Cameras and overlay drawers are held as references that may have gone stale, while
 * features are owned here.
 */
#include <filesystem>

#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <engine/platform/display.h>
#include <engine/render/camera.h>
#include <engine/render/frame_renderer.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/render/shader.h>

namespace engine {

std::array<std::uint8_t, 4> Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y)
        throw ArgumentOutOfRangeError("The pixel lies outside the picture.");
    // Rows are stored top first but y counts from the bottom, so y is flipped: in a 4x3 picture,
    // pixel (1, 0) lies in row 2 and starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t row = static_cast<std::size_t>(size.y - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

RenderSystem& RenderSystem::Current() {
    return World::Current().System<RenderSystem>();
}

RenderSystem* RenderSystem::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<RenderSystem>() : nullptr;
}

// The fade is added first, so it runs before any later feature of its slot. The raw pointer stays
// good as the vector grows, since each feature has its own allocation.
RenderSystem::RenderSystem() {
    _fade = &AddFeature<ScreenFade>();
}

// Defined here because destroying the unique_ptr needs the complete FrameRenderer, which the
// header only declares.
RenderSystem::~RenderSystem() = default;

void RenderSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    // Cleared before the early returns, so a skipped frame never reports the previous frame's
    // result.
    _drewLastFrame = false;
    if (!_drawingEnabled) return;
    detail::FrameRenderer* renderer = Renderer();
    if (!renderer) return;
    const Vector2Int size = ScreenSize();
    const detail::PixelBox drawn = renderer->RenderFrame(*this, size, _redrawAsked);
    // Cleared only once a frame has taken the request; one made while drawing is off waits for the
    // next frame that renders.
    _redrawAsked = false;
    _drewLastFrame = !drawn.Empty();
    if (!_drewLastFrame) return;
    ++_picturesDrawn;
    // Corners become a position and size: (10, 20) to (110, 70) gives {10, 20, 100, 50}. A frame
    // that draws nothing returns above and keeps the older area.
    _drawnArea = {drawn.x0, drawn.y0, drawn.x1 - drawn.x0, drawn.y1 - drawn.y0};
    _drewWhole = drawn == detail::PixelBox{0, 0, size.x, size.y};
}

void RenderSystem::OnWorldEnding() {
    // The GPU's part goes while the display's context still stands (it outlives the world).
    _renderer.reset();
    _lists = {};
}

// Tells only whether a display is open; Renderer() can still give nullptr if making the renderer
// failed.
bool RenderSystem::CanDraw() const noexcept {
    return Display::TryCurrent() != nullptr;
}

detail::FrameRenderer* RenderSystem::Renderer() {
    if (!CanDraw()) return nullptr;
    // A failure is remembered, so later calls neither try again nor repeat the log line.
    if (!_renderer && !_rendererFailed) {
        try {
            _renderer = std::make_unique<detail::FrameRenderer>();
        } catch (const Error& error) {
            // Without a device nothing can be drawn; said once.
            _rendererFailed = true;
            Log::Error(std::string("Nothing can be drawn: ") + error.what());
        }
        if (_renderer) PrepareContentShaders(*_renderer);
    }
    return _renderer.get();
}

void RenderSystem::PrepareContentShaders(detail::FrameRenderer& renderer) {
    // A broken shader is reported now, with its file and reason, rather than when first drawn.
    // Shaders in subfolders are named by their path from the folder ("Hidden/Blur"); the pieces
    // they include are compiled with them.
    const std::filesystem::path folder = Paths::ContentFolder() / "shaders";
    // The trailing slash keeps a folder whose name merely begins the same from being skipped.
    const std::string pieces = std::string(Shader::PIECES_FOLDER) + "/";
    std::error_code failure;
    // With the error code passed, a folder that cannot be opened gives an end iterator, and the
    // loop runs zero times.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failure)) {
        if (entry.path().extension() != ".glsl") continue;
        const std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        if (name.starts_with(pieces)) continue;
        try {
            // Keywords 0 compiles just the plain variant. The try sits inside the loop so that one
            // failing shader does not stop the rest.
            renderer.Device().Prepare(*Shader::Find(name), 0);
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
}

bool RenderSystem::DrawNow() {
    detail::FrameRenderer* renderer = Renderer();
    if (!renderer) return false;
    // Bypasses RunPhase, so the picture is counted but DrewLastFrame and DrawnArea still describe
    // the last Render phase.
    renderer->DrawFrame(*this, ScreenSize());
    ++_picturesDrawn;
    return true;
}

bool RenderSystem::ReadPicture(Picture& picture) {
    detail::FrameRenderer* renderer = Renderer();
    if (!renderer) {
        picture = {};
        return false;
    }
    const Vector2Int size = ScreenSize();
    picture.size = size;
    picture.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    renderer->Device().BindTarget(nullptr);
    renderer->Device().ReadPixels({0, 0, size.x, size.y}, picture.rgba);
    // Rows come bottom first; pictures are stored top first.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    // Swaps rows inward from both ends: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (std::size_t top = 0, bottom = static_cast<std::size_t>(size.y) - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    return true;
}

Vector2Int RenderSystem::ScreenSize() const {
    if (const Display* display = Display::TryCurrent()) return display->DrawableSize();
    return _screenSize;
}

void RenderSystem::SetScreenSize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentOutOfRangeError("A screen needs a positive size.");
    _screenSize = size;
}

RenderFeature* RenderSystem::FindFeature(std::string_view name) const {
    for (const auto& feature : _features) {
        if (feature->Name() == name) return feature.get();
    }
    return nullptr;
}

void RenderSystem::AddOverlay(OverlayDrawer& drawer) {
    const Ref<OverlayDrawer> ref(drawer);
    if (ref.IsUnset()) throw ArgumentError("An overlay drawer must be a component.");
    // Adding a drawer twice keeps its first place in the list.
    if (std::find(_lists.overlays.begin(), _lists.overlays.end(), ref) == _lists.overlays.end())
        _lists.overlays.push_back(ref);
}

void RenderSystem::RemoveOverlay(OverlayDrawer& drawer) {
    const Ref<OverlayDrawer> ref(drawer);
    std::erase(_lists.overlays, ref);
}

void RenderSystem::PrepareShader(const Shader& shader, KeywordSet keywords) {
    if (detail::FrameRenderer* renderer = Renderer()) renderer->Device().Prepare(shader, keywords);
}

// Like the other calls that use Renderer(), the first one may create the renderer and compile the
// content shaders.
bool RenderSystem::SupportsRenderFormat(TextureFormat format) {
    detail::FrameRenderer* renderer = Renderer();
    return renderer && renderer->Device().SupportsRenderFormat(format);
}

Camera* RenderSystem::MainCamera() {
    Camera* main = nullptr;
    for (const Ref<Camera>& ref : _lists.cameras.Members()) {
        Camera* camera = ref.TryGet();
        // The strict comparison lets the earlier listed camera win a tie: depths 0, -1, -1 give
        // the second.
        if (camera && camera->IsActiveAndEnabled() && (!main || camera->Depth() < main->Depth()))
            main = camera;
    }
    return main;
}

} // namespace engine
