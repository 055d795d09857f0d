// ViewAbleCollection: shows a sequence of values through a pool of interface
// views, one view per value, cloned from a template view under a parent and
// reused across refreshes. Views left over from a longer earlier sequence are
// switched off, never destroyed; a view whose object is inactive counts as free.
//
// A view is a component that can be given a value to show:
//
//     void SetView(const Value& value);
//
// SetView does not activate a view: one that must appear when bound activates
// itself in SetView, or its owner does.
#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/containers/inline_list.h>

namespace foundation {

template <class V, class T>
concept ViewAble =
    std::derived_from<V, engine::Component> && requires(V& view, const T& value) { view.SetView(value); };

template <class TViewable, class TParent, class T>
    requires ViewAble<TViewable, T> && std::derived_from<TParent, engine::Component>
class ViewAbleCollection {
public:
    ViewAbleCollection() = default;
    ViewAbleCollection(engine::Ref<TViewable> viewTemplate, engine::Ref<TParent> spawnParent)
        : _viewAbleTemplate(viewTemplate)
        , _spawnParent(spawnParent) {}

    /// Binds view i to value i, switches off the remaining views, and returns the bound ones.
    template <std::ranges::input_range Values>
    std::span<const engine::Ref<TViewable>> SetViews(Values&& values) {
        if constexpr (std::ranges::sized_range<Values>) {
            _pool.EnsureCapacity(static_cast<std::int32_t>(std::ranges::size(values)));
        }
        std::int32_t bound = 0;
        for (auto&& value : values)
            GetViewAble(bound++).SetView(value);
        for (std::int32_t i = bound; i < _pool.Count(); ++i) {
            if (TViewable* view = _pool[i].TryGet()) view->Object().SetActive(false);
        }
        return AsSpan().first(static_cast<std::size_t>(bound));
    }

    /// Binds the value to the first free view, or to a new one.
    TViewable& Add(const T& value) {
        TViewable& view = GetFirstEmptyViewAble();
        view.SetView(value);
        return view;
    }

    /// The first view whose object is inactive (a destroyed one is replaced in its place),
    /// else a new view at the end.
    TViewable& GetFirstEmptyViewAble() {
        for (std::int32_t i = 0; i < _pool.Count(); ++i) {
            TViewable* view = _pool[i].TryGet();
            if (!view || view->Object().IsDestroyRequested()) return GetViewAble(i);
            if (!view->Object().ActiveSelf()) return *view;
        }
        return GetViewAble(_pool.Count());
    }

    /// The live view at the position, else a new view stored there.
    TViewable& GetViewAble(std::int32_t position) {
        if (position < 0) throw engine::ArgumentOutOfRangeError("A view's position must not be negative.");
        if (position < _pool.Count()) {
            if (TViewable* view = _pool[position].TryGet(); view && !view->Object().IsDestroyRequested()) {
                return *view;
            }
        }
        TViewable& made = Instantiate();
        _pool.Set(position, engine::Ref<TViewable>(made));
        return made;
    }

    /// Every view made so far, in order; destroyed ones read as none.
    std::span<const engine::Ref<TViewable>> AsSpan() const noexcept { return _pool.AsSpan(); }
    auto begin() const noexcept { return AsSpan().begin(); }
    auto end() const noexcept { return AsSpan().end(); }

    /// Switches off every view that still exists.
    void DisableAll() {
        // By index: a view's disable callbacks may grow the collection.
        for (std::int32_t i = 0; i < _pool.Count(); ++i) {
            if (TViewable* view = _pool[i].TryGet()) view->Object().SetActive(false);
        }
    }

    /// The template view and the parent of new views are authored.
    static void Describe(engine::Schema<ViewAbleCollection>& schema) {
        schema.Field("viewAbleTemplate", &ViewAbleCollection::_viewAbleTemplate).Required();
        schema.Field("spawnParent", &ViewAbleCollection::_spawnParent).Required();
    }

private:
    engine::Ref<TViewable> _viewAbleTemplate;
    engine::Ref<TParent> _spawnParent;

    TViewable& Instantiate() {
        return engine::Clone(_viewAbleTemplate.Get(), engine::Placement::Under(_spawnParent->Transform()));
    }

    InlineList<engine::Ref<TViewable>> _pool{0};
};

} // namespace foundation
