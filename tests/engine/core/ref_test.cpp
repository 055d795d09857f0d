#include <vector>

#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>

namespace {

using engine::Ref;

// Interfaces as the game declares them: virtual bases, so that one component can implement
// several and they meet at a shared base.
class IFace {
public:
    virtual ~IFace() = default;
    virtual int Value() const = 0;
};

class IHealth : public virtual IFace {
public:
    virtual float Health() const = 0;
};

/// Names its engine object itself, as the game's interfaces do.
class INamed : public virtual IFace {
public:
    virtual engine::EngineObject& AsEngineObject() noexcept = 0;
    virtual const engine::EngineObject& AsEngineObject() const noexcept = 0;
};

class Target final : public engine::Component, public IHealth, public INamed {
public:
    int value = 0;
    int Value() const override { return value; }
    float Health() const override { return 2.f * static_cast<float>(value); }
    engine::EngineObject& AsEngineObject() noexcept override { return *this; }
    const engine::EngineObject& AsEngineObject() const noexcept override { return *this; }
};

class RefTest : public testing_support::WorldTest {
protected:
    Target& Make(int value) {
        Target& target = Object().AddComponent<Target>();
        target.value = value;
        return target;
    }
};

TEST_F(RefTest, AnInterfaceResolvesToItsOwnPartOfTheComponentUntilItIsDestroyed) {
    Target& target = Make(7);
    const Ref<IHealth> health(static_cast<IHealth*>(&target));
    const Ref<INamed> named(static_cast<INamed*>(&target));
    const Ref<IFace> face = health; // through the shared virtual base
    const Ref<Target> component(target);

    EXPECT_EQ(health.TryGet(), static_cast<IHealth*>(&target));
    EXPECT_EQ(named.TryGet(), static_cast<INamed*>(&target));
    EXPECT_EQ(face.TryGet(), static_cast<IFace*>(&target));
    EXPECT_FLOAT_EQ(health->Health(), 14.f);
    EXPECT_EQ(face->Value(), 7);
    // One identity whichever face names it.
    EXPECT_EQ(health.Id(), target.Id());
    EXPECT_EQ(named.Id(), target.Id());
    EXPECT_TRUE(health == component);

    const engine::ObjectId id = target.Id();
    engine::Destroy(target);
    EXPECT_EQ(face.TryGet(), static_cast<IFace*>(&target)); // readable until the frame ends
    Frame();
    for (const bool alive : {health.IsAlive(), named.IsAlive(), face.IsAlive(), component.IsAlive()})
        EXPECT_FALSE(alive);
    EXPECT_EQ(health.TryGet(), nullptr);
    EXPECT_THROW((void)named->Value(), engine::DeadReferenceError);
    EXPECT_EQ(face.Id(), id); // identity and hash stay
    EXPECT_FALSE(face.IsUnset());
}

TEST_F(RefTest, AnObjectResolvedByTurnsAsSeveralInterfacesGivesEachItsOwnPartAndRemembersTwo) {
    Target& target = Make(5);
    const Ref<IHealth> health(static_cast<IHealth*>(&target));
    const Ref<INamed> named(static_cast<INamed*>(&target));
    const Ref<IFace> face(static_cast<IFace*>(&target));
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(health.TryGet(), static_cast<IHealth*>(&target));
        EXPECT_EQ(named.TryGet(), static_cast<INamed*>(&target));
        if (round == 1) EXPECT_EQ(face.TryGet(), static_cast<IFace*>(&target));
    }
    // The last two learned are kept, so taking turns between them asks no type information.
    const engine::detail::RegistrySlot* slot = engine::ObjectRegistry::FindSlot(target.Id());
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->views[0].key, &engine::detail::VIEW_KEY<INamed>);
    EXPECT_EQ(slot->views[1].key, &engine::detail::VIEW_KEY<IHealth>);

    engine::Destroy(target);
    Frame();
    EXPECT_EQ(health.TryGet(), nullptr);
    EXPECT_EQ(named.TryGet(), nullptr);
    // A newcomer in the same place remembers nothing of the parts of the one before.
    for (int i = 0; i < 200; ++i) {
        Target& newcomer = Make(i);
        const engine::detail::RegistrySlot* fresh = engine::ObjectRegistry::FindSlot(newcomer.Id());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->views[0].key, nullptr);
        EXPECT_EQ(fresh->views[1].key, nullptr);
    }
}

TEST_F(RefTest, ADeadReferenceNeverResolvesToTheObjectThatTakesItsPlace) {
    std::vector<Ref<IHealth>> dead;
    for (int i = 0; i < 100; ++i) {
        Target& target = Make(i);
        dead.emplace_back(static_cast<IHealth*>(&target));
        EXPECT_EQ(dead.back()->Value(), i); // resolved, so the registry remembers its part
        engine::Destroy(target);
    }
    Frame();

    // Later objects are given the freed places again, under new generations.
    std::vector<Ref<IHealth>> later;
    bool placeReused = false;
    for (int i = 0; i < 300; ++i) {
        Target& newcomer = Make(1000 + i);
        for (const Ref<IHealth>& ref : dead)
            placeReused |= ref.Id().index == newcomer.Id().index;
        later.emplace_back(static_cast<IHealth*>(&newcomer));
    }
    ASSERT_TRUE(placeReused);
    for (const Ref<IHealth>& ref : dead) {
        EXPECT_EQ(ref.TryGet(), nullptr);
        EXPECT_FALSE(ref == later.back());
    }
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(later[static_cast<std::size_t>(i)]->Value(), 1000 + i);
}

TEST_F(RefTest, AReferenceMadeFromOneThatIsGoneStaysSetAndReadsAsNone) {
    Target& target = Make(3);
    const Ref<IHealth> health(static_cast<IHealth*>(&target));
    engine::Destroy(target);
    Frame();

    const Ref<IFace> face = health;
    EXPECT_FALSE(face.IsUnset());
    EXPECT_TRUE(face == health);
    EXPECT_EQ(face.TryGet(), nullptr);

    Ref<IFace> reset = face;
    reset.Reset();
    EXPECT_TRUE(reset.IsUnset());
    EXPECT_EQ(Ref<IHealth>(static_cast<IHealth*>(nullptr)).TryGet(), nullptr);
}

} // namespace
