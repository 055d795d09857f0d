// The spinning staff on the real cook in a real first run of the game's own
// content: fired by the alternative fire, drawn, spinning at its rate, pulling,
// growing on kills, put away and ready again; and cut off in mid-action by
// switching parts of it off or destroying the cook, after which it fires again.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/audio/audio_source.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/input/device_event.h>
#include <engine/input/input_system.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/spinning_staff_visual_controller.h>
#include <game/combat/weapons/spinning_staff_weapon_behavior.h>
#include <game/combat/weapons/stats_extensions.h>
#include <game/flow/game_boot.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/hud/weapon_cooldown_indicator.h>

namespace {

using game::combat::BasicEnemy;
using game::combat::PlayerManager;
using game::combat::SpinningStaffCooldownManager;
using game::combat::SpinningStaffVisualController;
using game::combat::SpinningStaffWeaponBehavior;
using game::ui::CooldownVisualState;
using game::ui::WeaponCooldownIndicator;

constexpr engine::DeviceId KEYBOARD = 2;
constexpr engine::DeviceId MOUSE = 3;

class SpinningStaffTest : public testing_support::WorldTest {
protected:
    SpinningStaffTest() {
        EXPECT_TRUE(game::flow::Boot(world).IsEmpty());
        library = &engine::ContentLibrary::Current();
        // A fresh save: the first run starts as soon as the game scene does.
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        world.Scenes().LoadScene(1);
        Frame();
        // No monsters but the test's own.
        world.Scenes().ActiveScene().FindRoot("Dungeon")->FindChild("EnemySpawner")->SetActive(false);
        EXPECT_TRUE(FramesUntil(
            [] {
                return PlayerManager::Instance() && game::flow::RunManager::Instance() &&
                       game::flow::RunManager::Instance()->RoundInProgress();
            },
            1200));
        // The first run's lessons hold the game until the pause input closes each.
        engine::InputSystem& input = engine::InputSystem::Current();
        input.Inject(engine::DeviceAdded{KEYBOARD, engine::DeviceClass::Keyboard, "Keyboard"});
        input.Inject(engine::DeviceAdded{MOUSE, engine::DeviceClass::Mouse, "Mouse"});
        for (int lesson = 0; lesson < 6; ++lesson) {
            Frames(30);
            if (engine::Time::Scale() > 0.f && PlayerManager::Instance()->PlayerMovement()->Enabled()) break;
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Escape, true});
            Frame();
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Escape, false});
        }
        EXPECT_GT(engine::Time::Scale(), 0.f);
        // A cook with the staff that neither throws knives nor falls.
        SetStat("weapon.staffUnlocked", 1.f);
        SetStat("weapon.meleeAttackSpeed", 0.f);
        SetStat("player.iFramesDuration", 1000.f);
        FindCook();
        Frame();
    }

    void FindCook() {
        cook = &PlayerManager::Instance()->Object();
        staff = cook->FindChild("Staff");
        manager = cook->GetComponent<SpinningStaffCooldownManager>();
        behavior = staff->GetComponent<SpinningStaffWeaponBehavior>();
        visuals = staff->GetComponent<SpinningStaffVisualController>();
        whoosh = staff->GetComponent<engine::AudioSource>();
    }

    void SetStat(const char* path, float value) {
        testing_support::SetStat(*game::flow::PlayerStatsManager::Instance(), path,
                                 static_cast<double>(value));
    }

    /// The alternative fire, as the player presses it.
    void ClickRight() {
        engine::InputSystem& input = engine::InputSystem::Current();
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Right, true});
        Frame();
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Right, false});
        Frame();
    }

    /// A slime of the root cellar at an offset from the cook's feet, grown in.
    BasicEnemy& Slime(engine::Vector2 offset, float health) {
        const auto* data = library->FindAsset<game::combat::EnemyData>("enemies/slime");
        const engine::Vector3 feet = cook->Transform().Position();
        BasicEnemy& enemy = game::combat::EnemyManagerExtensions::SpawnEnemy(
            *game::combat::EnemyManager::Instance(), engine::Vector2(feet.x, feet.y) + offset, *data, health);
        Frames(30);
        return enemy;
    }
    /// The same, standing still unless pushed or pulled.
    BasicEnemy& StillSlime(engine::Vector2 offset, float health) {
        BasicEnemy& enemy = Slime(offset, health);
        enemy.Object().GetComponent<game::combat::EnemyMovement>()->SetEnabled(false);
        return enemy;
    }

    float DistanceToCook(const BasicEnemy& enemy) const {
        const engine::Vector3 d = enemy.Transform().Position() - cook->Transform().Position();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }

    bool Spinning() const { return manager->IsStaffActive(); }
    bool PutAway() const { return !manager->IsCurrentlyActive(); }

    /// One whole action from a ready staff: fired, spinning, put away.
    void FireAndCompleteACycle(const char* name) {
        manager->ResetCooldown();
        ASSERT_TRUE(manager->IsReady()) << name;
        manager->TryFire();
        ASSERT_TRUE(manager->IsCurrentlyActive()) << name;
        ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 60)) << name;
        EXPECT_TRUE(whoosh->IsPlaying()) << name;
        ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400)) << name;
        EXPECT_FALSE(whoosh->IsPlaying()) << name;
    }

    /// The staff's widget in the run's head-up display (the canvas keeps it in its safe area).
    WeaponCooldownIndicator& StaffWidget() {
        engine::SceneObject* widget =
            world.Scenes().ActiveScene().FindRoot("DungeonUi")->FindChild("Safe Area/Hud/Staff");
        return *widget->GetComponent<WeaponCooldownIndicator>();
    }
    static engine::FeedbackPlayer& ReadyFlash(const WeaponCooldownIndicator& widget) {
        return *widget.Object().FindChild("Feedback/Ready")->GetComponent<engine::FeedbackPlayer>();
    }
    /// How much of the face the veil still covers: all of it just after a firing.
    static float Veil(const WeaponCooldownIndicator& widget) {
        return widget.Object().FindChild("Veil")->GetComponent<engine::Image>()->FillAmount();
    }

    // Reached by the cases' cuts too.
