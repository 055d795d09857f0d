// The physics world's records (engine-internal: includes Box2D). Colliders and
// bodies live in slots that keep their storage when reused, so that a warm
// game allocates nothing for them; every slot holds a Ref to its component and
// is emptied when the component leaves, so no slot outlives its component.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/physics/physics_types.h>
#include <engine/physics/physics_world.h>
#include <engine/physics/query_shape.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {

/// Pair::contactStart before this step's points are placed, and for pairs nobody listens to.
inline constexpr std::uint32_t NO_CONTACTS = ~std::uint32_t{0};
inline constexpr std::uint32_t NOT_WANTED = ~std::uint32_t{0} - 1;

inline b2Vec2 ToB2(Vector2 v) noexcept {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) noexcept {
    return {v.x, v.y};
}

/// One of a collider's contacts: the pair and the collider on its other side, so that looking
/// through a crowd's contacts reads no pair.
struct PairLink {
    std::int32_t pair = NONE;
    std::int32_t other = NONE;
    bool solid = false;
};

struct alignas(64) ColliderSlot {
    // What every sync and every search of a crowd reads comes first, in one cache line.
    Ref<Collider> collider;
    std::uint64_t serial = 0;
    std::uint64_t version = 0; ///< Of the transform, when last read.
    ObjectId owner;            ///< Its body, or its object without one: colliders of one owner never meet.
    b2AABB box{};              ///< Tight bounds of `shape`.
    int layer = 0;
    bool used = false;
    bool trigger = false;
    bool joined = false;        ///< In the trees, meeting others.
    bool eligible = false;      ///< Its body (if any) is enabled and simulated.
    bool resolve = false;       ///< Its body must be found again.
    bool reshape = false;       ///< Its size changed.
    bool moved = false;         ///< Its shape changed since the last contact update.
    bool stale = false;         ///< In `staleColliders`: the next sync looks at it.
    std::uint8_t receivers = 0; ///< The Bit of each contact callback that a component of its side takes.
    std::uint64_t receiversStep = ~std::uint64_t{0};
    std::int32_t proxy = b2_nullNode;
    int proxyLayer = 0; ///< The layer whose tree holds `proxy`.
    std::int32_t body = NONE;
    std::uint8_t fixtureCount = 0;
    std::array<b2Fixture*, 3> fixtures{};
    QueryShape shape; ///< In the world.
    QueryShape local; ///< Less the body's position, for attached colliders.
    std::vector<PairLink> pairs;
};

struct BodySlot {
    Ref<RigidBody> body;
    b2Body* b2 = nullptr; ///< None while not simulated.
    std::uint64_t version = 0;
    Vector2 before{0.f}; ///< Positions around the last step, for drawing.
    Vector2 after{0.f};
    std::vector<std::int32_t> colliders;
    bool used = false;
    bool stale = false; ///< In `staleBodies`.
};

/// Two colliders that touch, the one created first as `a`.
struct Pair {
    std::int32_t a = NONE;
    std::int32_t b = NONE;
    bool used = false;
    bool solid = false;
    bool fresh = false;        ///< Began in this step.
    bool announced = false;    ///< Its enter was raised: only then does it end with an exit.
    std::uint64_t touched = 0; ///< The last step that found it.
    std::uint64_t counted = 0; ///< The last step that counted its points.
    std::uint32_t contactStart = 0;
    std::uint32_t contactCount = 0; ///< Points for one side; the other side's follow.
    std::uint32_t contactWritten = 0;
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

struct ContactEvent {
    Ref<Collider> a;
    Ref<Collider> b;
    /// The objects of their bodies, when not their own objects: they receive the callbacks too.
    Ref<SceneObject> aBody;
    Ref<SceneObject> bBody;
    std::uint64_t serialA = 0;
    std::uint64_t serialB = 0;
    std::int32_t pair = NONE; ///< For enter and stay: the pair that must still exist.
    ContactPhase phase = ContactPhase::Enter;
    bool solid = false;
    std::uint32_t contactStart = 0;
    std::uint32_t contactCount = 0;
};

/// A query's match, before sorting.
struct Found {
    float distance = 0.f;
    std::uint64_t serial = 0;
    std::int32_t slot = NONE;
    Geometry::Meeting meeting;
};

/// The bounds of one kind of collider (triggers or solid ones), a tree for each layer, so that a
/// search asks only the layers that it can meet.
struct LayerTrees {
    std::array<b2DynamicTree, 32> trees;
    std::array<std::int32_t, 32> counts{};
    std::uint32_t occupied = 0; ///< A bit for each layer whose tree holds a proxy.

    std::int32_t Add(int layer, const b2AABB& box, std::int32_t slot);
    void Remove(int layer, std::int32_t proxy);
};

struct PhysicsState;

/// Gives a dynamic body the mass of 1 that every body has, and no inertia.
void GiveMass(b2Body& body);

/// Asks the layer matrix about solid fixtures.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(PhysicsState& state)
        : _state(&state) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    PhysicsState* _state;
};

struct PhysicsState {
    PhysicsState();
    ~PhysicsState();
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;

