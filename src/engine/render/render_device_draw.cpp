// The render device's drawing: batches, programs, material uniforms and blending.
#include <algorithm>
#include <cmath>
#include <limits>

#include <GLES3/gl3.h>

#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/render/render_device.h>

namespace engine::detail {
namespace {

constexpr std::uint32_t BATCH_INDICES = 600; // 100 quads
/// How many groups back an item looks for one that draws like it.
constexpr std::size_t GROUPS_LOOKED_BACK = 32;
constexpr std::uint32_t NO_ITEM = UINT32_MAX;

using Box = RenderDevice::Box;

/// The box around the vertices; around everything when one of them is not a finite number.
Box BoxOf(std::span<const Vertex> vertices) noexcept {
    // Starts inside out, so that the first vertex sets both corners. With no vertices it stays
    // that way and meets no finite box. The box around everything, returned for a NaN or infinite
    // position, meets every finite one and so keeps its item from being moved past others.
    Box box{Vector2{std::numeric_limits<float>::infinity()},
            Vector2{-std::numeric_limits<float>::infinity()}};
    for (const Vertex& vertex : vertices) {
        if (!std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y))
            return {Vector2{-std::numeric_limits<float>::infinity()},
                    Vector2{std::numeric_limits<float>::infinity()}};
        box.lo = glm::min(box.lo, vertex.position);
        box.hi = glm::max(box.hi, vertex.position);
    }
    return box;
}

/// Whether the boxes touch or nearly do: a margin of a ten-thousandth of their distance from the
/// origin stands for the GPU's rounding of the corners.
bool Meets(const Box& a, const Box& b) noexcept {
    // The margin grows with the farthest corner of b: at 1000 it is 1e-4 * 1001, about 0.1, so
    // boxes 0.05 apart still count as touching. An infinite reach counts as 0, since an infinite
    // margin added to a corner at minus infinity would give NaN.
    const float reach = std::max({std::abs(b.lo.x), std::abs(b.lo.y), std::abs(b.hi.x), std::abs(b.hi.y)});
    const float margin = 1e-4f * (1.f + (std::isfinite(reach) ? reach : 0.f));
    return !(a.hi.x + margin < b.lo.x || b.hi.x + margin < a.lo.x || a.hi.y + margin < b.lo.y ||
             b.hi.y + margin < a.lo.y);
}

KeywordSet MaskKeyword(MaskInteraction mask) {
    static const KeywordSet inside = ShaderIds::KeywordBit("MASK_INSIDE");
    static const KeywordSet outside = ShaderIds::KeywordBit("MASK_OUTSIDE");
    switch (mask) {
    case MaskInteraction::VisibleInsideMask:
        return inside;
    case MaskInteraction::VisibleOutsideMask:
        return outside;
    case MaskInteraction::None:
        break;
    }
    return 0;
}

/// Whether an item with state `b` may join a batch of state `a`: everything the batch sets is the
/// same, materials compared by what they draw (a null material is `fallback`).
bool SharesBatch(const DrawState& a, const DrawState& b, const Material& fallback) noexcept {
    if (a.texture != b.texture || a.mask != b.mask || !(a.clip == b.clip)) return false;
    if (a.material == b.material) return true;
    return (a.material ? *a.material : fallback).DrawsLike(b.material ? *b.material : fallback);
}

const Material::Property* FindProperty(const Material& material, int id) {
    for (const Material::Property& property : material.Properties()) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

} // namespace

// Looks the program up by shader serial, pass and keywords, and compiles it only on the first
// request. A ShaderError is kept as text in the entry in place of a program, so a broken
// combination is compiled once and the callers decide what follows: Program logs it, Prepare
// raises it.
RenderDevice::ProgramEntry& RenderDevice::Compile(const Shader& shader, int pass, KeywordSet keywords) {
    auto [it, added] = _programs.try_emplace({shader.Serial(), pass, keywords});
    if (added) {
        try {
            it->second.program = std::make_unique<GpuProgram>(shader, pass, keywords);
        } catch (const ShaderError& error) {
            it->second.failure = error.what();
        }
        _program = nullptr; // compiling binds the new program
    }
    return it->second;
}

// Returns null for a program that failed; the flag in its entry keeps a shader used in each frame
// from filling the log.
const GpuProgram* RenderDevice::Program(const Shader& shader, int pass, KeywordSet keywords) {
    ProgramEntry& entry = Compile(shader, pass, keywords);
    if (!entry.program && !entry.logged) {
        entry.logged = true;
        Log::Error(entry.failure);
    }
    return entry.program.get();
}

// Goes through the passes in order and stops at the first that fails. Those compiled before it
// stay cached for later draws. Raising does not mark the failure as logged, so a later draw with
// it still logs it once.
void RenderDevice::Prepare(const Shader& shader, KeywordSet keywords) {
    for (std::size_t pass = 0; pass < shader.Passes().size(); ++pass) {
        const ProgramEntry& entry = Compile(shader, static_cast<int>(pass), keywords);
        if (!entry.program) throw ShaderError(entry.failure);
    }
}

void RenderDevice::UseProgram(const GpuProgram& program, const PassSettings& settings) {
    // View-projection and screen size are sent only when the program changes. That is why Draw and
    // DrawFullScreen clear _program before their first use of this: a program kept from an earlier
    // draw would otherwise go on with the old matrix or target size.
    if (_program == &program) return;
    glUseProgram(program.Name());
    if (program.ViewProjection() >= 0)
        glUniformMatrix4fv(program.ViewProjection(), 1, GL_FALSE, &settings.viewProjection[0][0]);
    if (program.ScreenSize() >= 0) {
        const Vector2 size{_targetSize};
        // For a target of 800 by 600 the shader gets 800, 600, 0.00125 and about 0.00167.
        glUniform4f(program.ScreenSize(), size.x, size.y, 1.f / size.x, 1.f / size.y);
    }
    _program = &program;
    // Uniform values belong to a program, so those sent to the previous one say nothing about this
    // one: the next ApplyMaterial has to send them again.
    _material = nullptr;
}

void RenderDevice::ApplyMaterial(const GpuProgram& program, const Material& material) {
    // The version catches a material that was changed in place since it was last applied.
    if (_material == &material && _materialVersion == material.Version()) return;
    // A property the material leaves unset reads 0 (a texture: white), whatever another set before.
    for (const GpuProgram::Uniform& uniform : program.MaterialUniforms()) {
        const Material::Property* property = FindProperty(material, uniform.property);
        const Vector4 v = property ? property->value : Vector4{0.f};
        switch (uniform.type) {
        case GL_FLOAT:
            glUniform1f(uniform.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(uniform.location, SaturatingToInt(v.x));
            break;
        case GL_SAMPLER_2D:
            BindTexture(uniform.unit, property ? property->texture.get() : nullptr);
            break;
        default:
            break;
        }
    }
    _material = &material;
    _materialVersion = material.Version();
}

void RenderDevice::ApplyBlend(BlendMode blend) {
    const int mode = static_cast<int>(blend);
    if (_blend == mode) return;
    _blend = mode;
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (blend) {
    case BlendMode::Premultiplied:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        // Adds the colour scaled by its alpha and keeps the target's alpha: 0.4 at alpha 0.5 over
        // 0.3 gives 0.2 + 0.3 = 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        break;
    default:
        // Plain alpha blending: 0.6 at alpha 0.5 over 0.2 gives 0.3 + 0.1 = 0.4. The alpha channel
        // has a source factor of one so that alpha is not multiplied by itself: 0.5 over 0.5 gives
        // 0.5 + 0.25 = 0.75, where the colour's factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void RenderDevice::ApplyClip(const ClipRect& asked) {
    ClipRect clip = asked;
    if (_onSurface && !_limit.Empty()) {
        // On the surface the asked clip is narrowed to the limit: a limit from 0 to 100 across and
        // a clip starting at 80 with width 50 leave 80 to 100, a width of 20. On other targets the
        // asked clip is used as it is.
        PixelBox box = _limit;
        if (asked.IsSet())
            box = box.Intersect({asked.x, asked.y, asked.x + asked.width, asked.y + asked.height});
        clip = {box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0)};
    }
    // Compared after the limit is applied, so that a change of limit or target alone also updates
    // the scissor box.
    if (clip == _clip) return;
    _clip = clip;
    if (!clip.IsSet()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

RenderDevice::Buffers& RenderDevice::NextBuffers(std::size_t vertexBytes, std::size_t indexBytes) {
    // One set per draw of the frame, so that no upload waits for an earlier draw to finish.
    if (_buffersUsed == _buffers.size()) {
        Buffers& added = _buffers.emplace_back();
        glGenVertexArrays(1, &added.vertexArray);
        glGenBuffers(1, &added.vertices);
        glGenBuffers(1, &added.indices);
        // The vertex array records the index buffer and the attribute layout, so binding it later
        // brings both back. The GL_ARRAY_BUFFER binding is not part of it, which is why the vertex
        // buffer is bound again below before it is filled.
        glBindVertexArray(added.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, added.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, added.indices);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
    }
    // This set is still bound on return, and Draw relies on that: it fills and draws from whatever
    // is bound. BeginFrame starts the count at 0 again.
    Buffers& buffers = _buffers[_buffersUsed++];
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    if (vertexBytes > buffers.vertexCapacity) {
        // Grows to twice what is asked and at least 64 KiB, so that a slowly growing draw does not
        // reallocate each time: 40,000 bytes give 80,000, and 10,000 give 65,536. The old contents
        // go, and Draw writes its data afterwards.
        buffers.vertexCapacity = std::max<std::size_t>(vertexBytes * 2, 64 * 1024);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffers.vertexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    if (indexBytes > buffers.indexCapacity) {
        buffers.indexCapacity = std::max<std::size_t>(indexBytes * 2, 64 * 1024);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffers.indexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    return buffers;
}

void RenderDevice::BuildBatches(const DrawList& list) {
    // First the items are gathered into groups that draw alike. An item joins the latest group
    // like it when nothing in the groups after that one comes near it: draws that share no pixel
    // may change places without changing the picture, and the interleaved sprites of a crowd
    // (bodies, strands, numbers) then take a few batches instead of one each.
    const std::span<const Vertex> vertices = list.Vertices();
    _groups.clear();
    _nextInGroup.resize(list.ItemCount());
    for (const std::uint32_t index : list.Order()) {
        const DrawList::Item& item = list.ItemAt(index);
        const Box box = BoxOf(vertices.subspan(item.firstVertex, item.vertexCount));
        _nextInGroup[index] = NO_ITEM;
        Group* joined = nullptr;
        // Only the last 32 groups are looked at, newest first: with 40 groups, those at 39 down to
        // 8. This bounds the work per item however long the list is.
        const std::size_t stop =
            _groups.size() > GROUPS_LOOKED_BACK ? _groups.size() - GROUPS_LOOKED_BACK : 0;
        for (std::size_t at = _groups.size(); at > stop; --at) {
            Group& group = _groups[at - 1];
            if (SharesBatch(group.state, item.state, *_defaultMaterial)) {
                joined = &group;
                break;
            }
            // An item may not pass a group it comes near, or the two would be painted in the wrong
            // order. With groups A and B, an item like A joins A only when it is clear of B. This
            // test follows the state test because joining the end of a like group keeps the order
            // even where the two overlap.
            if (Meets(group.box, box)) break;
        }
        if (!joined) {
            _groups.push_back({item.state, box, index, index});
            continue;
        }
        _nextInGroup[joined->last] = index;
        joined->last = index;
        // Later items are tested against the whole group, so its box has to cover the new item
        // too. It may then take in empty space, which at worst costs an extra batch.
        joined->box = {glm::min(joined->box.lo, box.lo), glm::max(joined->box.hi, box.hi)};
    }

    // Vertices are copied in drawing order, so that each batch reads one run of them: the
    // software rasteriser fetches a draw's whole index range.
    _indices.clear();
    _batches.clear();
    _vertices.resize(vertices.size());
    std::uint32_t written = 0;
    // Makes room in the last batch for one quad or triangle, or opens a new batch when the state
    // differs or the limit would be passed: at 600 indices, 6 more start another. It has to run
    // before the indices are added, since the current size of _indices is where a new batch
    // begins. Neighbouring groups with like states can share a batch here as well.
    auto room = [this](const DrawState& state, std::uint32_t count) {
        if (_batches.empty() || !SharesBatch(_batches.back().state, state, *_defaultMaterial) ||
            _batches.back().indexCount + count > BATCH_INDICES)
            _batches.push_back({state, static_cast<std::uint32_t>(_indices.size()), 0});
        _batches.back().indexCount += count;
    };
    const std::span<const std::uint16_t> meshIndices = list.MeshIndices();
    for (const Group& group : _groups) {
        for (std::uint32_t index = group.first; index != NO_ITEM; index = _nextInGroup[index]) {
            const DrawList::Item& item = list.ItemAt(index);
            const std::uint32_t base = written;
            std::copy_n(vertices.data() + item.firstVertex, item.vertexCount, _vertices.data() + base);
            written += item.vertexCount;
            if (item.indexCount == 0) {
                // Without indices the vertices are taken as quads of four corners: with base 8 the
                // first gives 8, 9, 10 and 8, 10, 11. The vertex count has to be a multiple of
                // four, or the last quad would reach past the item.
                for (std::uint32_t quad = base; quad < base + item.vertexCount; quad += 4) {
                    room(group.state, 6);
                    _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
                }
                continue;
            }
            // Mesh indices count from the item's own first vertex, so base moves them: index 2 of
            // an item copied to 20 becomes 22. Room is asked for a whole triangle at a time, so a
            // batch may end between triangles but not inside one.
            for (std::uint32_t i = 0; i < item.indexCount; i += 3) {
                room(group.state, 3);
                for (std::uint32_t k = 0; k < 3; ++k)
                    _indices.push_back(base + meshIndices[item.firstIndex + i + k]);
            }
        }
    }
}

// Folds in what the settings contribute, for list draws and full-screen passes alike. A new
// setting that changes the picture has to be added here too, or two frames that differ only in it
// would get the same digest.
void RenderDevice::AddToFingerprint(FrameFingerprint& print, const PassSettings& settings) const {
    print.Add(settings.viewProjection);
    print.Add(static_cast<std::uint64_t>(settings.keywords));
    print.Add(settings.lightTexture);
    print.Add(settings.maskTexture);
    print.AddBytes(std::as_bytes(std::span(settings.passTag)));
    if (settings.overrideMaterial) print.Add(*settings.overrideMaterial);
    print.Add(static_cast<std::uint64_t>(settings.overridePass));
}

PixelBox RenderDevice::PixelsOf(std::span<const Vertex> vertices,
                                const glm::mat4& viewProjection) const noexcept {
    // Shaders may reach a little past their vertices (outlines, soft edges): a margin covers it.
    constexpr float MARGIN = 4.f;
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vertex& vertex : vertices) {
        const Vector4 clip = viewProjection * Vector4{vertex.position, 0.f, 1.f};
        // A corner at or behind the eye has no usable position after the divide, so the whole
        // target is taken. Written as a negated test so that a NaN lands here too.
        if (!(clip.w > 0.f)) return {0, 0, _targetSize.x, _targetSize.y};
        // From clip space to pixels: with a viewport 800 wide starting at 0, x of -1, 0 and 1
        // after the divide give 0, 400 and 800.
        const float x = _viewport.x + (clip.x / clip.w + 1.f) * 0.5f * _viewport.width;
        const float y = _viewport.y + (clip.y / clip.w + 1.f) * 0.5f * _viewport.height;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    if (!(x0 <= x1) || !(y0 <= y1)) return {};
    const PixelBox target{0, 0, _targetSize.x, _targetSize.y};
    const PixelBox viewport{_viewport.x, _viewport.y, _viewport.x + _viewport.width,
                            _viewport.y + _viewport.height};
    // Clamped before the cast, because turning a float outside the range of int into one is
    // undefined.
    auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -1.f, 65536.f)); };
    // Rounded outwards after the margin: 10.3 to 20.2 becomes 6 to 25.
    const PixelBox box{pixel(std::floor(x0 - MARGIN)), pixel(std::floor(y0 - MARGIN)),
                       pixel(std::ceil(x1 + MARGIN)), pixel(std::ceil(y1 + MARGIN))};
    return box.Intersect(viewport).Intersect(target);
}

// Called only while fingerprinting. Without an area list the digest goes into the frame's
// fingerprint and the box is dropped; with one, digest and box are kept together and the
// fingerprint is left alone.
void RenderDevice::AddPainted(std::uint64_t digest, PixelBox box) {
    if (!_areas) {
        _fingerprint->Add(digest);
        return;
    }
    // A write into another target may end up anywhere on the surface.
    if (!_onSurface) box = {0, 0, _outputSize.x, _outputSize.y};
    _areas->push_back({digest, box});
}

void RenderDevice::AddToFingerprint(const DrawList& list, const PassSettings& settings) {
    // The items in drawing order, each with all it is drawn with. A material is read whole
    // where it first appears in a run; within one draw its values cannot change.
    FrameFingerprint pass;
    AddToFingerprint(pass, settings);
    pass.Add(static_cast<std::uint64_t>(_onSurface ? 0 : 1));
    const std::uint64_t passDigest = pass.Value();
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const std::uint16_t> indices = list.MeshIndices();
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    std::uint64_t materialDigest = 0;
    bool first = true;
    for (const std::uint32_t index : list.Order()) {
        const DrawList::Item& item = list.ItemAt(index);
        const DrawState& state = item.state;
        // The flag makes the first item read its material even when that is null, which would
        // otherwise equal the starting value and leave the digest at 0.
        if (first || state.material != material) {
            material = state.material;
            FrameFingerprint read;
            read.Add(material ? *material : *_defaultMaterial);
            materialDigest = read.Value();
            first = false;
        }
        if (state.texture != texture) {
            // Going through the frame before drawing it starts reading every picture it needs.
            texture = state.texture;
            ReadAhead(texture);
        }
        FrameFingerprint print;
        print.Add(passDigest);
        print.Add(materialDigest);
        print.Add(state.texture);
        // Three values share one number: the vertex count in the low 32 bits, the clip flag at bit
        // 32 and the mask from bit 40. A clipped item with 4 vertices and mask value 1 gives 2^40
        // + 2^32 + 4.
        print.Add((static_cast<std::uint64_t>(state.mask) << 40) |
                  (static_cast<std::uint64_t>(state.clip.IsSet()) << 32) | item.vertexCount);
        const std::span<const Vertex> own = vertices.subspan(item.firstVertex, item.vertexCount);
        print.AddBytes(std::as_bytes(own));
        if (item.indexCount != 0)
            print.AddBytes(std::as_bytes(indices.subspan(item.firstIndex, item.indexCount)));
        PixelBox box;
        if (_areas) {
            box = PixelsOf(own, settings.viewProjection);
            if (state.clip.IsSet()) {
                // The clip's numbers go into the digest as well as narrowing the box, so that
                // moving a clip counts as a change.
                print.Add(Vector2Int{state.clip.x, state.clip.y});
                print.Add(Vector2Int{state.clip.width, state.clip.height});
                box = box.Intersect({state.clip.x, state.clip.y, state.clip.x + state.clip.width,
                                     state.clip.y + state.clip.height});
            }
        } else if (state.clip.IsSet()) {
            print.Add(Vector2Int{state.clip.x, state.clip.y});
            print.Add(Vector2Int{state.clip.width, state.clip.height});
        }
        AddPainted(print.Value(), box);
    }
}

void RenderDevice::Draw(const DrawList& list, const PassSettings& settings) {
    // Checked ahead of the empty list and the fingerprint path, so that a wrong pass number raises
    // in those cases too.
    if (settings.overrideMaterial) {
        const int passes = static_cast<int>(settings.overrideMaterial->GetShader()->Passes().size());
        if (settings.overridePass < 0 || settings.overridePass >= passes)
            throw ArgumentOutOfRangeError("The override material's shader has no pass " +
                                          std::to_string(settings.overridePass) + ".");
    }
    if (list.Empty()) return;
    if (_fingerprint) {
        AddToFingerprint(list, settings);
        return;
    }
    BuildBatches(list);
    // Every picture of the list still in its file is read at once, each on its own worker.
    for (const Batch& batch : _batches)
        ReadAhead(batch.state.texture);
    const std::size_t vertexBytes = _vertices.size() * sizeof(Vertex);
    const std::size_t indexBytes = _indices.size() * sizeof(std::uint32_t);
    NextBuffers(vertexBytes, indexBytes);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), _vertices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), _indices.data());
    if (settings.lightTexture) BindTexture(LIGHT_TEXTURE_UNIT, settings.lightTexture);
    // Without masks, nothing is inside one.
    BindTexture(MASK_TEXTURE_UNIT, settings.maskTexture ? settings.maskTexture : _uncovered.get());
    _program = nullptr;

