// Physics/1000: a thousand circles in a walled pen, each driven round a small
// circle of its own so that neighbours keep running into one another, through
// the engine's components: a body, a collider and a steering component on
// each, one physics step a frame. BareBox2D/1000: the same bodies steered the
// same way in a bare b2World, for comparison. Both should report 0
// allocations; Physics should take at most twice as long.
#include <array>
#include <cmath>
#include <vector>

#include "support/allocation_counter.h"
#include <box2d/box2d.h>

#include <engine/core/ref.h>
#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>

namespace {

constexpr float RADIUS = 0.25f;
constexpr float PEN = 20.f; // half the pen's side
constexpr int WARM_STEPS = 1000;

/// Where circle i starts: a grid over most of the pen.
engine::Vector2 Start(int i) {
    return {-18.6f + 1.2f * static_cast<float>(i % 32), -18.6f + 1.2f * static_cast<float>(i / 32)};
}

/// Each circle's heading turns at half a radian a second from its own start, so it runs
/// round a circle 4 units across and meets the circles of its neighbours.
engine::Vector2 Steer(int i, float time) {
    const float angle = 2.39996323f * static_cast<float>(i) + 0.5f * time;
    return {2.f * std::cos(angle), 2.f * std::sin(angle)};
}

/// The four walls: centre and size.
constexpr std::array<std::array<float, 4>, 4> WALLS{{
    {0.f, PEN + 0.5f, 2.f * PEN + 2.f, 1.f},
    {0.f, -PEN - 0.5f, 2.f * PEN + 2.f, 1.f},
    {PEN + 0.5f, 0.f, 1.f, 2.f * PEN},
    {-PEN - 0.5f, 0.f, 1.f, 2.f * PEN},
}};

class Circler final : public engine::Component {
public:
    engine::Ref<engine::RigidBody> body;
    int index = 0;

protected:
    void OnPhysicsStep() override { body->SetVelocity(Steer(index, engine::Time::GameTime())); }
};

void Physics(benchmark::State& state) {
    engine::World world;
    const auto count = static_cast<int>(state.range(0));
    for (const auto& wall : WALLS) {
        engine::SceneObject& object = engine::SceneObject::Create("Wall");
        object.Transform().SetPosition({wall[0], wall[1], 0.f});
        object.AddComponent<engine::BoxCollider>().SetSize({wall[2], wall[3]});
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Circle");
        object.Transform().SetPosition({Start(i), 0.f});
        object.AddComponent<engine::CircleCollider>().SetRadius(RADIUS);
        Circler& circler = object.AddComponent<Circler>();
        circler.body = object.AddComponent<engine::RigidBody>();
        circler.index = i;
    }
    const double step = static_cast<double>(engine::Time::PHYSICS_STEP);
    for (int i = 0; i < WARM_STEPS; ++i)
        world.Tick(step);
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            world.Tick(step);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(Physics)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BareBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.f, 0.f));
    world.SetAllowSleeping(false);
    b2BodyDef ground;
    b2Body* walls = world.CreateBody(&ground);
    for (const auto& wall : WALLS) {
        b2PolygonShape box;
        box.SetAsBox(wall[2] * 0.5f, wall[3] * 0.5f, b2Vec2(wall[0], wall[1]), 0.f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.f;
        walls->CreateFixture(&fixture);
    }
    const auto count = static_cast<int>(state.range(0));
    std::vector<b2Body*> bodies;
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(Start(i).x, Start(i).y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = RADIUS;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 0.f;
        fixture.friction = 0.f;
        body->CreateFixture(&fixture);
        const b2MassData mass{1.f, b2Vec2(0.f, 0.f), 0.f};
        body->SetMassData(&mass);
        bodies.push_back(body);
    }
    int steps = 0;
    auto stepOnce = [&] {
        ++steps;
        const float time = static_cast<float>(steps) * engine::Time::PHYSICS_STEP;
        for (int i = 0; i < count; ++i) {
            const engine::Vector2 velocity = Steer(i, time);
            bodies[static_cast<std::size_t>(i)]->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        }
        world.Step(engine::Time::PHYSICS_STEP, 8, 3);
    };
    for (int i = 0; i < WARM_STEPS; ++i)
        stepOnce();
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            stepOnce();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    int touching = 0;
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        touching += contact->IsTouching() ? 1 : 0;
    state.counters["touching"] = touching; // at the end: shows that they do collide
}
BENCHMARK(BareBox2D)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