    // Registry (physics_registry.cpp).
    std::int32_t AddCollider(Collider& collider);
    /// Ends the collider's contacts (with exits, at once) and frees its slot.
    void RemoveCollider(std::int32_t slot);
    std::int32_t AddBody(RigidBody& body);
    void RemoveBody(std::int32_t slot);
    /// Takes the body out of the solver; its colliders part (with exits, at once).
    void DropBody(std::int32_t slot);
    /// Marks the colliders at or below the body to find their body again.
    void AdoptColliders(RigidBody& body);
    /// Brings every collider and body up to its transform as it stands now. Calls no game
    /// code: exits it causes wait in `deferred` for the next step. Only the stale ones are
    /// looked at: those whose transform or layer changed (the scene lists them), and those
    /// marked by MarkStale.
    void Sync();
    /// The collider must be looked at by the next sync: it is new, or its size or body changed.
    void MarkStale(std::int32_t slot);
    void MarkBodyStale(std::int32_t slot);
    void SyncBody(BodySlot& body);
    void SyncCollider(std::int32_t slot);
    void ResolveBody(std::int32_t slot, Collider& collider);
    void MarkMoved(std::int32_t slot);
    bool Meets(const ColliderSlot& a, const ColliderSlot& b) const;
    ObjectId OwnerOf(const Collider& collider) const;
    static bool Close(const QueryShape& a, const QueryShape& b);
    std::vector<ContactEvent>& BeginParting();
    void EndParting(std::vector<ContactEvent>& list);

    // Box2D's side (physics_solver.cpp).
    void CreateB2Body(BodySlot& body);
    void DestroyB2Body(BodySlot& body);
    void RebuildFixtures(ColliderSlot& collider);
    void DestroyFixtures(ColliderSlot& collider);
    void MoveProxy(ColliderSlot& collider);
    void RemoveProxy(ColliderSlot& collider);
    /// Moves the proxy to the tree of the collider's layer, after a change of layer.
    void RelayerProxy(ColliderSlot& collider);
    /// Solves one step and writes the bodies' new positions into their transforms.
    void Solve();

    // Contacts (physics_contacts.cpp).
    void QueryTree(const b2DynamicTree& tree, const b2AABB& box, std::vector<std::int32_t>& out) const;
    /// QueryTree over the trees of the layers in the mask.
    void QueryTrees(const LayerTrees& trees, std::uint32_t layers, const b2AABB& box,
                    std::vector<std::int32_t>& out) const;
    std::int32_t FindPair(std::int32_t a, std::int32_t b, bool solid) const;
    std::int32_t AddPair(std::int32_t a, std::int32_t b, bool solid);
    void RemovePair(std::int32_t pair);
    ContactEvent MakeEvent(std::int32_t pair, ContactPhase phase) const;
    Ref<SceneObject> BodyObjectOf(std::int32_t slot) const;
    /// Raises a new pair's enter, or marks it as raised when nobody takes it.
    void Announce(std::int32_t pair, ContactCallback enter);
    void UpdateTriggers();
    void UpdateCollisions();
    /// Exits, then enters, then stays, each in the colliders' creation order.
    void SortEvents();

    // Callbacks (physics_dispatch.cpp).
    /// Whether a component of either side receives this callback.
    bool Wants(const Pair& pair, ContactCallback callback);
    /// The callbacks that the components of a collider's side take, as of this step.
    std::uint8_t Receivers(std::int32_t slot);
    bool StillTouching(const ContactEvent& event) const;
    /// False when the contact ended on the way.
    bool DeliverSide(const ContactEvent& event, bool sideA);
    void Dispatch(const std::vector<ContactEvent>& events);

    // Queries (physics_query.cpp).
    bool Passes(const ContactFilter& filter, const ColliderSlot& slot, const Collider& collider) const;
    float Reach(const QueryShape& shape) const;

    b2World world{b2Vec2(0.f, 0.f)};
    LayerFilter layerFilter{*this};
    b2Body* ground = nullptr; ///< Holds the fixtures of solid colliders without a body.
    LayerTrees triggerTrees;
    LayerTrees solidTrees;

    std::vector<ColliderSlot> colliders;
    std::vector<std::int32_t> freeColliders;
    std::vector<BodySlot> bodies;
    std::vector<std::int32_t> freeBodies;
    std::vector<Pair> pairs;
    std::vector<std::int32_t> freePairs;
    std::array<std::uint32_t, 32> matrix;

    std::uint64_t step = 0;
    double stepTime = 0.0;           ///< Game time of the last step.
    std::vector<std::int32_t> moved; ///< Colliders whose shape changed since the last contact update.
    std::vector<std::int32_t> staleColliders;
    std::vector<std::int32_t> staleBodies;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> deferred; ///< Exits found while syncing, for the next step.
    std::vector<ContactPoint> contacts;
    std::vector<std::pair<std::int32_t, b2Contact*>> touching;
    std::vector<std::int32_t> candidates;
    std::vector<Found> matches;
    std::vector<Ref<Collider>> foundColliders;
    std::vector<CastHit> foundHits;
    std::vector<Collider*> adopted;
    /// One list of ending contacts for each nesting level of Part (exits may disable more).
    std::vector<std::unique_ptr<std::vector<ContactEvent>>> partings;
    std::size_t partingDepth = 0;
};

} // namespace engine::detail
