// RenderFeature: a named step of the frame that code adds to the render
// system, switched by its active flag; an inactive feature is not called.
//
// Two slots of the frame take features:
//   AfterPostProcess  once per camera, after its world, lights and bloom (the
//                     outline goes here), drawing over the camera's picture;
//   AfterOverlay      once per frame, after the overlay interface (the
//                     full-screen fade goes here).
// Features of one slot run in the order they were added. What a feature can
// do while it runs is RenderContext's (render_context.h).
//
//   auto& outline = engine::RenderSystem::Current().AddFeature<OutlineFeature>("Outline");
//   ...
//   engine::RenderSystem::Current().FindFeature<OutlineFeature>()->SetActive(false);
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class RenderContext;

enum class FeatureSlot : std::uint8_t { AfterPostProcess, AfterOverlay };

class RenderFeature {
public:
    RenderFeature(std::string name, FeatureSlot slot)
        : _name(std::move(name))
        , _slot(slot) {}
    virtual ~RenderFeature() = default;
    RenderFeature(const RenderFeature&) = delete;
    RenderFeature& operator=(const RenderFeature&) = delete;

    const std::string& Name() const noexcept { return _name; }
    FeatureSlot Slot() const noexcept { return _slot; }
    bool IsActive() const noexcept { return _active; }
    void SetActive(bool active) noexcept { _active = active; }

    /// Draws this feature's part of the frame (per camera or per frame, by slot). It first runs
    /// for the frame's digest, where the context's drawing draws nothing, then again if the frame
    /// draws: so what it draws must follow from what it reads, the same each time it runs.
    virtual void Render(RenderContext& context) = 0;

private:
    std::string _name;
    FeatureSlot _slot;
    bool _active = true;
};

} // namespace engine