public:
    testing_support::TemporaryDataFolder dataFolder;
    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* cook = nullptr;
    engine::SceneObject* staff = nullptr;
    SpinningStaffCooldownManager* manager = nullptr;
    SpinningStaffWeaponBehavior* behavior = nullptr;
    SpinningStaffVisualController* visuals = nullptr;
    engine::AudioSource* whoosh = nullptr;
};

int fired = 0;
int durationsOver = 0;
int offCooldown = 0;

TEST_F(SpinningStaffTest, SpinningStaff_FiresSpinsAtItsRatePullsGrowsOnKillsIsPutAwayAndIsReadyAgain) {
    fired = durationsOver = offCooldown = 0;
    manager->OnStaffFired().Add(+[] { ++fired; });
    manager->OnStaffDurationOver().Add(+[] { ++durationsOver; });
    manager->OnStaffOffCooldown().Add(+[] { ++offCooldown; });
    // Hits are counted here, so the staff does not push its target out of reach.
    SetStat("weapon.staffKnockback", 0.f);
    game::combat::PlayerMovement& movement = *PlayerManager::Instance()->PlayerMovement();
    const float walkingSpeed = movement.GetEffectiveSpeed();

    BasicEnemy& tough = StillSlime({0.8f, 0.f}, 1000.f);
    BasicEnemy& far = StillSlime({-2.6f, 0.f}, 1000.f);
    ASSERT_FALSE(manager->IsCurrentlyActive());
    ClickRight();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(manager->IsCurrentlyActive());
    EXPECT_FALSE(manager->IsReady());
    const float firedAt = engine::Time::GameTime();

    // The draw: the staff is out only once it has finished, and the spin gets its whole time.
    ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 60));
    EXPECT_NEAR(engine::Time::GameTime() - firedAt, 0.25f, 0.05f);
    EXPECT_TRUE(whoosh->IsPlaying());
    EXPECT_NEAR(manager->RemainingTime(), 3.f, 0.05f);

    // Four hits a second on the target in reach, however many contacts it reports.
    const float perHit = static_cast<float>(game::combat::StatsExtensions::GetEffectiveDamage(
        game::flow::PlayerStatsManager::Instance()->Stats().weapon,
        game::combat::ProjectileType::QuarterSpatula));
    const float toughBefore = tough.CurrentHP();
    const float farBefore = DistanceToCook(far);
    Frames(60);
    EXPECT_NEAR(toughBefore - tough.CurrentHP(), 4.f * perHit, perHit);
    // The monster beyond reach is drawn in; the cook runs faster while the staff spins.
    EXPECT_LT(DistanceToCook(far), farBefore - 0.2f);
    EXPECT_GT(movement.GetEffectiveSpeed(), walkingSpeed + 1.f);

    // A kill makes the staff bigger and lets it spin longer.
    const float remaining = manager->RemainingTime();
    const auto* data = library->FindAsset<game::combat::EnemyData>("enemies/slime");
    const engine::Vector3 feet = cook->Transform().Position();
    BasicEnemy& weak = game::combat::EnemyManagerExtensions::SpawnEnemy(
        *game::combat::EnemyManager::Instance(), {feet.x, feet.y + 0.9f}, *data, 1.f);
    ASSERT_TRUE(FramesUntil([&] { return weak.CurrentHP() <= 0.f; }, 30));
    EXPECT_FLOAT_EQ(staff->Transform().LocalScale().x, 1.04f);
    EXPECT_FLOAT_EQ(staff->Transform().LocalScale().y, 1.04f);
    EXPECT_GT(manager->RemainingTime(), remaining + 0.05f - 30.f / 60.f);

    // The put-away: the spin ends, the whoosh with it, and the staff is back at its size.
    ASSERT_TRUE(FramesUntil([this] { return !Spinning(); }, 300));
    EXPECT_EQ(durationsOver, 1);
    ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 60));
    EXPECT_FALSE(whoosh->IsPlaying());
    EXPECT_FLOAT_EQ(staff->Transform().LocalScale().x, 1.f);
    const float hpAfterSpin = tough.CurrentHP();
    Frames(30);
    EXPECT_EQ(tough.CurrentHP(), hpAfterSpin) << "a staff put away hits nothing";

    // Ready once the cooldown from the firing is over, and told once.
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(offCooldown, 0);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsReady(); }, 600));
    EXPECT_NEAR(engine::Time::GameTime() - firedAt, 8.f, 0.05f);
    Frames(5);
    EXPECT_EQ(offCooldown, 1);
    EXPECT_EQ(fired, 1) << "automatic abilities are off in fresh settings";
}

