// RenderDevice: everything the render module keeps on the GPU (buffers,
// uploaded textures, render targets, compiled programs) and the one place
// that issues draws. Internal to the render module: game code and the other
// engine modules draw through DrawList, materials and RenderContext.
//
// It needs the display's GL context to be current from its construction to
// its destruction.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>
#include <engine/render/frame_fingerprint.h>
#include <engine/render/gpu_program.h>
#include <engine/render/material.h>
#include <engine/render/texture.h>

namespace engine::detail {

/// What one Draw call applies to all of its items.
struct PassSettings {
    glm::mat4 viewProjection{1.f};
    KeywordSet keywords = 0; ///< Added to every material's.
    const Texture* lightTexture = nullptr;
    const Texture* maskTexture = nullptr;
    /// Renderer lists: draw only items whose material has a pass with this tag, with that pass.
    std::string_view passTag;
    /// Or draw every item with this material's pass instead of its own material.
    const Material* overrideMaterial = nullptr;
    int overridePass = 0;
};

struct PixelRect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};

class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// While a fingerprint is given, BeginFrame, BindTarget, SetViewport, Clear, Draw and
    /// DrawFullScreen draw nothing and fold what they would draw into it instead; null draws.
    void SetFingerprint(FrameFingerprint* fingerprint) noexcept { _fingerprint = fingerprint; }
    /// Whether calls are folded into a fingerprint instead of drawn.
    bool Fingerprinting() const noexcept { return _fingerprint != nullptr; }
    /// While fingerprinting, each write onto the surface is kept here on its own instead, with
    /// the pixels it may touch; a write elsewhere counts as one that may touch all of them.
    void SetPaintedAreas(std::vector<PaintedArea>* areas) noexcept { _areas = areas; }

    /// Where drawing into no target goes: the display, or this render target of its size
    /// standing in for it; null is the display again.
    void SetSurface(const Texture* surface) noexcept { _surface = surface; }
    /// Drawing onto the surface (clears and full-screen passes too) stays inside this box, which
    /// is given in the surface's pixels; an empty box lifts the limit.
    void LimitSurface(PixelBox box) noexcept { _limit = box; }
    /// Copies the pixels of `box` from one render target into another, or onto the display (null).
    void Copy(const Texture& from, const Texture* to, PixelBox box);

    /// Starts a frame on a display surface of this size: buffers are reused from the start, and
    /// textures nobody holds any more are freed.
    void BeginFrame(Vector2Int outputSize);

    /// Gives the GPU the pictures whose reads ahead have ended (Texture::ReadAhead), so that
    /// their pixels go before they are first drawn.
    void UploadFinishedReads();

    /// Draws into this render target, or into the display's surface for none; the viewport
    /// becomes the whole target.
    void BindTarget(const Texture* target);
    Vector2Int TargetSize() const noexcept { return _targetSize; }
    void SetViewport(PixelRect viewport);
    void Clear(Color color);

    /// Draws a sorted list.
    void Draw(const DrawList& list, const PassSettings& settings);
    /// One triangle that covers the viewport, with the material's pass (the vertex stage makes
    /// the corners from gl_VertexID).
    void DrawFullScreen(const Material& material, int pass, const PassSettings& settings);

    /// Compiles every pass of the shader with these keywords; raises ShaderError.
    void Prepare(const Shader& shader, KeywordSet keywords);
    bool SupportsRenderFormat(TextureFormat format) const;

    /// The bound target's pixels in `rect`, RGBA rows from the bottom.
    void ReadPixels(PixelRect rect, std::span<std::uint8_t> rgba);

    const Material& DefaultMaterial() const noexcept { return *_defaultMaterial; }

    /// A box in the list's space, for telling which draws may share a batch.
    struct Box {
        Vector2 lo, hi;
    };

private:
    struct ProgramEntry {
        std::unique_ptr<GpuProgram> program;
        std::string failure;
        bool logged = false;
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> owner;
        std::uint32_t name = 0;
        std::uint32_t framebuffer = 0;
        std::uint64_t version = 0;
        bool immutable = false; ///< Its storage was made once for all its levels.
    };
    struct Buffers {
        std::uint32_t vertices = 0, indices = 0, vertexArray = 0;
        std::size_t vertexCapacity = 0, indexCapacity = 0;
    };
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    /// Items that draw alike and may be drawn one after another; linked through _nextInGroup.
    struct Group {
        DrawState state;
        Box box; ///< Around all its items.
        std::uint32_t first = 0, last = 0;
    };

    GpuTexture& Upload(const Texture& texture);
    void BindTexture(int unit, const Texture* texture);
    /// The program's entry, compiled on first use; a failure is kept in it.
    ProgramEntry& Compile(const Shader& shader, int pass, KeywordSet keywords);
    /// The program, or nullptr when it does not compile (logged the first time).
    const GpuProgram* Program(const Shader& shader, int pass, KeywordSet keywords);
    void UseProgram(const GpuProgram& program, const PassSettings& settings);
    void ApplyMaterial(const GpuProgram& program, const Material& material);
    void ApplyBlend(BlendMode blend);
    void ApplyClip(const ClipRect& clip);
    Buffers& NextBuffers(std::size_t vertexBytes, std::size_t indexBytes);
    void BuildBatches(const DrawList& list);
    /// Starts reading the texture's picture on a worker unless the GPU has it as it stands.
    void ReadAhead(const Texture* texture);
    void AddToFingerprint(const DrawList& list, const PassSettings& settings);
    void AddToFingerprint(FrameFingerprint& print, const PassSettings& settings) const;
    /// Keeps one write onto the current target for the painted areas.
    void AddPainted(std::uint64_t digest, PixelBox box);
    /// The item's pixels on the current target (its vertices through the view, widened a little).
    PixelBox PixelsOf(std::span<const Vertex> vertices, const glm::mat4& viewProjection) const noexcept;
    /// The framebuffer of a render target, made on first use.
    std::uint32_t FramebufferOf(const Texture& target);

    std::map<std::uint64_t, GpuTexture> _textures;              ///< By texture serial.
    std::vector<std::shared_ptr<const Texture>> _finishedReads; ///< Kept for its storage.
    /// By shader serial, pass and keywords; failures are kept so that each is said once.
    std::map<std::tuple<std::uint64_t, int, KeywordSet>, ProgramEntry> _programs;
    std::vector<Buffers> _buffers;
    std::size_t _buffersUsed = 0;
    std::uint32_t _emptyVertexArray = 0;
    std::shared_ptr<Texture> _white;
    std::shared_ptr<Texture> _uncovered; ///< The mask coverage while no mask is drawn.
    std::shared_ptr<Material> _defaultMaterial;
    std::vector<Vertex> _vertices; ///< The list's, in drawing order.
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Group> _groups;
    std::vector<std::uint32_t> _nextInGroup; ///< By item: the next item of its group.
    Vector2Int _outputSize{0};
    Vector2Int _targetSize{0};
    std::uint64_t _frames = 0;
    PixelRect _viewport;
    FrameFingerprint* _fingerprint = nullptr;
    std::vector<PaintedArea>* _areas = nullptr;
    const Texture* _surface = nullptr;
    bool _onSurface = true; ///< Whether the bound target is the surface.
    PixelBox _limit;

    // What the GL state holds now, so that unchanged state is not set again.
    const GpuProgram* _program = nullptr;
    const Material* _material = nullptr;
    std::uint64_t _materialVersion = 0;
    int _blend = -1;
    ClipRect _clip;
    std::uint64_t _boundTextures[FIRST_MATERIAL_UNIT] = {};
};

} // namespace engine::detail
