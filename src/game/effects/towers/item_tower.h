// ItemTower: a vertical stack of item visuals (the pot's output, the shop
// counter, the seasoning station's input and output, the dishes in the cook's
// arms). Entries run bottom first. Add places a visual at its slot under
// `_parent`, `_spacing` visual-units apart, with rising sorting orders so each
// draws over the one below. Remove hands a visual out without releasing it:
// whoever removes it decides where it goes. Visuals that were released,
// destroyed or re-parented behind the tower's back are stale and are dropped
// the next time the tower is read or changed.
//
// ItemTowerSpacer and ItemTowerSpring animate a tower in the late update; both
// skip visuals in flight (their Item component disabled). Flights into a tower
// keep their slots from the moment they start: a station that rebuilds its
// tower lands them first (LandFlights).
//
//   components:
//     ItemTower: { _itemPrefab: kitchen/item, _parent: Stack, _table: Table, _spacing: 0.6,
//                  _sortingLayer: Default, _sortingIndex: 10 }
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/component.h>
#include <engine/tween/tween_handle.h>
#include <game/effects/items/item.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {

class ItemTower final : public engine::Component {
public:
    struct Entry {
        engine::Ref<Item> item;
        float springVelocity = 0.f; ///< Degrees per second, written by the spring.
        float spacing = 0.f;        ///< Current distance from the visual below, eased by the spacer.

        Entry() = default;
        Entry(engine::Ref<Item> visual) noexcept
            : item(visual) {}
        operator const engine::Ref<Item>&() const noexcept { return item; }
    };

    static constexpr std::int32_t INITIAL_CAPACITY = 256;

    static void Describe(engine::Schema<ItemTower>& schema);

    /// Drops stale entries, then counts.
    std::int32_t Count();
    /// Drops stale entries; raises engine::IndexOutOfRangeError outside 0 .. Count() - 1.
    Entry& operator[](std::int32_t index);
    /// Drops stale entries; bottom first.
    std::span<Entry> AsSpan();
    auto begin() { return AsSpan().begin(); }
    auto end() { return AsSpan().end(); }

    /// Puts the visual at `index` (below 0: on top): parented under Parent keeping its world scale,
    /// at its slot, unrotated, with the tower's sorting layer and the order of its slot.
    void Add(Item& item, std::int32_t index);
    /// Hands out the visual at `index`; false (and none) outside the range.
    bool Remove(std::int32_t index, engine::Ref<Item>& item);
    /// Removes the first entry holding the visual; false when it is not in the tower.
    bool Remove(const Item& item);
    /// Gives every visual back to its pool and empties the tower. Stale entries are dropped
    /// first: a visual that went elsewhere is not taken from its new place.
    void Clear();
    /// Drops stale entries, scanning from the top down.
    void CleanupInvalidEntries();
    /// Ends every flight into the tower as a landing where its visual stands (the spacer then
    /// puts it in place).
    void LandFlights();

    engine::SceneObject& Parent() const;
    /// The surface under the tower that a landing squashes; may be none.
    const engine::Ref<engine::SceneObject>& Table() const noexcept { return _table; }
    float Spacing() const noexcept { return _spacing; }
    engine::SortingLayer SortingLayer() const noexcept { return _sortingLayer; }
    std::int16_t SortingIndex() const noexcept { return _sortingIndex; }
    /// The raw entries, stale ones included.
    std::span<const Entry> RawEntries() const noexcept { return _itemTowerQueue; }

    /// The table's running landing squash (written and cancelled by the flights).
    engine::TweenHandle tableMotion;

protected:
    void OnCreate() override;

private:
    bool IsStale(const Entry& entry) const;
    std::vector<Entry>& Queue();

    engine::TemplateRef<Item> _itemPrefab;
    engine::Ref<engine::SceneObject> _parent;
    engine::Ref<engine::SceneObject> _table;
    float _spacing = 0.6f;
    engine::SortingLayer _sortingLayer;
    std::int16_t _sortingIndex = 10;
    std::vector<Entry> _itemTowerQueue;
};

} // namespace game::effects