TEST_F(SpinningStaffTest, SpinningStaff_CutOffDuringTheDrawOrTheSpinFiresAgain) {
    struct Case {
        const char* name;
        bool duringSpin;
        void (*cut)(SpinningStaffTest&);
        void (*mend)(SpinningStaffTest&);
    };
    const Case cases[] = {
        {"cook switched off in the draw", false, [](SpinningStaffTest& t) { t.cook->SetActive(false); },
         [](SpinningStaffTest& t) { t.cook->SetActive(true); }},
        {"cook switched off in the spin", true, [](SpinningStaffTest& t) { t.cook->SetActive(false); },
         [](SpinningStaffTest& t) { t.cook->SetActive(true); }},
        {"manager off in the spin", true, [](SpinningStaffTest& t) { t.manager->SetEnabled(false); },
         [](SpinningStaffTest& t) { t.manager->SetEnabled(true); }},
        {"staff off in the spin", true, [](SpinningStaffTest& t) { t.behavior->SetEnabled(false); },
         [](SpinningStaffTest&) {}},
        {"visuals off in the draw", false, [](SpinningStaffTest& t) { t.visuals->SetEnabled(false); },
         [](SpinningStaffTest& t) { t.visuals->SetEnabled(true); }},
        {"staff object off in the spin", true, [](SpinningStaffTest& t) { t.staff->SetActive(false); },
         [](SpinningStaffTest& t) { t.staff->SetActive(true); }},
    };
    for (const Case& c : cases) {
        manager->ResetCooldown();
        manager->TryFire();
        ASSERT_TRUE(manager->IsCurrentlyActive()) << c.name;
        if (c.duringSpin)
            ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 60)) << c.name;
        else
            Frames(5);
        c.cut(*this);
        Frames(30);
        c.mend(*this);
        Frame();
        EXPECT_FALSE(Spinning()) << c.name;
        EXPECT_FALSE(whoosh->IsPlaying()) << c.name;
        EXPECT_TRUE(FramesUntil([this] { return PutAway(); }, 60)) << c.name;
        EXPECT_FLOAT_EQ(staff->Transform().LocalScale().x, 1.f) << c.name;
        FireAndCompleteACycle(c.name);
    }
}

