/*
 * Keeps the slots of colliders and bodies, and brings them up to date with the scene. Adding a
 * collider or body only fills a slot and marks what must be looked at again; Sync later works
 * through the marks, bodies first, and joins colliders to the trees and the solver. Leaving is
 * immediate: contacts end, proxies and fixtures go, and the exit events are sent once the slots
 * are consistent again. Slots are addressed by index because their vectors may grow and move.
 */
#include <algorithm>

#include <engine/core/log.h>
#include <engine/physics/physics_state.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/scene_runtime.h>

namespace engine::detail {
namespace {

// The slot freed last is reused first and keeps its old contents, so the caller must set what
// matters. Appending may move the vector, which ends any reference to a slot taken earlier.
template <class Slot>
std::int32_t Take(std::vector<Slot>& slots, std::vector<std::int32_t>& free) {
    if (!free.empty()) {
        const std::int32_t slot = free.back();
        free.pop_back();
        return slot;
    }
    slots.emplace_back();
    return static_cast<std::int32_t>(slots.size() - 1);
}

void Forget(std::vector<std::int32_t>& list, std::int32_t value) {
    std::erase(list, value);
}

} // namespace

PhysicsState::PhysicsState() {
    matrix.fill(~std::uint32_t{0});
    world.SetContactFilter(&layerFilter);
    // Sleeping bodies keep stale contacts when teleported; bodies here are few and busy.
    world.SetAllowSleeping(false);
    b2BodyDef def;
    def.type = b2_staticBody;
    // Holds the fixtures of colliders that have no body. It stays at the origin, so their local
    // shapes equal their world shapes.
    ground = world.CreateBody(&def);
}

PhysicsState::~PhysicsState() = default;

// Colliders of one owner never meet, whatever the matrix says. Only the row of `a` is read, so the
// matrix has to be symmetric.
bool PhysicsState::Meets(const ColliderSlot& a, const ColliderSlot& b) const {
    return a.owner != b.owner && ((matrix[static_cast<std::size_t>(a.layer)] >> b.layer) & 1u) != 0;
}

std::int32_t PhysicsState::AddCollider(Collider& collider) {
    const std::int32_t index = Take(colliders, freeColliders);
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    slot.used = true;
    slot.collider = Ref<Collider>(collider);
    slot.serial = collider.Serial();
    slot.trigger = collider.IsTrigger();
    slot.layer = collider.Object().Layer();
    // These two flags force a full look at the next Sync. Without them a reused slot whose old
    // version happened to match could be taken for unchanged.
    slot.resolve = true;
    slot.reshape = true;
    slot.receiversStep = ~std::uint64_t{0};
    // Room for a crowd's worth of contacts (a monster's bite in a pack touches a score of
    // others), so that a busy step does not grow it.
    slot.pairs.reserve(32);
    MarkStale(index);
    return index;
}

/// Takes the collider out of the trees and the solver and ends its contacts; their exits go to `out`.
static void Unjoin(PhysicsState& state, std::int32_t index, std::vector<ContactEvent>& out) {
    ColliderSlot& slot = state.colliders[static_cast<std::size_t>(index)];
    // RemovePair has to take the pair out of this list for the loop to end. The exit event is made
    // first, while the pair still exists.
    while (!slot.pairs.empty()) {
        const std::int32_t pair = slot.pairs.back().pair;
        // A pair whose enter is still to come ends silently.
        if (state.pairs[static_cast<std::size_t>(pair)].announced)
            out.push_back(state.MakeEvent(pair, ContactPhase::Exit));
        state.RemovePair(pair);
    }
    state.RemoveProxy(slot);
    state.DestroyFixtures(slot);
    slot.joined = false;
    // The flag and the list change together: an index is in `moved` exactly while its flag is set.
    if (slot.moved) {
        slot.moved = false;
        Forget(state.moved, index);
    }
}

// Hands out one list per nesting level: the outermost parting gets list 0, one begun from its
// callbacks list 1. The lists sit behind pointers, so a reference stays valid when `partings`
// grows. Each call needs its EndParting, in reverse order.
std::vector<ContactEvent>& PhysicsState::BeginParting() {
    if (partingDepth == partings.size()) partings.push_back(std::make_unique<std::vector<ContactEvent>>());
    std::vector<ContactEvent>& list = *partings[partingDepth++];
    list.clear();
    return list;
}

void PhysicsState::EndParting(std::vector<ContactEvent>& list) {
    // The callbacks may part more colliders, each on a list of its own.
    Dispatch(list);
    list.clear();
    // Lowered only after the dispatch; otherwise a nested parting would clear the list being sent.
    --partingDepth;
}

void PhysicsState::RemoveCollider(std::int32_t index) {
    std::vector<ContactEvent>& exits = BeginParting();
    Unjoin(*this, index, exits);
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    if (slot.body != NONE) Forget(bodies[static_cast<std::size_t>(slot.body)].colliders, index);
    slot.body = NONE;
    slot.used = false;
    slot.collider.Reset();
    freeColliders.push_back(index);
    // Sent last, when the slot is already free: a callback may add a collider that takes this very
    // slot or moves the vector.
    EndParting(exits);
}

std::int32_t PhysicsState::AddBody(RigidBody& body) {
    const std::int32_t index = Take(bodies, freeBodies);
    BodySlot& slot = bodies[static_cast<std::size_t>(index)];
    slot.used = true;
    slot.body = Ref<RigidBody>(body);
    slot.colliders.clear();
    // A body that is not simulated still gets a slot, but without a Box2D body, and ResolveBody
    // then keeps its colliders out of physics.
    if (body.Simulated()) CreateB2Body(slot);
    AdoptColliders(body);
    return index;
}

void PhysicsState::AdoptColliders(RigidBody& body) {
    // Colliders at or below it may now belong to it rather than to a body further up, or to none.
    adopted.clear();
    body.Object().GetComponentsInChildren<Collider>(adopted);
    for (Collider* collider : adopted) {
        // A collider without a slot needs no mark, as AddCollider sets `resolve` itself.
        if (collider->_slot == NONE) continue;
        colliders[static_cast<std::size_t>(collider->_slot)].resolve = true;
        MarkStale(collider->_slot);
    }
    adopted.clear();
}

// Ends the body's part in the solver but keeps its slot. Its colliders lose their contacts at once
// and look for an owner again at the next Sync.
void PhysicsState::DropBody(std::int32_t index) {
    BodySlot& slot = bodies[static_cast<std::size_t>(index)];
    std::vector<ContactEvent>& exits = BeginParting();
    for (const std::int32_t collider : slot.colliders) {
        // Must come before DestroyB2Body: Box2D frees a body's fixtures along with it, and the
        // slots would be left pointing at them.
        Unjoin(*this, collider, exits);
        ColliderSlot& attached = colliders[static_cast<std::size_t>(collider)];
        attached.body = NONE;
        attached.resolve = true;
        MarkStale(collider);
    }
    slot.colliders.clear();
    DestroyB2Body(slot);
    EndParting(exits);
}

void PhysicsState::RemoveBody(std::int32_t index) {
    DropBody(index);
    // Looked up only now, since callbacks run by DropBody may have added bodies and moved the
    // vector.
    BodySlot& slot = bodies[static_cast<std::size_t>(index)];
    slot.used = false;
    slot.body.Reset();
    freeBodies.push_back(index);
}

void PhysicsState::Sync() {
    if (World* current = World::TryCurrent()) {
        current->Runtime().TakeChanged([this](SceneObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                Component& component = object.ComponentAt(i);
                if (const auto* collider = SceneObject::Cast<Collider>(component)) {
                    if (collider->_slot != NONE) MarkStale(collider->_slot);
                } else if (const auto* body = SceneObject::Cast<RigidBody>(component)) {
                    if (body->_slot != NONE) MarkBodyStale(body->_slot);
                }
            }
        });
    }
    // In the order of the slots, as a look at every slot would go: fixtures are made in this
    // order, and the solver's results follow it.
    std::sort(staleBodies.begin(), staleBodies.end());
    // Bodies go first because SyncCollider measures a collider's local shape from its body's
    // position in the solver. The other order would take a teleport for a change of shape.
    for (const std::int32_t index : staleBodies) {
        BodySlot& body = bodies[static_cast<std::size_t>(index)];
        body.stale = false;
        if (body.used && body.b2) SyncBody(body);
    }
    staleBodies.clear();
    std::sort(staleColliders.begin(), staleColliders.end());
    for (const std::int32_t index : staleColliders) {
        ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
        slot.stale = false;
        // A slot may have been freed after it was marked, so its index can still be in the list.
        if (slot.used) SyncCollider(index);
    }
    staleColliders.clear();
}

