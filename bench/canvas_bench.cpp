// Bringing a canvas of N images in rows up to date, warm, as the interface does twice a frame:
//   CanvasQuiet/N      nothing changed: only the canvas's own place is looked at;
//   CanvasAllDirty/N   every image asked for a new mesh;
//   CanvasMasked/N     the same quiet canvas under a mask, which is walked whole for culling.
// Each should report 0 allocations.
#include <vector>

#include "support/allocation_counter.h"

#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_mask.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_system.h>

namespace {

struct CanvasOfImages {
    std::vector<engine::Image*> images;
    engine::SceneObject* root = nullptr;
};

CanvasOfImages MakeCanvas(int count, bool masked) {
    CanvasOfImages made;
    made.root = &engine::SceneObject::Create("Canvas");
    made.root->AddComponent<engine::Canvas>();
    engine::SceneObject* parent = made.root;
    if (masked) {
        parent = &engine::SceneObject::Create("Viewport", made.root);
        parent->AddComponent<engine::RectTransform>().SetSizeDelta({400.f, 300.f});
        parent->AddComponent<engine::RectMask>();
    }
    for (int row = 0; row < count / 10; ++row) {
        engine::SceneObject& line = engine::SceneObject::Create("Row", parent);
        line.AddComponent<engine::RectTransform>().SetAnchoredPosition({0.f, row * 20.f});
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& cell = engine::SceneObject::Create("Cell", &line);
            auto& rect = cell.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({18.f, 18.f});
            rect.SetAnchoredPosition({i * 20.f, 0.f});
            made.images.push_back(&cell.AddComponent<engine::Image>());
        }
    }
    return made;
}

void Update(benchmark::State& state, bool dirty, bool masked) {
    engine::World world;
    engine::UiSystem& ui = engine::UiSystem::Current();
    const CanvasOfImages canvas = MakeCanvas(static_cast<int>(state.range(0)), masked);
    for (int warm = 0; warm < 2; ++warm) { // both of the interface's lists grown
        for (engine::Image* image : canvas.images)
            image->SetVerticesDirty();
        ui.UpdateCanvases();
    }
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        if (dirty) {
            for (engine::Image* image : canvas.images)
                image->SetVerticesDirty();
        }
        ui.UpdateCanvases();
    }
}

void CanvasQuiet(benchmark::State& state) {
    Update(state, false, false);
}
BENCHMARK(CanvasQuiet)->Arg(500);

void CanvasAllDirty(benchmark::State& state) {
    Update(state, true, false);
}
BENCHMARK(CanvasAllDirty)->Arg(500);

void CanvasMasked(benchmark::State& state) {
    Update(state, false, true);
}
BENCHMARK(CanvasMasked)->Arg(500);

} // namespace