TEST_F(SpinningStaffTest, SpinningStaff_ACookDestroyedInMidActionLeavesNothingBehindAndTheNextCookFires) {
    // A draw whose feedback is destroyed while it plays is over: the staff spins at once.
    manager->ResetCooldown();
    manager->TryFire();
    Frames(5);
    engine::Destroy(*staff->FindChild("Draw"));
    ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 3));
    ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400));

    for (const bool duringSpin : {false, true}) {
        manager->ResetCooldown();
        manager->TryFire();
        if (duringSpin) ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 60));
        engine::Transform* parent = cook->Transform().Parent();
        engine::Destroy(*cook);
        Frames(30);
        ASSERT_EQ(PlayerManager::Instance(), nullptr);
        engine::SceneObject& next =
            engine::Instantiate(*library->FindTemplate("player/cook"),
                                engine::Placement::InWorld({0.f, -3.f, 0.f}, {1.f, 0.f, 0.f, 0.f}, parent));
        Frame();
        ASSERT_EQ(&PlayerManager::Instance()->Object(), &next);
        FindCook();
        FireAndCompleteACycle(duringSpin ? "destroyed in the spin" : "destroyed in the draw");
    }
}

TEST_F(SpinningStaffTest, SpinningStaff_ItsWidgetCoolsDownFromTheFiringAndFlashesOnceTheStaffIsReady) {
    WeaponCooldownIndicator& widget = StaffWidget();
    ASSERT_TRUE(widget.IsBarBound());
    ASSERT_EQ(widget.VisualState(), CooldownVisualState::Ready) << "the unlock is seen by the poll";
    EXPECT_FALSE(ReadyFlash(widget).IsPlaying());

    ClickRight();
    ASSERT_TRUE(manager->IsCurrentlyActive());
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown);
    EXPECT_NEAR(Veil(widget), 1.f - manager->CooldownPercent(), 1e-5f);
    EXPECT_GT(Veil(widget), 0.9f);

    // Through the draw, the spin and the put-away the veil sweeps away with the cooldown.
    ASSERT_TRUE(FramesUntil([this] { return Spinning(); }, 60));
    ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400));
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown);
    EXPECT_NEAR(Veil(widget), 1.f - manager->CooldownPercent(), 1e-5f);
    EXPECT_LT(Veil(widget), 0.7f);
    EXPECT_FALSE(ReadyFlash(widget).IsPlaying());

    // The staff's own word that it is ready again flashes the widget, in that very frame.
    ASSERT_TRUE(FramesUntil([this] { return manager->IsReady(); }, 600));
    EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready);
    EXPECT_EQ(Veil(widget), 0.f);
    EXPECT_TRUE(ReadyFlash(widget).IsPlaying());
}

