// Sprites/5000: 5,000 scene objects, each a 32-pixel sprite moved by its own
// update component, drawn by the engine at 1280x720 into an offscreen surface.
// RawSprites/5000: the same picture from a plain array, drawn straight with GL
// in batches of 100 quads: the floor the engine's drawing is measured against.
// Both finish each frame on the GPU (glFinish) and count real time.
#include <array>
#include <memory>
#include <vector>

#include "support/allocation_counter.h"
#include "support/sprite_field.h"
#include <GLES3/gl3.h>

#include <engine/core/time.h>
#include <engine/platform/display.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/world.h>

namespace {

using bench_support::SPRITE_PIXELS;
constexpr int WIDTH = bench_support::FIELD_WIDTH;
constexpr int HEIGHT = bench_support::FIELD_HEIGHT;
constexpr double FRAME = 1.0 / 60.0;

/// Where sprite i starts and how it moves, in pixels: the same for both benchmarks.
struct Motion {
    // In pixels from the bottom left corner, and pixels per second.
    engine::Vector2 position;
    engine::Vector2 velocity;
};

// Depends on i alone, so both benchmarks get the same picture on every run. The large multipliers
// wrap round the picture's size and scatter neighbours: at 1280x720, sprite 1 starts at (239,
// 329). The int product for v holds up to i = 20,505.
Motion StartOf(int i) {
    const auto u = static_cast<float>((i * 7919) % WIDTH);
    const auto v = static_cast<float>((i * 104729) % HEIGHT);
    // Each sprite heads 0.618 of a full turn on from the one before, which spreads the directions
    // evenly. The speed is 120 pixels a second, or 2 a frame.
    const float angle = static_cast<float>(i) * 0.61803398875f * 6.2831853f;
    return {{u, v}, engine::Vector2{std::cos(angle), std::sin(angle)} * 120.f};
}

/// Moves and bounces off the picture's edges.
void Step(Motion& motion, float dt) {
    motion.position += motion.velocity * dt;
    for (int axis = 0; axis < 2; ++axis) {
        const float limit = axis == 0 ? static_cast<float>(WIDTH) : static_cast<float>(HEIGHT);
        // The position is not clamped; the next step, if equally long, carries the sprite back. At
        // a width of 1280, x = 1279 moving right at 2 pixels a frame reaches 1281, turns, and is
        // at 1279 a frame later.
        if (motion.position[axis] < 0.f || motion.position[axis] > limit)
            motion.velocity[axis] = -motion.velocity[axis];
    }
}

// Keeps its motion in pixels and only writes the result to the transform, so the engine's sprites
// follow the same rule as the raw ones.
class Mover final : public engine::Component {
public:
    explicit Mover(Motion motion = {})
        : _motion(motion) {}

private:
    void OnUpdate() override {
        Step(_motion, engine::Time::DeltaTime());
        // One world unit is one sprite: 32 pixels, with the camera centred on the picture.
        Transform().SetPosition({(_motion.position.x - WIDTH * 0.5f) / SPRITE_PIXELS,
                                 (_motion.position.y - HEIGHT * 0.5f) / SPRITE_PIXELS, 0.f});
    }

    Motion _motion;
};

void Sprites(benchmark::State& state) {
    // Declared before the world so that it is destroyed after it: the surface outlives everything
    // in the scene.
    const auto display = bench_support::OpenOffscreenDisplay();
    engine::World world;
    bench_support::AddFieldCamera();
    const engine::Sprite sprite = bench_support::DiscSprite();
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Sprite");
        object.AddComponent<Mover>(StartOf(i));
        object.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
    }
    for (int i = 0; i < 10; ++i)
        world.Tick(FRAME);
    // Waits for the warm-up's GPU work, which would otherwise be charged to the first timed frame.
    glFinish();

    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        world.Tick(FRAME);
        glFinish();
    }
}
// Real time, because waiting in glFinish for the GPU need not show up as CPU time.
BENCHMARK(Sprites)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The attribute names must match those bound in RawProgram.
const char* const RAW_VERTEX = R"(#version 300 es
in vec2 a_position; in vec2 a_uv; in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv; out vec4 v_color;
void main() { v_uv = a_uv; v_color = a_color; gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0); }
)";
const char* const RAW_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D u_mainTexture;
in vec2 v_uv; in vec4 v_color; out vec4 o_color;
void main() { o_color = texture(u_mainTexture, v_uv) * v_color; }
)";