    for (const Batch& batch : _batches) {
        const Material& own = batch.state.material ? *batch.state.material : *_defaultMaterial;
        int pass = 0;
        if (!settings.passTag.empty()) {
            // A negative result means the shader has no pass with this tag, and the batch is left
            // out. The tag is looked up on the item's own material even when an override is set:
            // the tag then only filters, and the override supplies the pass.
            pass = own.GetShader()->FindPassWithTag(settings.passTag);
            if (pass < 0) continue;
        }
        const Material& material = settings.overrideMaterial ? *settings.overrideMaterial : own;
        if (settings.overrideMaterial) pass = settings.overridePass;
        if (pass >= static_cast<int>(material.GetShader()->Passes().size())) continue;
        const GpuProgram* program =
            Program(*material.GetShader(), pass,
                    material.Keywords() | settings.keywords | MaskKeyword(batch.state.mask));
        if (!program) continue;
        // The program has to be in use before ApplyMaterial, because glUniform calls write to the
        // current program and a change of program makes ApplyMaterial send its values again.
        UseProgram(*program, settings);
        ApplyMaterial(*program, material);
        BindTexture(MAIN_TEXTURE_UNIT, batch.state.texture);
        ApplyBlend(material.Blend());
        ApplyClip(batch.state.clip);
        // The offset is in bytes: a batch that starts at index 600 reads from 2400, as each index
        // takes 4.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstIndex) *
                                                     sizeof(std::uint32_t)));
    }
}

