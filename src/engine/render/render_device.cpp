/*
 * Keeps the GPU copies of textures, their framebuffers and the bound target, viewport and clip in
 * step with what is asked for. Upload is the centre: it compares the version stored per texture
 * serial with the texture's own and sends data only when they differ, and both BindTexture and
 * FramebufferOf go through it. BindTarget, SetViewport and Clear have a second path that records
 * into a fingerprint and issues no GL commands. BeginFrame comes first in a frame, since
 * BindTarget takes the display's size from it. Remembered GL state has to be reset wherever a
 * method changes GL directly.
 */
#include <GLES3/gl3.h>

#include <engine/core/log.h>
#include <engine/render/render_device.h>

namespace engine::detail {
namespace {

struct GlFormat {
    GLenum internal, format, type;
};

GlFormat FormatOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::R8:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::RG8:
        return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
    case TextureFormat::RG16F:
        return {GL_RG16F, GL_RG, GL_HALF_FLOAT};
    case TextureFormat::RGBA16F:
        return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case TextureFormat::RGBA8:
        break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Sets filter and wrap on whatever texture is bound to the active unit, so the caller binds first.
// Trilinear changes only the shrinking filter, because GL has no mipmap mode for enlarging.
void SetSampling(const Texture& texture) {
    const bool point = texture.Filter() == FilterMode::Point;
    const GLint min = point
                          ? GL_NEAREST
                          : (texture.Filter() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

RenderDevice::RenderDevice() {
    const std::uint8_t white[] = {255, 255, 255, 255};
    _white = Texture::FromPixels({1, 1}, white, FilterMode::Point);
    const std::uint8_t none[] = {0, 0, 0, 0};
    _uncovered = Texture::FromPixels({1, 1}, none, FilterMode::Point);
    glGenVertexArrays(1, &_emptyVertexArray);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Last: a missing default shader raises, and the destructor does not run for a failed constructor.
    _defaultMaterial = Material::DefaultSprite();
}

RenderDevice::~RenderDevice() {
    for (auto& [serial, texture] : _textures) {
        if (texture.framebuffer) glDeleteFramebuffers(1, &texture.framebuffer);
        glDeleteTextures(1, &texture.name);
    }
    for (Buffers& buffers : _buffers) {
        glDeleteVertexArrays(1, &buffers.vertexArray);
        glDeleteBuffers(1, &buffers.vertices);
        glDeleteBuffers(1, &buffers.indices);
    }
    glDeleteVertexArrays(1, &_emptyVertexArray);
    _programs.clear();
}

void RenderDevice::BeginFrame(Vector2Int outputSize) {
    _outputSize = outputSize;
    // While fingerprinting, only the size counts: the buffer sets stay as they are, and the pass
    // does not advance the frame count that times the sweep below.
    if (_fingerprint) {
        _fingerprint->Add(outputSize);
        return;
    }
    _buffersUsed = 0;
    // The sweep runs on frames 60, 120 and so on; in between, textures whose owner is gone stay on
    // the GPU.
    if (++_frames % 60 != 0) return;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
        glDeleteTextures(1, &it->second.name);
        // GL unbinds a deleted texture, so its serial is forgotten on the tracked units and the
        // next BindTexture binds again.
        for (auto& bound : _boundTextures) {
            if (bound == it->first) bound = 0;
        }
        it = _textures.erase(it);
    }
}

void RenderDevice::UploadFinishedReads() {
    Texture::TakeFinishedReads(_finishedReads);
    if (_finishedReads.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    for (const std::shared_ptr<const Texture>& texture : _finishedReads)
        Upload(*texture);
    _boundTextures[MAIN_TEXTURE_UNIT] = 0;
    _finishedReads.clear();
}

void RenderDevice::ReadAhead(const Texture* texture) {
    if (!texture || texture->Source().empty()) return;
    const auto found = _textures.find(texture->Serial());
    if (found == _textures.end() || found->second.version != texture->Version()) texture->ReadAhead();
}

// Returns the texture's GPU entry, brought up to date. An entry whose version matches comes back
// without being bound, so callers that need it bound do that themselves; otherwise the upload goes
// through the active unit, which the caller has to choose first.
RenderDevice::GpuTexture& RenderDevice::Upload(const Texture& texture) {
    auto [it, added] = _textures.try_emplace(texture.Serial());
    GpuTexture& gpu = it->second;
    if (added) {
        gpu.owner = texture.weak_from_this();
        glGenTextures(1, &gpu.name);
    }
    if (gpu.version == texture.Version()) return gpu;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    const Vector2Int size = texture.Size();
    if (texture.IsRenderTarget()) {
        const GlFormat format = FormatOf(texture.Format());
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.internal), size.x, size.y, 0, format.format,
                     format.type, nullptr);
    } else {
        try {
            const int levels = texture.Levels();
            if (levels > 1) {
                // Its smaller copies came with it: storage for all of them at once, then each
                // level, so the GPU neither makes them nor moves the picture to fit them.
                if (gpu.immutable || !added) {
                    // glTexStorage2D refuses a texture whose storage is already immutable, so an
                    // entry made earlier gets a new name. Deleting unbinds the old one, hence the
                    // fresh bind.
                    glDeleteTextures(1, &gpu.name);
                    glGenTextures(1, &gpu.name);
                    glBindTexture(GL_TEXTURE_2D, gpu.name);
                }
                glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
                gpu.immutable = true;
                for (int level = 0; level < levels; ++level) {
                    const Vector2Int levelSize = texture.LevelSize(level);
                    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, levelSize.x, levelSize.y, GL_RGBA,
                                    GL_UNSIGNED_BYTE, texture.LevelPixels(level).data());
                }
            } else {
                if (gpu.immutable) {
                    // Storage made for a level count cannot be given another size.
                    glDeleteTextures(1, &gpu.name);
                    glGenTextures(1, &gpu.name);
                    glBindTexture(GL_TEXTURE_2D, gpu.name);
                    gpu.immutable = false;
                }
                const std::span<const std::uint8_t> pixels = texture.Pixels();
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             pixels.data());
                // The trilinear filter samples smaller levels; a texture that lacks them is
                // incomplete in GL and reads black.
                if (texture.Filter() == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
            }
            texture.ReleaseFilePixels();
        } catch (const Error& error) {
            // Drawn in magenta, so that the gap is seen; said once.
            Log::Error(error.what());
            const std::uint8_t magenta[] = {255, 0, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, magenta);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            // Noting the version here keeps a failed picture from being tried and logged again on
            // each bind; a new version gets another try.
            gpu.version = texture.Version();
            return gpu;
        }
    }
    // Filter and wrap reach GL only along with a new version, since a matching one returned above.
    SetSampling(texture);
    gpu.version = texture.Version();
    return gpu;
}

// Null binds the white texel. On a tracked unit the call ends early when the same serial is bound
// and its upload is current; render targets, and textures on the material units, are bound again
// on each call.
void RenderDevice::BindTexture(int unit, const Texture* texture) {
    const Texture& bound = texture ? *texture : *_white;
    const bool tracked = unit < FIRST_MATERIAL_UNIT;
    if (tracked && _boundTextures[unit] == bound.Serial() && !bound.IsRenderTarget()) {
        if (auto found = _textures.find(bound.Serial());
            found != _textures.end() && found->second.version == bound.Version())
            return;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    GpuTexture& gpu = Upload(bound);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (tracked) _boundTextures[unit] = bound.Serial();
}

// Upload may replace the texture on unit 0, so the remembered serial is dropped. Making the
// framebuffer leaves it bound, so callers bind the one they want after this returns.
std::uint32_t RenderDevice::FramebufferOf(const Texture& target) {
    glActiveTexture(GL_TEXTURE0);
    GpuTexture& gpu = Upload(target);
    _boundTextures[MAIN_TEXTURE_UNIT] = 0;
    if (!gpu.framebuffer) {
        glGenFramebuffers(1, &gpu.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("A render target of this format cannot be drawn into on this device.");
    }
    return gpu.framebuffer;
}

void RenderDevice::BindTarget(const Texture* target) {
    _onSurface = !target;
    if (!target) target = _surface;
    if (target && !target->IsRenderTarget())
        throw InvalidOperationError("Only a render target can be drawn into.");
    _targetSize = target ? target->Size() : _outputSize;
    if (_fingerprint) {
        // The surface counts as itself wherever it stands, so that the digest does not hang on it.
        _fingerprint->Add(_onSurface ? 0 : target->Serial());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
    }
    SetViewport({0, 0, _targetSize.x, _targetSize.y});
}

void RenderDevice::SetViewport(PixelRect viewport) {
    _viewport = viewport;
    if (_fingerprint) {
        _fingerprint->Add(Vector2Int{viewport.x, viewport.y});
        _fingerprint->Add(Vector2Int{viewport.width, viewport.height});
        return;
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void RenderDevice::Clear(Color color) {
    if (_fingerprint) {
        FrameFingerprint print;
        print.Add(color);
        AddPainted(print.Value(), {0, 0, _targetSize.x, _targetSize.y});
        return;
    }
    // glClear obeys the scissor box, so a clip left by the last draw has to go first; on the
    // surface, the box from LimitSurface still applies.
    ApplyClip({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderDevice::Copy(const Texture& from, const Texture* to, PixelBox box) {
    if (_fingerprint || box.Empty()) return;
    // Both framebuffers are fetched before either is bound, because FramebufferOf may bind a new
    // one to the read and the draw point at once.
    const std::uint32_t source = FramebufferOf(from);
    const std::uint32_t target = to ? FramebufferOf(*to) : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // A copy obeys the scissor test: none while copying.
    glDisable(GL_SCISSOR_TEST);
    // Matches the disabled test, so that ApplyClip does not take the old box for still set.
    _clip = {};
    glBlitFramebuffer(box.x0, box.y0, box.x1, box.y1, box.x0, box.y0, box.x1, box.y1, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    _onSurface = to == _surface;
    _targetSize = to ? to->Size() : _outputSize;
    SetViewport({0, 0, _targetSize.x, _targetSize.y});
}

bool RenderDevice::SupportsRenderFormat(TextureFormat format) const {
    // OpenGL ES 3.0 renders to the 8-bit formats as it stands; the half-float ones need an
    // extension.
    if (format != TextureFormat::RG16F && format != TextureFormat::RGBA16F) return true;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (!name) continue;
        const std::string_view extension(name);
        if (extension == "GL_EXT_color_buffer_float" || extension == "GL_EXT_color_buffer_half_float")
            return true;
    }
    return false;
}

void RenderDevice::ReadPixels(PixelRect rect, std::span<std::uint8_t> rgba) {
    // Four bytes per pixel: a rect of 2 by 3 needs 24.
    const std::size_t needed =
        static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 4;
    if (rect.width <= 0 || rect.height <= 0 || rgba.size() < needed)
        throw ArgumentError("No room for the pixels.");
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

} // namespace engine::detail