// The flag keeps an index from entering the list twice, however many changes come before the next
// Sync.
void PhysicsState::MarkStale(std::int32_t index) {
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    if (slot.stale) return;
    slot.stale = true;
    staleColliders.push_back(index);
}

void PhysicsState::MarkBodyStale(std::int32_t index) {
    BodySlot& slot = bodies[static_cast<std::size_t>(index)];
    if (slot.stale) return;
    slot.stale = true;
    staleBodies.push_back(index);
}

void PhysicsState::SyncBody(BodySlot& body) {
    RigidBody* component = body.body.TryGet();
    if (!component || !body.b2) return;
    const std::uint64_t version = component->Transform().Version();
    // Solve stores the version its own write produces, so the solver's motion is not taken for a
    // teleport here.
    if (version == body.version) return;
    body.version = version;
    const Vector2 position(component->Transform().Position());
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    // A change of depth or rotation alone also raises the version, but leaves the solver's body
    // where it is.
    if (ToB2(position) == body.b2->GetPosition()) return;
    body.b2->SetTransform(ToB2(position), 0.f);
    // Both ends of the step take the new place, so the jump is not recorded as motion.
    body.before = body.after = position;
}

void PhysicsState::SyncCollider(std::int32_t index) {
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    Collider* collider = slot.collider.TryGet();
    if (!collider) return;
    const std::uint64_t version = collider->Transform().Version();
    // A new version may be a new parent, and so a new body.
    if (version != slot.version || slot.resolve) ResolveBody(index, *collider);
    const int layer = collider->Object().Layer();
    if (layer != slot.layer) {
        // The layer decides the tree and the solver's filter, so both are refreshed even if the
        // transform has not changed.
        slot.layer = layer;
        RelayerProxy(slot);
        for (std::uint8_t i = 0; i < slot.fixtureCount; ++i)
            slot.fixtures[i]->Refilter();
        MarkMoved(index);
    }
    if (!slot.eligible) return;
    if (slot.joined && version == slot.version && !slot.reshape) return;
    const bool resized = slot.reshape;
    slot.version = version;
    slot.reshape = false;
    const QueryShape shape = collider->ComputeShape();
    // The exits go to `deferred`, so no callback runs in the middle of Sync. The warning comes
    // once per departure, as the collider is then no longer joined.
    if (!shape.IsFinite()) {
        if (slot.joined) {
            Log::Warning("A collider left physics: its transform is not finite.", *collider);
            Unjoin(*this, index, deferred);
        }
        return;
    }
    slot.shape = shape;
    const b2Vec2 origin =
        slot.body != NONE ? bodies[static_cast<std::size_t>(slot.body)].b2->GetPosition() : b2Vec2(0.f, 0.f);
    // Bodies do not rotate in the solver, so a shift is enough: a corner at (5, 2) on a body at
    // (4, 2) becomes (1, 0).
    const QueryShape local = shape.Translated(-FromB2(origin));
    // A collider that moves with its body keeps the same local shape, and so its fixtures and the
    // solver's contacts.
    const bool refit = !slot.joined || resized || !Close(local, slot.local);
    if (refit) slot.local = local;
    // Set before the calls below, as RebuildFixtures makes nothing and MarkMoved does nothing for
    // a collider that is not joined.
    slot.joined = true;
    MoveProxy(slot);
    if (refit) RebuildFixtures(slot);
    MarkMoved(index);
}

