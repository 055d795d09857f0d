/*
 * Turns the outcome of a physics step into contact events. Pairs live in a pool whose indices are
 * reused, and each pair is linked from both of its colliders, so either side's list is enough to
 * find it. Trigger pairs come from overlap tests on per-layer trees, solid pairs from Box2D's
 * contact list. Both updates compare a pair's touched stamp with the current step to tell what has
 * been handled, and queue enters, stays and exits in events, which SortEvents puts in a repeatable
 * order.
 */
#include <algorithm>
#include <bit>

#include <engine/physics/physics_state.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {
namespace {

std::int32_t SlotOf(b2Fixture* fixture) {
    // The user data carries the slot index itself in its pointer-sized field; it is not an address
    // to follow.
    return static_cast<std::int32_t>(fixture->GetUserData().pointer);
}

/// Collects the tree's proxies whose fat bounds overlap a box.
struct Collect {
    const b2DynamicTree* tree;
    std::vector<std::int32_t>* out;
    bool QueryCallback(int32 proxy) {
        out->push_back(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(tree->GetUserData(proxy))));
        return true;
    }
};

} // namespace

void PhysicsState::QueryTree(const b2DynamicTree& tree, const b2AABB& box,
                             std::vector<std::int32_t>& out) const {
    Collect collect{&tree, &out};
    tree.Query(&collect, box);
}

void PhysicsState::QueryTrees(const LayerTrees& trees, std::uint32_t layers, const b2AABB& box,
                              std::vector<std::int32_t>& out) const {
    // Visits the set bits from the lowest up, clearing one each round: layers 22 (bits 1, 2 and 4)
    // with occupied 20 (bits 2 and 4) searches trees 2 and 4.
    for (std::uint32_t left = layers & trees.occupied; left != 0; left &= left - 1)
        QueryTree(trees.trees[static_cast<std::size_t>(std::countr_zero(left))], box, out);
}

std::int32_t PhysicsState::FindPair(std::int32_t a, std::int32_t b, bool solid) const {
    // The pair is on both lists: a crowd round one collider makes its list long, so the shorter is read.
    if (colliders[static_cast<std::size_t>(b)].pairs.size() <
        colliders[static_cast<std::size_t>(a)].pairs.size())
        std::swap(a, b);
    for (const PairLink& link : colliders[static_cast<std::size_t>(a)].pairs) {
        if (link.other == b && link.solid == solid) return link.pair;
    }
    return NONE;
}

std::int32_t PhysicsState::AddPair(std::int32_t a, std::int32_t b, bool solid) {
    // The collider created first becomes a, whichever way round the caller names them, so a pair's
    // sides and the event order do not depend on which one was found first.
    if (colliders[static_cast<std::size_t>(b)].serial < colliders[static_cast<std::size_t>(a)].serial)
        std::swap(a, b);
    std::int32_t index;
    if (!freePairs.empty()) {
        index = freePairs.back();
        freePairs.pop_back();
    } else {
        pairs.emplace_back();
        index = static_cast<std::int32_t>(pairs.size() - 1);
    }
    Pair& pair = pairs[static_cast<std::size_t>(index)];
    pair = Pair{};
    pair.a = a;
    pair.b = b;
    pair.used = true;
    pair.solid = solid;
    pair.fresh = true;
    pair.touched = step;
    colliders[static_cast<std::size_t>(a)].pairs.push_back({index, b, solid});
    colliders[static_cast<std::size_t>(b)].pairs.push_back({index, a, solid});
    return index;
}

void PhysicsState::RemovePair(std::int32_t index) {
    Pair& pair = pairs[static_cast<std::size_t>(index)];
    const auto named = [index](const PairLink& link) { return link.pair == index; };
    // Both links must go before the entry is blanked, since a and b are read from it; a link left
    // behind would point at whatever pair takes the index next.
    std::erase_if(colliders[static_cast<std::size_t>(pair.a)].pairs, named);
    std::erase_if(colliders[static_cast<std::size_t>(pair.b)].pairs, named);
    pair = Pair{};
    freePairs.push_back(index);
}

