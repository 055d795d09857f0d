/*
 * Gives each engine object an identity made of a slot index and a generation, and ends it when the
 * object is retired or destroyed. Construction registers and destruction unregisters; raising the
 * slot's generation at that point makes old identities stop matching. Freed slots wait in a ring
 * buffer before they serve again. The inline lookup in the header reads its own copy of the slot
 * vector's address and size, which Register refreshes whenever the vector grows.
 */
#include <typeinfo>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/type_name.h>

namespace engine {
namespace {

using Slot = detail::RegistrySlot;

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty so that {0, 0} never resolves
    // Freed slots, reused oldest first so that the generations of one slot grow slowly.
    std::vector<std::uint32_t> free = std::vector<std::uint32_t>(1024);
    std::size_t freeHead = 0;
    std::size_t freeCount = 0;
    std::size_t live = 0;

    // The ring holds freeCount entries from freeHead on, wrapping at the end. A full ring is
    // unrolled into twice the space: with freeHead at 3 of 1024, entries 3 to 1023 are copied
    // first, then 0 to 2.
    void PushFree(std::uint32_t index) {
        if (freeCount == free.size()) {
            std::vector<std::uint32_t> grown(free.size() * 2);
            for (std::size_t i = 0; i < freeCount; ++i)
                grown[i] = free[(freeHead + i) % free.size()];
            free = std::move(grown);
            freeHead = 0;
        }
        free[(freeHead + freeCount) % free.size()] = index;
        ++freeCount;
    }

    // Needs at least one entry in the ring; Register checks the count before calling.
    std::uint32_t PopFree() {
        std::uint32_t index = free[freeHead];
        freeHead = (freeHead + 1) % free.size();
        --freeCount;
        return index;
    }
};

Registry& TheRegistry() {
    // Never destroyed, so that objects outliving ordinary statics can still unregister.
    static Registry* registry = new Registry; // NOLINT(cppcoreguidelines-owning-memory)
    return *registry;
}

} // namespace

EngineObject::EngineObject()
    : _id(ObjectRegistry::Register(*this)) {}

EngineObject::EngineObject(std::string name)
    : _id(ObjectRegistry::Register(*this))
    , _name(std::move(name)) {}

EngineObject::~EngineObject() {
    // Does nothing when Retire came first, because the slot's generation has already moved on.
    ObjectRegistry::Unregister(_id);
}

std::string EngineObject::LogName() const {
    std::string type = ShortTypeName(typeid(*this));
    return _name.empty() ? type : _name + " (" + type + ")";
}

ObjectId ObjectRegistry::Register(EngineObject& object) {
    Registry& registry = TheRegistry();
    std::uint32_t index;
    // With 64 slots waiting a new one is appended; with 65 the oldest is taken. This spreads reuse
    // over many slots.
    if (registry.freeCount > 64) {
        index = registry.PopFree();
    } else {
        index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
        // Appending may move the slots, and a stale address would make Find read freed memory.
        _slots = registry.slots.data();
        _slotCount = registry.slots.size();
    }
    Slot& slot = registry.slots[index];
    slot.object = &object;
    slot.views[0] = slot.views[1] = {};
    ++registry.live;
    return {index, slot.generation};
}

void ObjectRegistry::RememberView(ObjectId id, const void* key, void* view) noexcept {
    Registry& registry = TheRegistry();
    if (id.index >= registry.slots.size()) return;
    Slot& slot = registry.slots[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    // A new key moves the latest view to second place and drops the older one; a repeated key is
    // overwritten where it is, so one interface never fills both places.
    if (slot.views[0].key != key) slot.views[1] = slot.views[0];
    slot.views[0] = {key, view};
}

std::size_t ObjectRegistry::LiveCount() noexcept {
    return TheRegistry().live;
}

void ObjectRegistry::Retire(EngineObject& object) noexcept {
    Unregister(object._id);
}

void ObjectRegistry::Unregister(ObjectId id) noexcept {
    Registry& registry = TheRegistry();
    if (id.index == 0 || id.index >= registry.slots.size()) return;
    Slot& slot = registry.slots[id.index];
    if (slot.generation != id.generation) return; // already retired
    slot.object = nullptr;
    slot.views[0] = slot.views[1] = {};
    --registry.live;
    // A slot whose generation would wrap is never used again, so that no identity repeats.
    if (++slot.generation != 0) registry.PushFree(id.index);
}

} // namespace engine

#include <engine/core/ref.h>

namespace engine::detail {

void ThrowDeadReference(ObjectId id) {
    // An identity keeps its nonzero generation after its object dies, which tells a destroyed
    // object from a reference never set.
    throw DeadReferenceError(id ? "The object behind this reference was destroyed."
                                : "The reference was never set.");
}

} // namespace engine::detail