void PhysicsState::ResolveBody(std::int32_t index, Collider& collider) {
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    slot.resolve = false;
    RigidBody* body = RigidBody::Of(collider.Object());
    std::int32_t found = NONE;
    slot.eligible = true;
    if (body) {
        found = body->_slot;
        // This check lets SyncCollider read the position of `slot.body` without testing for a
        // missing Box2D body.
        slot.eligible = found != NONE && bodies[static_cast<std::size_t>(found)].b2 != nullptr;
    }
    if (!slot.eligible) {
        // Its body is disabled or not simulated: it meets nothing until that changes.
        if (slot.joined) Unjoin(*this, index, deferred);
        found = NONE;
    }
    // Colliders under one body share its id. Without a body the object's id is used, so two
    // colliders on the same object do not meet either.
    slot.owner = body ? body->Id() : collider.Object().Id();
    if (found == slot.body) return;
    if (slot.body != NONE) Forget(bodies[static_cast<std::size_t>(slot.body)].colliders, index);
    slot.body = found;
    if (found != NONE) bodies[static_cast<std::size_t>(found)].colliders.push_back(index);
    // Joined again below, on the new body, keeping its contacts.
    slot.reshape = true;
    DestroyFixtures(slot);
}

ObjectId PhysicsState::OwnerOf(const Collider& collider) const {
    // The stored owner dates from the last ResolveBody; a collider without a slot has its owner
    // worked out from the scene.
    if (collider._slot != NONE) return colliders[static_cast<std::size_t>(collider._slot)].owner;
    const RigidBody* body = RigidBody::Of(collider.Object());
    return body ? body->Id() : collider.Object().Id();
}

void PhysicsState::MarkMoved(std::int32_t index) {
    ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    if (slot.moved || !slot.joined) return;
    slot.moved = true;
    moved.push_back(index);
}

bool PhysicsState::Close(const QueryShape& a, const QueryShape& b) {
    // Rounding in a teleport's transform is no reason to rebuild the solver's shapes.
    constexpr float SAME = 1e-5f;
    const auto ca = a.Corners();
    const auto cb = b.Corners();
    if (ca.size() != cb.size() || std::abs(a.Radius() - b.Radius()) > SAME) return false;
    // Corners are compared in order, so the same outline started at another corner counts as
    // different. That costs a rebuild and nothing more.
    for (std::size_t i = 0; i < ca.size(); ++i) {
        if (std::abs(ca[i].x - cb[i].x) > SAME || std::abs(ca[i].y - cb[i].y) > SAME) return false;
    }
    return true;
}

} // namespace engine::detail