ContactEvent PhysicsState::MakeEvent(std::int32_t index, ContactPhase phase) const {
    const Pair& pair = pairs[static_cast<std::size_t>(index)];
    ContactEvent event;
    event.a = colliders[static_cast<std::size_t>(pair.a)].collider;
    event.b = colliders[static_cast<std::size_t>(pair.b)].collider;
    event.serialA = colliders[static_cast<std::size_t>(pair.a)].serial;
    event.serialB = colliders[static_cast<std::size_t>(pair.b)].serial;
    event.aBody = BodyObjectOf(pair.a);
    event.bBody = BodyObjectOf(pair.b);
    // An ended pair's index may be in use again by the time the event is delivered, so an exit
    // carries none, and no contact points either.
    event.pair = phase == ContactPhase::Exit ? NONE : index;
    event.phase = phase;
    event.solid = pair.solid;
    if (phase != ContactPhase::Exit) {
        event.contactStart = pair.contactStart;
        event.contactCount = pair.contactCount;
    }
    return event;
}

Ref<SceneObject> PhysicsState::BodyObjectOf(std::int32_t index) const {
    const ColliderSlot& slot = colliders[static_cast<std::size_t>(index)];
    if (slot.body == NONE) return {};
    RigidBody* body = bodies[static_cast<std::size_t>(slot.body)].body.TryGet();
    const Collider* collider = slot.collider.TryGet();
    // Empty when the body sits on the collider's own object, so that DeliverSide does not call
    // that object's components twice.
    if (!body || !collider || &body->Object() == &collider->Object()) return {};
    return Ref<SceneObject>(body->Object());
}

void PhysicsState::Announce(std::int32_t index, ContactCallback enter) {
    Pair& pair = pairs[static_cast<std::size_t>(index)];
    if (Wants(pair, enter)) {
        events.push_back(MakeEvent(index, ContactPhase::Enter));
    } else {
        pair.announced = true; // nobody takes the enter, yet an exit may be wanted
    }
}

void PhysicsState::SortEvents() {
    // A pair has one event a step, so the order is total.
    auto rank = [](ContactPhase phase) {
        // The phase outweighs the serials: an exit of colliders 5 and 9 goes before an enter of 1
        // and 2, and that before a stay of 1 and 3.
        return phase == ContactPhase::Exit ? 0 : phase == ContactPhase::Enter ? 1 : 2;
    };
    std::sort(events.begin(), events.end(), [&](const ContactEvent& x, const ContactEvent& y) {
        if (rank(x.phase) != rank(y.phase)) return rank(x.phase) < rank(y.phase);
        return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
    });
}

void PhysicsState::UpdateTriggers() {
    // Pairs of what moved: still overlapping?
    for (const std::int32_t index : moved) {
        const auto& list = colliders[static_cast<std::size_t>(index)].pairs;
        // Backwards, because RemovePair erases from this very list: the entries that shift down
        // have been visited already.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].solid) continue;
            const std::int32_t p = list[i].pair;
            Pair& pair = pairs[static_cast<std::size_t>(p)];
            // When both colliders moved, the pair is on both their lists; the stamp lets it be
            // tested once.
            if (pair.touched == step) continue;
            pair.touched = step;
            const ColliderSlot& a = colliders[static_cast<std::size_t>(pair.a)];
            const ColliderSlot& b = colliders[static_cast<std::size_t>(pair.b)];
            if (Meets(a, b) && b2TestOverlap(a.box, b.box) && Geometry::Overlaps(a.shape, b.shape)) continue;
            events.push_back(MakeEvent(p, ContactPhase::Exit));
            RemovePair(p);
        }
    }
    // New overlaps of what moved, in the layers its own meets: a trigger meets everything, a
    // solid collider only triggers.
    for (const std::int32_t index : moved) {
        const ColliderSlot& self = colliders[static_cast<std::size_t>(index)];
        // One bit for each layer that this collider's layer meets; trees of other layers are not
        // searched.
        const std::uint32_t layers = matrix[static_cast<std::size_t>(self.layer)];
        candidates.clear();
        QueryTrees(triggerTrees, layers, self.box, candidates);
        if (self.trigger) QueryTrees(solidTrees, layers, self.box, candidates);
        for (const std::int32_t other : candidates) {
            if (other == index) continue;
            const ColliderSlot& slot = colliders[static_cast<std::size_t>(other)];
            // The cheap tests first: most candidates of a crowd only share fat bounds.
            if (!slot.joined || !Meets(self, slot) || !b2TestOverlap(self.box, slot.box)) continue;
            // An overlap that lasts, or that the other collider already found in this loop, has
            // its pair; the exact shape test comes last.
            if (FindPair(index, other, false) != NONE || !Geometry::Overlaps(self.shape, slot.shape))
                continue;
            Announce(AddPair(index, other, false), ContactCallback::TriggerEnter);
        }
    }
    // The whole pool is walked, not just what moved: two resting colliders still get their stay. A
    // pair made in this step only loses its fresh mark here, so its first stay comes a step after
    // its enter.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        if (!pair.used || pair.solid) continue;
        if (pair.fresh) {
            pair.fresh = false;
        } else if (Wants(pair, ContactCallback::TriggerStay)) {
            events.push_back(MakeEvent(static_cast<std::int32_t>(i), ContactPhase::Stay));
        }
    }
}

