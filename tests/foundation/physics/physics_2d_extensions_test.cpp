/*
 * Runs the overlap, cast and contact helpers on small scenes whose answers can be worked out by
 * hand. The fixture builds a row of circles, and the tests turn each returned handle into object
 * names or a count to compare with the expected hits. Mask queries skip the trigger in the middle
 * of the row, while filter queries can be told to include it, so the same area gives different
 * results. The last tests read contacts, first from a collision put together by hand and then from
 * one produced by the simulation.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <foundation/physics/physics_2d.h>
#include <foundation/physics/physics_2d_extensions.h>

namespace {

namespace P2 = foundation::Physics2DExtensions;
using engine::ContactFilter;
using engine::Vector2;

// Has every bit set, so a query with this mask leaves nothing out because of its layer.
constexpr std::uint32_t EVERY_LAYER = ~0u;

/// Five circles in a row along x, 1 apart, the middle one a trigger.
class Physics2DExtensions : public testing_support::WorldTest {
protected:
    Physics2DExtensions() {
        // With a radius of 0.4 and centres 1 apart, neighbours are separated by a gap of 0.2. The
        // distances and hit lists in the tests depend on these numbers.
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject& object = Object(("C" + std::to_string(i)).c_str());
            object.Transform().SetPosition({static_cast<float>(i), 0.f, 0.f});
            object.AddComponent<engine::CircleCollider>().SetRadius(0.4f);
        }
        Middle().SetIsTrigger(true);
    }
    engine::Collider& Middle() {
        // Finds C2 by its place among the root objects, so the circles must be created first and
        // in order.
        return *world.Scenes().ActiveScene().Root(2).GetComponent<engine::Collider>();
    }

    template <class Handle>
    static std::vector<std::string> Names(const Handle& handle) {
        std::vector<std::string> names;
        for (const auto& element : handle.AsSpan()) {
            // Casts give hit records that hold a collider, while overlaps give the colliders
            // themselves. The choice is made at compile time because each branch compiles only for
            // its own element type.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(element)>, engine::CastHit>) {
                names.push_back(element.collider->Object().Name());
            } else {
                names.push_back(element->Object().Name());
            }
        }
        return names;
    }
};

TEST_F(Physics2DExtensions, ArrayFormsKeepTheirCapacityOfLiveResults) {
    ContactFilter all;
    all.useTriggers = true;
    // The box spans x from -3 to 7 and covers all five circles, but the requested capacity of 3
    // limits the live results to the first three.
    auto three = P2::OverlapBox({2.f, 0.f}, {10.f, 1.f}, 0.f, 3, all);
    EXPECT_EQ(three.Count(), 3);
    EXPECT_EQ(Names(three), (std::vector<std::string>{"C0", "C1", "C2"}));
    // The pool hands out 16 for 3: the rest of the results sit beyond the live part.
    ASSERT_EQ(three.AsArray().size(), 16u);
    // The size check above stops the test if it fails, so index 4 is valid here. C4 was found and
    // stored, but lies outside the live part.
    EXPECT_EQ(three.AsArray()[4]->Object().Name(), "C4");

    // A capacity of 0 is valid and gives an empty result; only a negative one is an error.
    EXPECT_EQ(P2::OverlapBox({2.f, 0.f}, {10.f, 1.f}, 0.f, 0, all).Count(), 0);
    EXPECT_THROW(P2::OverlapBox({2.f, 0.f}, {10.f, 1.f}, 0.f, -1, all), engine::ArgumentOutOfRangeError);
}

TEST_F(Physics2DExtensions, ListFormsHoldEveryResult) {
    for (int i = 0; i < 35; ++i)
        Object("Extra").AddComponent<engine::CircleCollider>().SetRadius(0.1f);
    const auto list = P2::OverlapPoint({0.f, 0.f}, EVERY_LAYER);
    // The 35 extra circles and C0 all cover the origin, which makes 36. The wide circle below also
    // takes in the other four, trigger included, for 40.
    EXPECT_EQ(list.Count(), 36);
    ContactFilter all;
    all.useTriggers = true;
    EXPECT_EQ(P2::OverlapCircle({2.f, 0.f}, 100.f, all).Count(), 40);
}

TEST_F(Physics2DExtensions, MaskFormsLeaveTriggersOutWhereFiltersMayTakeThemIn) {
    // The query circle spans x from 1.3 to 2.7, just past the edges of C1 at 1.4 and C3 at 2.6. C2
    // lies in the middle but is skipped as a trigger.
    EXPECT_EQ(Names(P2::OverlapCircle({2.f, 0.f}, 0.7f, EVERY_LAYER)),
              (std::vector<std::string>{"C1", "C3"}));
    ContactFilter filter = ContactFilter::Layers(EVERY_LAYER);
    filter.useTriggers = true;
    EXPECT_EQ(Names(P2::OverlapCircle({2.f, 0.f}, 0.7f, filter)),
              (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_EQ(P2::OverlapCircle({2.f, 0.f}, 0.7f, 1u << 5).Count(), 0);
    // At its usual radius of 0.4 the middle circle touches nothing; 0.7 lets it reach both
    // neighbours.
    dynamic_cast<engine::CircleCollider&>(Middle()).SetRadius(0.7f);
    // The collider being asked about is not in its own result, even though the filter accepts
    // triggers.
    EXPECT_EQ(Names(P2::Overlap(Middle(), filter)), (std::vector<std::string>{"C1", "C3"}));
    // The capsule spans x from 0.5 to 3.5, so it misses C0, which ends at 0.4, and C4, which
    // starts at 3.6.
    EXPECT_EQ(Names(P2::OverlapCapsule({2.f, 0.f}, {3.f, 0.2f}, engine::CapsuleDirection::Horizontal, 0.f, 8,
                                       filter)),
              (std::vector<std::string>{"C1", "C2", "C3"}));
}

TEST_F(Physics2DExtensions, QueriesNestWithoutSharingContainers) {
    // This handle stays alive while the loop runs further queries. If they were given the same
    // container, they would overwrite the list being walked.
    const auto outer = P2::OverlapCircle({2.f, 0.f}, 0.7f, EVERY_LAYER);
    std::vector<std::string> inner;
    for (const auto& collider : outer) {
        const auto around =
            P2::OverlapCircle(engine::Vector2(collider->Transform().Position()), 0.7f, EVERY_LAYER);
        inner.push_back(std::to_string(around.Count()));
    }
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"C1", "C3"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"2", "2"})); // C0 and C1; C3 and C4
}

TEST_F(Physics2DExtensions, CastsWithoutADistanceHaveNoLimit) {
    engine::SceneObject& far = Object("Far");
    far.Transform().SetPosition({5000.f, 0.f, 0.f});
    far.AddComponent<engine::BoxCollider>();
    const auto hits = P2::Raycast({-1.f, 0.f}, {1.f, 0.f}, EVERY_LAYER);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"C0", "C1", "C3", "C4", "Far"}));
    // From x = -1 a distance of 2 ends at x = 1, inside C1, so C3 and C4 are out of reach.
    EXPECT_EQ(P2::Raycast({-1.f, 0.f}, {1.f, 0.f}, EVERY_LAYER, 2.f).Count(), 2);
    const auto two = P2::CircleCast({-1.f, 0.f}, 0.2f, {1.f, 0.f}, 2, EVERY_LAYER);
    EXPECT_EQ(Names(two), (std::vector<std::string>{"C0", "C1"}));
    // The circles touch when their centres are 0.2 + 0.4 = 0.6 apart, so the moving one stops at x
    // = -0.6 after travelling 0.4.
    EXPECT_NEAR(two.AsSpan()[0].distance, 0.4f, 1e-4f);
    // The box is 5 high and centred at y = 2, so it reaches down to -0.5 and sweeps through the
    // row. The five hits are the four solid circles and the far box.
    EXPECT_EQ(P2::BoxCast({-1.f, 2.f}, {1.f, 5.f}, 0.f, {1.f, 0.f}, EVERY_LAYER).Count(), 5);
    ContactFilter triggersToo;
    triggersToo.useTriggers = true;
    // The capsule is 0.5 wide and centred on x = 2, so it passes between C1 and C3 and can meet
    // only the trigger.
    const auto down = P2::CapsuleCast({2.f, 5.f}, {0.5f, 1.f}, engine::CapsuleDirection::Vertical, 0.f,
                                      {0.f, -1.f}, triggersToo);
    EXPECT_EQ(Names(down), std::vector<std::string>{"C2"});
    EXPECT_NEAR(down.AsSpan()[0].distance, 5.f - 0.5f - 0.4f, 1e-4f);
    // A line ends where it ends.
    EXPECT_EQ(Names(P2::Linecast({-1.f, 0.f}, {1.f, 0.f}, EVERY_LAYER)),
              (std::vector<std::string>{"C0", "C1"}));
    // The line also crosses C1 and C3, but the capacity of 1 keeps a single hit.
    EXPECT_EQ(P2::Linecast({-1.f, 0.f}, {3.f, 0.f}, 1, EVERY_LAYER).Count(), 1);
}

TEST(Physics2D, ContactsAndTheirMeans) {
    // The mean of the points (0, 0) and (2, 4) is (1, 2), and the mean of the impulses 1 and 2 is
    // 1.5.
    const std::array<engine::ContactPoint, 2> points{engine::ContactPoint{{0.f, 0.f}, {1.f, 0.f}, 1.f},
                                                     engine::ContactPoint{{2.f, 4.f}, {1.f, 0.f}, 2.f}};
    engine::Collision collision;
    collision.contacts = points;
    EXPECT_EQ(P2::GetContacts(&collision).size(), 2u);
    // The same address shows that the contacts are a view, not a copy, so they are valid only as
    // long as the points they refer to.
    EXPECT_EQ(P2::GetContacts(&collision).data(), points.data());
    EXPECT_TRUE(P2::GetContacts(nullptr).empty());
    EXPECT_EQ(foundation::Physics2D::GetAverageContactPoint(&collision), Vector2(1.f, 2.f));
    EXPECT_FLOAT_EQ(foundation::Physics2D::GetAverageImpulse(&collision), 1.5f);

    const engine::Collision none;
    // Without contacts there is no mean, and the two functions raise different errors for it.
    // GetContacts, in contrast, accepts null and gives an empty result.
    EXPECT_THROW(foundation::Physics2D::GetAverageContactPoint(&none), engine::ArgumentNullError);
    EXPECT_THROW(foundation::Physics2D::GetAverageContactPoint(nullptr), engine::ArgumentNullError);
    EXPECT_THROW(foundation::Physics2D::GetAverageImpulse(&none), engine::InvalidOperationError);
}

/// Keeps the contacts of the collisions it gets.
class Bumper final : public engine::Component {
public:
    // Gets one entry per collision entered, so its length counts the events and its values the
    // contacts in each.
    std::vector<std::size_t> counts;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        counts.push_back(P2::GetContacts(collision).size());
    }
};

TEST_F(Physics2DExtensions, AFlatCollisionHasTwoContacts) {
    engine::SceneObject& floor = Object("Floor");
    // The top of the floor is at y = -4.5, below the crate, and its width of 4 leaves the crate's
    // whole lower side supported.
    floor.Transform().SetPosition({0.f, -5.f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({4.f, 1.f});
    engine::SceneObject& crate = Object("Crate");
    crate.Transform().SetPosition({0.f, -3.f, 0.f});
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<engine::RigidBody>().SetVelocity({0.f, -5.f});
    const Bumper& bumper = crate.AddComponent<Bumper>();
    Frames(30);
    // The single entry means that the crate entered the collision once in 30 frames, without
    // bouncing off and landing again, and that its flat side gave two contacts.
    EXPECT_EQ(bumper.counts, std::vector<std::size_t>{2});
}

} // namespace
