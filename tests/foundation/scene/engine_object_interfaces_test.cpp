// A game's own interfaces reach the component behind them without a cast.
#include <support/world_fixture.h>

#include <engine/core/ref.h>
#include <foundation/scene/engine_object_interfaces.h>

namespace {

// The inheritance is virtual because Crate takes IScriptBehaviour from two interfaces. Without it,
// a Crate would hold two copies of that base, and converting to it would be ambiguous.
class IDamageable : public virtual foundation::IScriptBehaviour {
public:
    virtual void Damage(float amount) = 0;
};

class IKillable : public virtual foundation::IScriptBehaviour {
public:
    virtual bool IsDead() const = 0;
};

// Adds no methods of its own; a component takes it on just so that it can be found by this type.
class IPickup : public virtual foundation::IComponent {};

/// Implements two interfaces that share the engine-object ones, and stays one component.
class Crate final : public engine::Component, public IDamageable, public IKillable, public IPickup {
public:
    // Only the concrete class knows where its Component part lies, so the conversion from
    // interface to component is made here, once for all the interfaces.
    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }
    void Damage(float amount) override { health -= amount; }
    bool IsDead() const override { return health <= 0.f; }

    // Damage of 2 brings this to exactly 0, which IsDead already counts as dead.
    float health = 2.f;
};

class EngineObjectInterfaces : public testing_support::WorldTest {};

TEST_F(EngineObjectInterfaces, AnInterfaceReachesItsComponentAndObject) {
    engine::SceneObject& object = Object("Crate");
    Crate& crate = object.AddComponent<Crate>();
    engine::Ref<IDamageable> damageable(crate);
    IKillable& killable = crate;

    // Two unrelated interfaces must lead to the same component object, not merely to equal ones.
    EXPECT_EQ(&damageable->AsComponent(), &killable.AsComponent());
    EXPECT_EQ(&damageable->AsComponent().Transform(), &object.Transform());
    EXPECT_EQ(damageable->AsEngineObject().Id(), crate.Id());
    EXPECT_TRUE(damageable->AsComponent().IsActiveAndEnabled());
    // Disabled through the interface and read back through the concrete class, so both must act on
    // the same state.
    damageable->AsComponent().SetEnabled(false);
    EXPECT_FALSE(crate.Enabled());
    EXPECT_FALSE(damageable->AsComponent().DestructionToken().IsCancellationRequested());

    damageable->Damage(2.f);
    EXPECT_TRUE(killable.IsDead());
    // The cast matters: the IPickup part may lie at another address than the crate itself.
    EXPECT_EQ(object.GetComponent<IPickup>(), static_cast<IPickup*>(&crate));

    engine::Destroy(object);
    // The frame lets the destruction finish before the check. From here only the checked reference
    // is read, as the plain references can't tell that their target is gone.
    Frame();
    EXPECT_FALSE(damageable); // a checked reference through the interface reads as none
}

} // namespace
