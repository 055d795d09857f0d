// Queries over the running world: the components of the active scene and the
// data assets of the world, of one kind (a class or an interface), and a filter
// that keeps or drops templates. The find queries ask the world when they are
// called and return checked references, in the engine's search order (data
// assets in the order they were added, components depth first in authored
// order) or sorted by identity.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/data_asset.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <foundation/query/scene_object_extensions.h>

namespace foundation::SequenceExtensions {

enum class IncludeTemplates : std::uint8_t { Both = 0, OnlyTemplates = 1, ExcludeTemplates = 2 };

/// The order of the find queries' results.
enum class ObjectSortMode : std::uint8_t { None, ByIdentity };

namespace detail {

inline const engine::SceneObject* SceneObjectOf(const engine::SceneObject* object) noexcept {
    return object;
}
inline const engine::SceneObject* SceneObjectOf(const engine::SceneObject& object) noexcept {
    return &object;
}
inline const engine::SceneObject* SceneObjectOf(const engine::Component* component) noexcept {
    return component ? &component->Object() : nullptr;
}
inline const engine::SceneObject* SceneObjectOf(const engine::Component& component) noexcept {
    return &component.Object();
}
template <class T>
const engine::SceneObject* SceneObjectOf(const engine::Ref<T>& ref) noexcept {
    return SceneObjectOf(ref.TryGet());
}

struct TemplateFilter {
    IncludeTemplates mode;
    template <class E>
    bool operator()(const E& element) const {
        switch (mode) {
        case IncludeTemplates::OnlyTemplates:
            return SceneObjectExtensions::IsTemplate(SceneObjectOf(element));
        case IncludeTemplates::ExcludeTemplates:
            return !SceneObjectExtensions::IsTemplate(SceneObjectOf(element));
        default:
            return true;
        }
    }
};

template <class T>
void Sort(std::vector<engine::Ref<T>>& found, ObjectSortMode sort) {
    if (sort == ObjectSortMode::ByIdentity)
        std::ranges::sort(found, {}, [](const engine::Ref<T>& ref) { return ref.Id().Key(); });
}

} // namespace detail

/// The scene objects or components (pointers, references or checked references)
/// that are templates (OnlyTemplates), that are not (ExcludeTemplates), or all of
/// them (Both, and any other value); lazily.
template <std::ranges::viewable_range R>
auto IncludeTemplatesQuery(R&& objects, IncludeTemplates mode) {
    return std::views::filter(std::forward<R>(objects), detail::TemplateFilter{mode});
}

/// The components of the active scene (with those of inactive objects when
/// `include` says so), filtered by IncludeTemplatesQuery, that are of kind T.
template <class T>
std::vector<engine::Ref<T>> FindAllComponents(engine::Include include = engine::Include::ActiveOnly,
                                              ObjectSortMode sort = ObjectSortMode::None,
                                              IncludeTemplates templates = IncludeTemplates::Both) {
    std::vector<engine::Component*> components;
    engine::World::Current().Scenes().ActiveScene().FindComponents(components, include);
    std::vector<engine::Ref<T>> found;
    for (engine::Component* component : IncludeTemplatesQuery(components, templates)) {
        if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
    detail::Sort(found, sort);
    return found;
}

/// The world's data assets of kind T; disabled ones only with Include::Inactive.
template <class T>
std::vector<engine::Ref<T>> FindAllDataAssets(engine::Include include = engine::Include::ActiveOnly,
                                              ObjectSortMode sort = ObjectSortMode::None) {
    const engine::World& world = engine::World::Current();
    std::vector<engine::Ref<T>> found;
    for (std::size_t i = 0; i < world.DataAssetCount(); ++i) {
        engine::DataAsset& asset = world.DataAssetAt(i);
        if (include == engine::Include::ActiveOnly && !asset.IsEnabled()) continue;
        if (T* match = dynamic_cast<T*>(&asset)) found.emplace_back(match);
    }
    detail::Sort(found, sort);
    return found;
}

/// FindAllDataAssets followed by FindAllComponents, with the same arguments.
template <class T>
std::vector<engine::Ref<T>> FindAllInstances(engine::Include include = engine::Include::ActiveOnly,
                                             ObjectSortMode sort = ObjectSortMode::None,
                                             IncludeTemplates templates = IncludeTemplates::Both) {
    std::vector<engine::Ref<T>> found = FindAllDataAssets<T>(include, sort);
    std::vector<engine::Ref<T>> components = FindAllComponents<T>(include, sort, templates);
    found.insert(found.end(), components.begin(), components.end());
    return found;
}

} // namespace foundation::SequenceExtensions