TEST_F(SpinningStaffTest, SpinningStaff_AWidgetSwitchedOffAndOnDuringARunShowsTheStaffAsItIsNow) {
    struct Case {
        const char* name;
        bool wholeObject; // the widget's object, or only its component
        bool firedBefore; // switched off while cooling down, or while ready
    };
    WeaponCooldownIndicator& widget = StaffWidget();
    for (const Case& c :
         {Case{"component off while cooling down", false, true},
          Case{"object off while cooling down", true, true}, Case{"component off while ready", false, false},
          Case{"object off while ready", true, false}}) {
        ASSERT_EQ(widget.VisualState(), CooldownVisualState::Ready) << c.name;
        if (c.firedBefore) {
            manager->TryFire();
            ASSERT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown) << c.name;
        }
        auto off = [&](bool on) {
            if (c.wholeObject)
                widget.Object().SetActive(on);
            else
                widget.SetEnabled(on);
        };
        off(false);
        EXPECT_FALSE(widget.IsBarBound()) << c.name;
        // What it misses meanwhile: a whole action ending in the ready word, or a firing.
        if (c.firedBefore) {
            ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400)) << c.name;
            manager->ResetCooldown();
            Frame();
            ASSERT_TRUE(manager->IsReady()) << c.name;
        } else {
            manager->TryFire();
            Frames(10);
        }
        off(true);
        EXPECT_TRUE(widget.IsBarBound()) << c.name;
        if (c.firedBefore) {
            EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready) << c.name;
            EXPECT_EQ(Veil(widget), 0.f) << c.name;
        } else {
            EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown) << c.name;
            EXPECT_NEAR(Veil(widget), 1.f - manager->CooldownPercent(), 1e-5f) << c.name;
        }
        // Bound again: the staff's next firing and its ready word reach it as they happen.
        ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400)) << c.name;
        manager->ResetCooldown();
        Frame();
        manager->TryFire();
        EXPECT_EQ(widget.VisualState(), CooldownVisualState::CoolingDown) << c.name;
        ASSERT_TRUE(FramesUntil([this] { return PutAway(); }, 400)) << c.name;
        manager->ResetCooldown();
        EXPECT_EQ(widget.VisualState(), CooldownVisualState::Ready) << c.name;
        EXPECT_TRUE(ReadyFlash(widget).IsPlaying()) << c.name;
    }
}

TEST(SpinningStaffPull, SpinningStaff_ThePullRisesToItsPeakAndEasesToTheRim) {
    game::model::Weapon weapon;
    weapon.staffPullPeakDistancePercent = 0.5f;
    weapon.staffPullOuterEdgeMultiplier = 0.25f;
    struct Case {
        float distance, peakPercent, expected;
    };
    // Dead zone 1, rim 5: the peak at 3, or halfway when the percent puts it on the dead zone.
    for (const Case& c : {Case{1.f, 0.5f, 0.f}, Case{2.f, 0.5f, 0.5f}, Case{3.f, 0.5f, 1.f},
                          Case{4.f, 0.5f, 0.625f}, Case{5.f, 0.5f, 0.25f}, Case{7.f, 0.5f, 0.25f},
                          Case{2.f, 0.f, 0.5f}, Case{3.f, 0.f, 1.f}, Case{5.f, 1.f, 1.f}}) {
        weapon.staffPullPeakDistancePercent = c.peakPercent;
        EXPECT_FLOAT_EQ(SpinningStaffWeaponBehavior::GetPullDistanceMultiplier(c.distance, 1.f, 5.f, weapon),
                        c.expected)
            << c.distance << " at peak percent " << c.peakPercent;
    }
}

} // namespace
