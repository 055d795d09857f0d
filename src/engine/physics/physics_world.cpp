/*
 * Runs the physics step and routes the requests of colliders and bodies to the PhysicsState it
 * owns. A component is tied to that state only by its `_slot`: Join fills it, Leave resets it to
 * NONE, and the other calls test it before they index a slot. While a body has no Box2D body, its
 * velocity lives in the component and its position in the transform; otherwise Box2D's values are
 * used, after a sync where position matters. Changes to shape, body or layers mostly just mark
 * slots, and the next sync or step does the work.
 */
#include <cmath>

#include <engine/core/errors.h>
#include <engine/core/time.h>
#include <engine/physics/physics_state.h>
#include <engine/physics/physics_world.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {
namespace {

// Rejects NaN and both infinities. The callers run it before they write anything, so a refused
// value leaves the body unchanged.
void RequireFinite(Vector2 value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw ArgumentOutOfRangeError(std::string(what) + " must be finite.");
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : _state(std::make_unique<PhysicsState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::RunPhase(FramePhase phase) {
    if (phase != FramePhase::PhysicsSimulate) return;
    PhysicsState& state = *_state;
    state.Sync();
    state.Solve();
    // Counted up before the contact updates, so that the pairs they stamp carry the number of the
    // step just solved.
    ++state.step;
    state.events.clear();
    // Exits that syncing put aside become the start of this step's events, and `deferred` takes
    // over the emptied list with its storage.
    state.events.swap(state.deferred);
    state.UpdateTriggers();
    state.UpdateCollisions();
    state.SortEvents();
    // Flags and list are reset together before any handler runs, so a collider that a handler
    // moves is marked afresh for the next step.
    for (const std::int32_t index : state.moved)
        state.colliders[static_cast<std::size_t>(index)].moved = false;
    state.moved.clear();
    // Handlers may move, part and add colliders: none of that touches this list.
    state.Dispatch(state.events);
}

void PhysicsWorld::Join(Collider& collider) {
    collider._slot = _state->AddCollider(collider);
    collider.Transform().Watch();
}

void PhysicsWorld::Leave(Collider& collider) {
    // The slot is cleared before RemoveCollider raises its exits, so handlers already find the
    // collider unregistered, and a repeated Leave returns at the next line.
    const std::int32_t slot = std::exchange(collider._slot, NONE);
    if (slot == NONE) return;
    collider.Transform().Unwatch();
    _state->RemoveCollider(slot);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider._slot == NONE) return;
    _state->colliders[static_cast<std::size_t>(collider._slot)].reshape = true;
    _state->MarkStale(collider._slot);
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    if (a._slot == NONE || b._slot == NONE) return false;
    // Reading the links of `a` is enough, since each link names the collider on the other side.
    // The answer is as of the contacts kept now; nothing is synced first.
    for (const PairLink& link : _state->colliders[static_cast<std::size_t>(a._slot)].pairs) {
        if (link.other == b._slot) return true;
    }
    return false;
}

void PhysicsWorld::Join(RigidBody& body) {
    body._slot = _state->AddBody(body);
    body.Transform().Watch();
    ++_enabledBodies;
}

void PhysicsWorld::Leave(RigidBody& body) {
    const std::int32_t slot = std::exchange(body._slot, NONE);
    if (slot == NONE) return;
    body.Transform().Unwatch();
    _state->RemoveBody(slot);
    // Reached only by a body that held a slot, so a repeated Leave cannot wrap the unsigned count
    // below zero.
    --_enabledBodies;
}

void PhysicsWorld::Orphan(RigidBody& body) {
    _state->AdoptColliders(body);
}

void PhysicsWorld::Rebuild(RigidBody& body) {
    if (body._slot == NONE) return;
    BodySlot& slot = _state->bodies[static_cast<std::size_t>(body._slot)];
    if (!body.Simulated()) {
        _state->DropBody(body._slot);
    } else if (!slot.b2) {
        _state->CreateB2Body(slot);
        // The new Box2D body has to exist first: the colliders marked here look for it at the next
        // sync.
        _state->AdoptColliders(body);
    } else {
        // Box2D keeps the fixtures and contacts.
        slot.b2->SetType(body.Type() == BodyType::Dynamic     ? b2_dynamicBody
                         : body.Type() == BodyType::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody);
        // SetType makes Box2D work out the mass again from the fixtures, so the fixed mass of 1
        // must be put back after it.
        GiveMass(*slot.b2);
    }
}

Vector2 PhysicsWorld::Velocity(const RigidBody& body) const {
    if (body._slot == NONE) return body._velocity;
    const BodySlot& slot = _state->bodies[static_cast<std::size_t>(body._slot)];
    return slot.b2 ? FromB2(slot.b2->GetLinearVelocity()) : body._velocity;
}

void PhysicsWorld::SetVelocity(RigidBody& body, Vector2 velocity) {
    RequireFinite(velocity, "A velocity");
    b2Body* b2 = body._slot == NONE ? nullptr : _state->bodies[static_cast<std::size_t>(body._slot)].b2;
    if (b2) {
        b2->SetLinearVelocity(ToB2(velocity));
    } else if (body.Type() != BodyType::Static) {
        body._velocity = velocity;
    }
}

void PhysicsWorld::AddForce(RigidBody& body, Vector2 force, ForceMode mode) {
    RequireFinite(force, "A force");
    b2Body* b2 = body._slot == NONE ? nullptr : _state->bodies[static_cast<std::size_t>(body._slot)].b2;
    if (mode == ForceMode::Force) {
        // A force acts over a solver step, so without a Box2D body it has no effect and is not
        // stored. `true` wakes a sleeping body.
        if (b2) b2->ApplyForceToCenter(ToB2(force), true);
    } else if (b2) {
        b2->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else if (body.Type() == BodyType::Dynamic) {
        // An impulse of (3, 0) on a velocity of (1, 0) gives (4, 0).
        body._velocity += force; // a mass of 1
    }
}

Vector2 PhysicsWorld::Position(const RigidBody& body) const {
    if (body._slot != NONE) {
        BodySlot& slot = _state->bodies[static_cast<std::size_t>(body._slot)];
        if (slot.b2) {
            // Takes in a transform written since the last sync, which Box2D's position would not
            // show yet.
            _state->SyncBody(slot);
            return FromB2(slot.b2->GetPosition());
        }
    }
    return Vector2(body.Transform().Position());
}

void PhysicsWorld::SetPosition(RigidBody& body, Vector2 position) {
    RequireFinite(position, "A position");
    engine::Transform& transform = body.Transform();
    transform.SetPosition({position, transform.Position().z});
    // Synced at once, so that the Box2D body does not wait for the next step to follow; z stays as
    // it was.
    if (body._slot != NONE) _state->SyncBody(_state->bodies[static_cast<std::size_t>(body._slot)]);
}

Vector2 PhysicsWorld::DrawnPosition(const RigidBody& body) const {
    if (body._slot == NONE) return Position(body);
    BodySlot& slot = _state->bodies[static_cast<std::size_t>(body._slot)];
    if (!slot.b2) return Position(body);
    _state->SyncBody(slot);
    // The share of a step that has passed since the last one. With a step of 0.02 s, 0.005 s after
    // it gives 0.25, so a body that went from x = 2 to x = 4 is drawn at 2.5. The clamp keeps
    // drawing between the two known positions, never ahead of the solver.
    const double into =
        (Time::GameTimeAsDouble() - _state->stepTime) / static_cast<double>(Time::PHYSICS_STEP);
    const float t = static_cast<float>(std::clamp(into, 0.0, 1.0));
    return slot.before + (slot.after - slot.before) * t;
}

void PhysicsWorld::SetLayerMatrix(const std::array<std::uint32_t, 32>& matrix) {
    PhysicsState& state = *_state;
    state.matrix = matrix;
    // Pairs are judged again at the next step, and the solver asks its filter again.
    for (std::size_t i = 0; i < state.colliders.size(); ++i) {
        ColliderSlot& slot = state.colliders[i];
        // Freed slots stay in the vector for reuse and hold no collider to judge.
        if (!slot.used) continue;
        state.MarkMoved(static_cast<std::int32_t>(i));
        for (std::uint8_t f = 0; f < slot.fixtureCount; ++f)
            slot.fixtures[f]->Refilter();
    }
}

const std::array<std::uint32_t, 32>& PhysicsWorld::LayerMatrix() const noexcept {
    return _state->matrix;
}

} // namespace engine::detail
