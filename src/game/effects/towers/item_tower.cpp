/*
 * Keeps a bottom-first list of entries in step with the visuals parented under one object. Visuals
 * can leave without telling the tower, so reads and changes by index sweep out stale entries
 * first, which may shift the indices of those that stay. Add derives a visual's pose and sorting
 * from its slot, while Remove only erases the entry. Clear and LandFlights call into visuals from
 * a separate list, because those calls may come back to the tower.
 */
#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/errors.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/towers/item_tower.h>

namespace game::effects {

void ItemTower::Describe(engine::Schema<ItemTower>& schema) {
    schema.Field("_itemPrefab", &ItemTower::_itemPrefab);
    schema.Field("_parent", &ItemTower::_parent).Required();
    schema.Field("_table", &ItemTower::_table);
    schema.Field("_spacing", &ItemTower::_spacing);
    schema.Field("_sortingLayer", &ItemTower::_sortingLayer);
    schema.Field("_sortingIndex", &ItemTower::_sortingIndex).FormerName("sortingIndex");
}

void ItemTower::OnCreate() {
    Queue();
}

std::vector<ItemTower::Entry>& ItemTower::Queue() {
    // Capacity is 0 before the first use and again after Clear has swapped the buffer away, so
    // both cases reserve here.
    if (_itemTowerQueue.capacity() == 0) _itemTowerQueue.reserve(INITIAL_CAPACITY);
    return _itemTowerQueue;
}

bool ItemTower::IsStale(const Entry& entry) const {
    const Item* item = entry.item.TryGet();
    if (!item || item->Object().IsDestroyRequested() || !item->IsActive()) return true;
    // Only the direct parent counts: a visual moved deeper below `_parent` is stale as well.
    return item->Object().Parent() != _parent.TryGet();
}

void ItemTower::CleanupInvalidEntries() {
    std::vector<Entry>& queue = Queue();
    // Going down keeps the unvisited indices valid after an erase: erasing entry 3 of 5 moves old
    // entry 4, already checked, into its place. The test before the decrement ends the loop at 0
    // without wrapping the unsigned index.
    for (std::size_t i = queue.size(); i-- > 0;) {
        if (IsStale(queue[i])) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::int32_t ItemTower::Count() {
    CleanupInvalidEntries();
    return static_cast<std::int32_t>(_itemTowerQueue.size());
}

ItemTower::Entry& ItemTower::operator[](std::int32_t index) {
    // Count sweeps before the comparison, so the index is checked against the same list it then
    // reads.
    if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeError();
    return _itemTowerQueue[static_cast<std::size_t>(index)];
}

std::span<ItemTower::Entry> ItemTower::AsSpan() {
    CleanupInvalidEntries();
    return _itemTowerQueue;
}

engine::SceneObject& ItemTower::Parent() const {
    return _parent.Get();
}

void ItemTower::Add(Item& item, std::int32_t index) {
    const std::int32_t count = Count();
    if (index < 0) index = count;
    // An index equal to the count is valid and appends.
    if (index > count) throw engine::IndexOutOfRangeError();

    // Parenting comes first, because the local scale read next and the local position set after it
    // are relative to the new parent.
    item.Object().SetParent(&Parent(), true);
    const float prefabScaleY =
        _itemPrefab ? _itemPrefab.Get().Root().scale.y : item.Transform().LocalScale().y;
    // With spacing 0.6, index 3 and a prefab scale of 0.5 the visual stands at 0.6 * 3 * 0.5 =
    // 0.9.
    item.Transform().SetLocalPositionAndRotation(
        engine::Vector3(0.f, _spacing * static_cast<float>(index) * prefabScaleY, 0.f),
        engine::Quaternion(1.f, 0.f, 0.f, 0.f));

    Entry entry{engine::Ref<Item>(item)};
    // The bottom entry has no gap below it. When a visual is inserted under it, its stored 0 is
    // where the spacer starts opening the new gap.
    entry.spacing = index == 0 ? 0.f : _spacing;
    _itemTowerQueue.insert(_itemTowerQueue.begin() + index, entry);

    engine::SpriteRenderer& renderer = item.Renderer();
    renderer.SetSortingLayer(_sortingLayer);
    if (index <= 0) {
        renderer.SetSortingOrder(_sortingIndex);
    } else {
        // Reading the order from the visual below, not from the index, keeps a new top one in
        // front after removals: if 10 leaves the orders 10, 11, 12, the next on top gets 13.
        const Item& below = _itemTowerQueue[static_cast<std::size_t>(index - 1)].item.Get();
        renderer.SetSortingOrder(below.Renderer().SortingOrder() + 1);
    }
}

bool ItemTower::Remove(std::int32_t index, engine::Ref<Item>& item) {
    if (index < 0 || index >= Count()) {
        item = {};
        return false;
    }
    const auto at = _itemTowerQueue.begin() + index;
    // Copied out before the erase, which invalidates the iterator.
    item = at->item;
    _itemTowerQueue.erase(at);
    return true;
}

bool ItemTower::Remove(const Item& item) {
    CleanupInvalidEntries();
    for (auto it = _itemTowerQueue.begin(); it != _itemTowerQueue.end(); ++it) {
        if (it->item.Id() == item.Id()) {
            _itemTowerQueue.erase(it);
            return true;
        }
    }
    return false;
}

void ItemTower::Clear() {
    CleanupInvalidEntries();
    // Releasing runs callbacks (a flight's landing among them) that may read the tower: empty it
    // before any visual goes.
    std::vector<Entry> entries;
    entries.swap(_itemTowerQueue);
    Queue();
    for (const Entry& entry : entries) {
        // Resolved one at a time, since releasing an earlier visual may have destroyed this one.
        if (Item* visual = entry.item.TryGet()) visual->Release();
    }
}

void ItemTower::LandFlights() {
    // A landing resumes its caller inside the call, which may change the tower: walk a copy.
    std::vector<engine::Ref<Item>> flying;
    for (const Entry& entry : AsSpan()) {
        if (const Item* item = entry.item.TryGet(); item && !item->Enabled()) flying.push_back(entry.item);
    }
    for (const engine::Ref<Item>& each : flying) {
        // An earlier landing may have removed this visual from the scene, so the reference is
        // resolved again.
        if (Item* item = each.TryGet()) item->LandFlight();
    }
}

} // namespace game::effects