void RenderDevice::DrawFullScreen(const Material& material, int pass, const PassSettings& settings) {
    if (pass < 0 || pass >= static_cast<int>(material.GetShader()->Passes().size()))
        throw ArgumentOutOfRangeError("The material's shader has no pass " + std::to_string(pass) + ".");
    if (_fingerprint) {
        FrameFingerprint print;
        print.Add(material);
        print.Add(static_cast<std::uint64_t>(pass));
        AddToFingerprint(print, settings);
        print.Add(static_cast<std::uint64_t>(_onSurface ? 0 : 1));
        // The triangle is cut off at the viewport, so the area it may touch is the viewport within
        // the target.
        AddPainted(print.Value(), PixelBox{_viewport.x, _viewport.y, _viewport.x + _viewport.width,
                                           _viewport.y + _viewport.height}
                                      .Intersect({0, 0, _targetSize.x, _targetSize.y}));
        return;
    }
    const GpuProgram* program = Program(*material.GetShader(), pass, material.Keywords() | settings.keywords);
    if (!program) return;
    _program = nullptr;
    UseProgram(*program, settings);
    ApplyMaterial(*program, material);
    if (settings.lightTexture) BindTexture(LIGHT_TEXTURE_UNIT, settings.lightTexture);
    if (settings.maskTexture) BindTexture(MASK_TEXTURE_UNIT, settings.maskTexture);
    ApplyBlend(material.Blend());
    // Lifts the clip left by the last list draw; on the surface, the limit still holds.
    ApplyClip({});
    glBindVertexArray(_emptyVertexArray);
    // The three vertices have no buffer behind them: the empty vertex array enables no attributes.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine::detail
