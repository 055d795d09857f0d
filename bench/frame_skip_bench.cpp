// StillFrame/5000: 5,000 sprites that stand still at 1280x720, as in Sprites/5000
// (render_bench.cpp), under an overlay with a small marker. Each round, each
// frame finished on the GPU: the marker moves (only its rectangle is redrawn
// over the kept pictures), nothing changes (the frame is left out: its digest
// equals the last picture's), and a redraw is asked for (the whole frame is
// drawn). `ratio` is the left-out frame's time over the whole one's: what
// telling that a frame cannot differ costs; `area_ratio` the moved marker's.
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "support/allocation_counter.h"
#include "support/sprite_field.h"
#include <GLES3/gl3.h>

#include <engine/platform/display.h>
#include <engine/render/overlay_drawer.h>
#include <engine/render/render_system.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/world.h>

namespace {

using bench_support::SPRITE_PIXELS;
constexpr int WIDTH = bench_support::FIELD_WIDTH;
constexpr int HEIGHT = bench_support::FIELD_HEIGHT;
constexpr double FRAME = 1.0 / 60.0;

/// A menu's selection marker: a 24-pixel square that moves when told.
class Marker final : public engine::Component, public engine::OverlayDrawer {
public:
    float x = 100.f;

    void DrawOverlay(engine::DrawList& list, engine::Vector2Int) override {
        std::span<engine::Vertex> quad = list.AddQuads({}, {}, 1);
        const engine::Color32 yellow{255, 220, 0, 255};
        quad[0] = {{x, 100.f}, {0.f, 0.f}, yellow};
        quad[1] = {{x + 24.f, 100.f}, {1.f, 0.f}, yellow};
        quad[2] = {{x + 24.f, 124.f}, {1.f, 1.f}, yellow};
        quad[3] = {{x, 124.f}, {0.f, 1.f}, yellow};
    }

private:
    void OnEnable() override { engine::RenderSystem::Current().AddOverlay(*this); }
    void OnDisable() override { engine::RenderSystem::Current().RemoveOverlay(*this); }
};

void StillFrame(benchmark::State& state) {
    const auto display = bench_support::OpenOffscreenDisplay();
    engine::World world;
    bench_support::AddFieldCamera();
    const engine::Sprite sprite = bench_support::DiscSprite();
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Sprite");
        const auto u = static_cast<float>((i * 7919) % WIDTH), v = static_cast<float>((i * 104729) % HEIGHT);
        object.Transform().SetPosition(
            {(u - WIDTH * 0.5f) / SPRITE_PIXELS, (v - HEIGHT * 0.5f) / SPRITE_PIXELS, 0.f});
        object.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
    }
    auto& marker = engine::SceneObject::Create("Marker").AddComponent<Marker>();
    engine::RenderSystem& render = world.System<engine::RenderSystem>();
    // The first change over the still world draws it whole into the kept pictures.
    for (int i = 0; i < 10; ++i) {
        marker.x += 2.f;
        world.Tick(FRAME);
    }
    glFinish();

    using Clock = std::chrono::steady_clock;
    auto timed = [](auto&& frame) {
        const Clock::time_point start = Clock::now();
        frame();
        glFinish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double leftOut = 0.0, area = 0.0, whole = 0.0;
    std::uint64_t wrong = 0;
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            area += timed([&] {
                marker.x = marker.x > 1000.f ? 100.f : marker.x + 2.f;
                world.Tick(FRAME);
            });
            wrong += render.DrewLastFrame() && !render.DrewWholeFrame() ? 0 : 1;
            leftOut += timed([&] { world.Tick(FRAME); });
            wrong += render.DrewLastFrame() ? 1 : 0;
            whole += timed([&] {
                render.RequestRedraw();
                world.Tick(FRAME);
            });
        }
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["left_out_ms"] = leftOut / rounds * 1e3;
    state.counters["area_ms"] = area / rounds * 1e3;
    state.counters["whole_ms"] = whole / rounds * 1e3;
    state.counters["ratio"] = leftOut / whole;
    state.counters["area_ratio"] = area / whole;
    // A still frame that drew anyway, or a moved marker that drew whole, would make the ratios meaningless.
    if (wrong != 0) state.SkipWithError("a frame drew more than it had to");
}
BENCHMARK(StillFrame)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
