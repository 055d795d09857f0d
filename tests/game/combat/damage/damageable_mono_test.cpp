/*
 * Puts a damageable chest into a small test world and checks its health, damage cap, order of
 * events, entry in the collider lookup, lock-on window and loading from content. The fixture
 * creates the lookup before a test makes its chests, because a chest registers its main collider
 * when it is enabled. Tests then hit, kill, disable or re-enable chests and read the results back
 * from the chest and the lookup. Event handlers write to one shared journal, so the order of its
 * entries is the order in which the events fired.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/errors.h>
#include <engine/engine_types.h>
#include <engine/physics/shape_colliders.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/lock_on_able_extensions.h>

namespace {

using game::combat::ColliderDamageableLookup;
using game::combat::DamageableMono;
using game::combat::DamageTakenEvent;
using game::combat::IKillable;
using Strings = std::vector<std::string>;

class DamageableMonoTest : public testing_support::WorldTest {
protected:
    DamageableMonoTest()
        : lookup(Object("Lookup").AddComponent<ColliderDamageableLookup>()) {}

    /// A chest with its own collider, enabled once its fields are set.
    DamageableMono& Chest(float maxHealth, float cap = -1.f, const char* name = "Chest") {
        // The object is inactive while it is put together, so the enable at the end already finds
        // the collider, the maximum and the cap. That enable fills the health and registers the
        // collider; on an active object it would run before the fields were set.
        engine::SceneObject& object = Object(name);
        object.SetActive(false);
        engine::BoxCollider& collider = object.AddComponent<engine::BoxCollider>();
        DamageableMono& chest = object.AddComponent<DamageableMono>();
        chest.SetMainCollider(&collider);
        chest.SetMaxHealth(maxHealth);
        // A negative cap, the default here, leaves hits uncapped: a chest of 20 health hit for 100
        // ends at 0.
        chest.SetMaxDamageTakenPerInstance(cap);
        object.SetActive(true);
        return chest;
    }

    /// Writes every event of the chest into the journal, in order.
    void Listen(DamageableMono& chest) {
        // The handlers keep a pointer to the fixture's journal, so the journal has to live as long
        // as they can still be called.
        Strings* log = &journal;
        chest.DamageTaken().Add(lookup, [log](const DamageTakenEvent& hit) {
            // The cast to int makes the entry read "damage 0"; std::to_string on the float itself
            // would write "damage 0.000000".
            log->push_back("damage " + std::to_string(static_cast<int>(hit.current)));
        });
        chest.AboutToDie().Add(lookup, [log] { log->push_back("about to die"); });
        chest.OnDeath().Add(lookup, [log](IKillable&) { log->push_back("death"); });
        // This event belongs to the type and not to one chest, so with several chests in a test it
        // would also log the deaths of the others.
        IKillable::OnDeathStatic.Add(lookup, [log](IKillable&) { log->push_back("death static"); });
    }

    ColliderDamageableLookup& lookup;
    Strings journal;
};

TEST_F(DamageableMonoTest, DamageableMono_CapsAHitButReportsTheRequestedAmount) {
    DamageableMono& chest = Chest(50.f, 10.f);
    DamageTakenEvent seen;
    chest.DamageTaken().Add(lookup, [&seen](const DamageTakenEvent& hit) { seen = hit; });

    // The cap of 10 cuts the hit of 25, so health goes from 50 to 40. The event keeps both
    // numbers: amountDealt is the 25 asked for, Difference() the 10 really lost.
    chest.TakeDamage(25.f, nullptr, true);

    EXPECT_EQ(chest.CurrentHP(), 40.f);
    EXPECT_EQ(seen.amountDealt, 25.f);
    EXPECT_EQ(seen.Difference(), 10.f);
    EXPECT_EQ(seen.max, 50.f);
    EXPECT_TRUE(seen.isCritical);
}

TEST_F(DamageableMonoTest, DamageableMono_IgnoresHitsThatAreNotPositive) {
    DamageableMono& chest = Chest(50.f);
    Listen(chest);
    // NaN is in the list because each ordered comparison with it is false: a check written as
    // "amount <= 0" would let it through and turn the health into NaN.
    for (const float amount : {0.f, -5.f, std::numeric_limits<float>::quiet_NaN()})
        chest.TakeDamage(amount, nullptr, false);
    EXPECT_EQ(chest.CurrentHP(), 50.f);
    // An ignored hit must raise no event at all, not even one that reports unchanged health.
    EXPECT_EQ(journal, Strings{});
}

TEST_F(DamageableMonoTest, DamageableMono_ALethalHitStopsBeingATargetThenAnnouncesTheDeathOnce) {
    DamageableMono& chest = Chest(20.f);
    engine::Collider& collider = *chest.MainCollider();
    Listen(chest);
    // Added after Listen's own handler for the same event, so its entry comes right after "about
    // to die". It asks the lookup in the middle of the death and shows that the entry is already
    // gone before this event is raised.
    chest.AboutToDie().Add(lookup, [&collider, this] {
        journal.push_back(lookup.ContainsKey(collider) ? "listed" : "unlisted");
    });

    chest.TakeDamage(100.f, nullptr, false);
    // This hit and the Kill below reach a chest that is already dead; either would add lines to
    // the journal if a death could be announced twice.
    chest.TakeDamage(5.f, nullptr, false);
    chest.Kill();

    EXPECT_EQ(chest.CurrentHP(), 0.f);
    EXPECT_FALSE(chest.Enabled());
    // Damage is reported first and with health held at 0, not 20 - 100 = -80. The chest's own
    // death event comes before the static one.
    EXPECT_EQ(journal, (Strings{"damage 0", "about to die", "unlisted", "death", "death static"}));
}

TEST_F(DamageableMonoTest, DamageableMono_EveryEnableIsANewLife) {
    DamageableMono& chest = Chest(20.f);
    chest.TakeDamage(100.f, nullptr, false);
    ASSERT_FALSE(lookup.ContainsKey(*chest.MainCollider()));

    // Death switched the component off, so this is a real change from off to on, which refills the
    // health and registers the collider again.
    chest.SetEnabled(true);

    EXPECT_EQ(chest.CurrentHP(), 20.f);
    EXPECT_EQ(lookup.TryGetValue(*chest.MainCollider()), &chest);
}

TEST_F(DamageableMonoTest, DamageableMono_MaxHealthIsAtLeastOne) {
    DamageableMono& chest = Chest(50.f);
    chest.SetMaxHealth(0.5f);
    EXPECT_EQ(chest.MaxHealth(), 1.f);
    // Lowering the maximum pulls the current health down with it: 0.5 is raised to 1, and the 50
    // health the chest had becomes 1.
    EXPECT_EQ(chest.CurrentHP(), 1.f);
}

TEST_F(DamageableMonoTest, ColliderLookup_TheFirstOwnerOfAColliderStays) {
    DamageableMono& first = Chest(10.f, -1.f, "First");
    engine::Collider& shared = *first.MainCollider();
    engine::SceneObject& other = Object("Second");
    other.SetActive(false);
    DamageableMono& second = other.AddComponent<DamageableMono>();
    // The second chest has no collider of its own and points at the first one's. Enabling it tries
    // to register that collider and leaves the first entry as it was.
    second.SetMainCollider(&shared);
    other.SetActive(true);

    EXPECT_FALSE(lookup.TryRegisterCollider(shared, second));
    EXPECT_EQ(&lookup[shared], &first);
    // The one that could not register never removes the other's entry.
    second.SetEnabled(false);
    EXPECT_EQ(lookup.TryGetValue(shared), &first);
}

TEST_F(DamageableMonoTest, ColliderLookup_RemovingOneKeepsTheOthersAndAnUnknownColliderIsAnError) {
    DamageableMono& a = Chest(10.f, -1.f, "A");
    DamageableMono& b = Chest(10.f, -1.f, "B");
    DamageableMono& c = Chest(10.f, -1.f, "C");
    // The first of three entries goes, so both that stay were added after it; a removal that
    // disturbed later entries would show here.
    a.SetEnabled(false);

    EXPECT_EQ(lookup.Count(), 2u);
    EXPECT_EQ(lookup.TryGetValue(*b.MainCollider()), &b);
    EXPECT_EQ(lookup.TryGetValue(*c.MainCollider()), &c);
    EXPECT_EQ(lookup.TryGetValue(*a.MainCollider()), nullptr);
    // The two ways of reading differ for an unknown collider: TryGetValue gives null, the index
    // operator throws.
    EXPECT_THROW(lookup[*a.MainCollider()], engine::ArgumentError);
    lookup.UnregisterCollider(*a.MainCollider()); // nothing to remove
    EXPECT_EQ(lookup.Count(), 2u);
}

TEST_F(DamageableMonoTest, DamageableMono_WithoutALookupNothingIsRegistered) {
    // From here on the fixture's reference must not be used, which rules out Listen too, since it
    // passes the lookup to each event.
    engine::Destroy(lookup);
    Frame();
    DamageableMono& chest = Chest(10.f);
    chest.TakeDamage(3.f, nullptr, false);
    EXPECT_EQ(chest.CurrentHP(), 7.f);
    EXPECT_EQ(ColliderDamageableLookup::Instance(), nullptr);
}

TEST_F(DamageableMonoTest, LockOn_LastsASteppedMomentAfterTheLastRefresh) {
    DamageableMono& chest = Chest(10.f);
    EXPECT_FLOAT_EQ(game::combat::LockOnAbleExtensions::LockOnWindow(), 0.03f);
    Frame(0.1);
    game::combat::LockOnAbleExtensions::RefreshLockOn(chest);
    EXPECT_TRUE(game::combat::LockOnAbleExtensions::IsLockedOn(chest));
    // The window is 0.03 seconds: 0.02 after the refresh the lock still holds, and after the next
    // frame, at 0.04, it has run out.
    Frame(0.02);
    EXPECT_TRUE(game::combat::LockOnAbleExtensions::IsLockedOn(chest));
    Frame(0.02);
    EXPECT_FALSE(game::combat::LockOnAbleExtensions::IsLockedOn(chest));
}

TEST_F(DamageableMonoTest, DamageableMono_ReadsItsAuthoredFieldsAlsoUnderFormerNames) {
    engine::ContentRegistry registry;
    // The registry maps the type names used in content to components. It has to be complete before
    // it is moved into the library below.
    engine::RegisterEngineTypes(registry);
    registry.AddComponent<DamageableMono>("DamageableMono");
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, std::move(registry));
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/game/combat/damage/fixtures"));
    // Stops the test here if loading failed, because the loop dereferences what FindTemplate
    // returns.
    ASSERT_TRUE(errors.IsEmpty()) << errors.Text();

    for (const char* name : {"chests/named", "chests/former"}) {
        engine::SceneObject& object = engine::Instantiate(*library.FindTemplate(name));
        const DamageableMono& chest = *object.GetComponent<DamageableMono>();
        EXPECT_EQ(chest.MaxHealth(), 12.f) << name;
        EXPECT_EQ(chest.MaxDamageTakenPerInstance(), 5.f) << name;
        // The reference must lead to the Hurtbox child of this instance, not to the one in the
        // template it was made from.
        EXPECT_EQ(chest.MainCollider(), object.FindChild("Hurtbox")->GetComponent<engine::BoxCollider>())
            << name;
    }
}

} // namespace