// The attribute pointers in RawSprites rely on this layout: position at byte 0, texture
// coordinates at 8, colour at 16, 20 bytes in all.
struct RawVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

GLuint RawProgram() {
    auto stage = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    const GLuint vertex = stage(GL_VERTEX_SHADER, RAW_VERTEX),
                 fragment = stage(GL_FRAGMENT_SHADER, RAW_FRAGMENT);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are bound before it. The numbers 0, 1 and 2 are
    // used again for the vertex attributes.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    // Still attached, so GL only marks the shaders here and frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

void RawSprites(benchmark::State& state) {
    const auto display = bench_support::OpenOffscreenDisplay();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Motion> motions;
    for (std::size_t i = 0; i < count; ++i)
        motions.push_back(StartOf(static_cast<int>(i)));
    std::vector<RawVertex> vertices(count * 4);
    std::vector<std::uint32_t> indices;
    // Two triangles per quad, sharing the corners 0 and 2: quad 1 gives 4, 5, 6 and 4, 6, 7. The
    // corners never change order, so this is uploaded once.
    for (std::uint32_t q = 0; q < count; ++q)
        indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});

    const GLuint program = RawProgram();
    glUseProgram(program);
    // Pixels to clip space, origin bottom left.
    const std::array<float, 16> projection = {2.f / WIDTH, 0, 0, 0, 0,  2.f / HEIGHT, 0, 0,
                                              0,           0, 1, 0, -1, -1,           0, 1};
    // Sets the program in use, hence glUseProgram first. The array is already in GL's column
    // order, so it is not transposed: at a width of 1280, x = 0 lands on -1 and x = 1280 on 1.
    glUniformMatrix4fv(glGetUniformLocation(program, "u_viewProjection"), 1, GL_FALSE, projection.data());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> pixels = bench_support::DiscPixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SPRITE_PIXELS, SPRITE_PIXELS, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Needed because only level 0 is supplied: the default minifying filter expects mipmaps, and
    // without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLuint vertexArray = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // Only reserves the space, 400,000 bytes for 5,000 sprites; each frame fills it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RawVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    // The vertex array records this binding, so it has to be bound beforehand.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(RawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(16));
    glEnable(GL_BLEND);
    // Alpha has its own factors: the source's is added whole instead of being multiplied by
    // itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, WIDTH, HEIGHT);

    auto frame = [&] {
        constexpr float half = SPRITE_PIXELS * 0.5f;
        for (std::size_t i = 0; i < count; ++i) {
            Step(motions[i], static_cast<float>(FRAME));
            const engine::Vector2 p = motions[i].position;
            RawVertex* v = &vertices[i * 4];
            // Corners run anticlockwise from the bottom left. The texture's v runs against y,
            // which puts the first row of pixels at the top. White leaves the texel's colour as it
            // is.
            v[0] = {p.x - half, p.y - half, 0, 1, 255, 255, 255, 255};
            v[1] = {p.x + half, p.y - half, 1, 1, 255, 255, 255, 255};
            v[2] = {p.x + half, p.y + half, 1, 0, 255, 255, 255, 255};
            v[3] = {p.x - half, p.y + half, 0, 0, 255, 255, 255, 255};
        }
        glClearColor(0.18f, 0.10f, 0.12f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // One upload for all sprites, before the draws that read it.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(RawVertex)),
                        vertices.data());
        for (std::size_t first = 0; first < count; first += 100) {
            // The last batch may be short: 250 sprites would give 100, 100 and 50. For 5,000 there
            // are 50 draws.
            const std::size_t quads = std::min<std::size_t>(100, count - first);
            // The last argument is a byte offset into the bound index buffer: the second batch
            // starts at 100 * 6 * 4 = 2400.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
        }
        glFinish();
    };
    for (int i = 0; i < 10; ++i)
        frame();

    {
        bench_support::AllocationScope allocations(state);
        bench_support::ProcessCpuScope cpu(state);
        for (auto _ : state)
            frame();
    }
    // Deleted after both scopes have closed and while the display is still open.
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}
BENCHMARK(RawSprites)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
