// RendererFeatureLookup: the instance of a render feature that the current
// world's render system actually runs, for code that holds a feature of its
// own or none: ResolveActive<T>(feature) is the render system's first feature
// that is a T and, when `feature` is given, has its name; else `feature` itself
// (so also without a world).
#pragma once

#include <engine/render/render_system.h>

namespace game::effects::RendererFeatureLookup {

template <class T>
T* ResolveActive(T* feature) {
    const engine::RenderSystem* system = engine::RenderSystem::TryCurrent();
    if (!system) return feature;
    for (const auto& candidate : system->Features()) {
        auto* typed = dynamic_cast<T*>(candidate.get());
        if (typed && (!feature || typed->Name() == feature->Name())) return typed;
    }
    return feature;
}

} // namespace game::effects::RendererFeatureLookup