// Works in three passes: count each pair's points, end the pairs no longer touched, then write the
// points. The counts must be complete before room is made, because one pair may own several Box2D
// contacts.
void PhysicsState::UpdateCollisions() {
    touching.clear();
    contacts.clear();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const std::int32_t a = SlotOf(contact->GetFixtureA());
        const std::int32_t b = SlotOf(contact->GetFixtureB());
        std::int32_t index = FindPair(a, b, true);
        if (index == NONE) index = AddPair(a, b, true);
        // Taken after AddPair, which may grow pairs and invalidate an earlier reference.
        Pair& pair = pairs[static_cast<std::size_t>(index)];
        pair.touched = step;
        // The pair's first contact in this step: the count restarts, and NO_CONTACTS marks its
        // points as not yet placed.
        if (pair.counted != step) {
            pair.counted = step;
            pair.contactCount = 0;
            pair.contactStart = NO_CONTACTS;
        }
        pair.contactCount += static_cast<std::uint32_t>(contact->GetManifold()->pointCount);
        touching.emplace_back(index, contact);
    }
    // Solid pairs that no contact of this step touches have ended.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        if (!pair.used || !pair.solid || pair.touched == step) continue;
        events.push_back(MakeEvent(static_cast<std::int32_t>(i), ContactPhase::Exit));
        RemovePair(static_cast<std::int32_t>(i));
    }
    // Points only for the pairs whose callbacks someone receives: each side's, normals toward it.
    for (const auto& [index, contact] : touching) {
        Pair& pair = pairs[static_cast<std::size_t>(index)];
        if (pair.contactStart == NO_CONTACTS) {
            const bool wanted =
                Wants(pair, pair.fresh ? ContactCallback::CollisionEnter : ContactCallback::CollisionStay);
            pair.contactStart = wanted ? static_cast<std::uint32_t>(contacts.size()) : NOT_WANTED;
            pair.contactWritten = 0;
            // Room for both sides at once. Contacts of 2 and 1 points give a count of 3 and so 6
            // entries; with contactStart 4, side a gets 4 to 6 and side b 7 to 9.
            if (wanted) contacts.resize(contacts.size() + 2 * pair.contactCount);
            if (pair.fresh) {
                // The event copies contactStart and contactCount, so both must be settled by now;
                // the points themselves are filled in below.
                Announce(index, ContactCallback::CollisionEnter);
            } else if (wanted) {
                events.push_back(MakeEvent(index, ContactPhase::Stay));
            }
            pair.fresh = false;
        }
        if (pair.contactStart == NOT_WANTED) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's world normal points from fixture A to fixture B, which need not be the pair's a
        // and b.
        const b2Vec2 towardB = SlotOf(contact->GetFixtureA()) == pair.a ? manifold.normal : -manifold.normal;
        const int count = contact->GetManifold()->pointCount;
        for (int k = 0; k < count; ++k) {
            const Vector2 point = FromB2(manifold.points[k]);
            const float impulse = contact->GetManifold()->points[k].normalImpulse;
            const std::uint32_t at = pair.contactStart + pair.contactWritten++;
            contacts[at] = {point, -FromB2(towardB), impulse};
            contacts[at + pair.contactCount] = {point, FromB2(towardB), impulse};
        }
    }
}

} // namespace engine::detail
