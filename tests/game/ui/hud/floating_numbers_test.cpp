/*
 * Exercises the popups that float up for damage, buffs, resources and recipe notices. The fixture
 * instantiates the spawners, which the tests then reach through their static instances. A damage
 * popup is taken from the pool, animated over game time and released back to it. Tests step that
 * time by frames, sixty to the second, so the frame counts are chosen to land just before or after
 * a moment of the animation.
 */
#include <string>
#include <vector>

#include "hud_fixture.h"
#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <game/ui/numbers/buff_number.h>
#include <game/ui/numbers/damage_number.h>
#include <game/ui/numbers/recipe_unlock_text.h>
#include <game/ui/numbers/resource_number.h>

namespace {

using game::ui::BuffNumber;
using game::ui::BuffNumbersSpawner;
using game::ui::DamageNumber;
using game::ui::DamageNumberSpawner;

class FloatingNumbersTest : public hud_test::HudTest {
protected:
    // Instantiating the template is what sets the static instances, so it must come before a test
    // asks for a spawner.
    FloatingNumbersTest()
        : spawners(Make("numbers")) {}

    static DamageNumberSpawner& Damage() { return *DamageNumberSpawner::Instance(); }
    static std::string LabelOf(const game::ui::FloatingNumber& number) { return number.Label()->ShownText(); }

    engine::SceneObject& spawners;
};

TEST_F(FloatingNumbersTest, DamageNumber_PopsDriftsBackAndReturnsToThePool) {
    DamageNumber& number = *Damage().ShowNumber({3.f, 4.f}, 1500, false);
    // Damage is shortened without decimals, so 1500 rounds up to 2K.
    EXPECT_EQ(LabelOf(number), "2K");
    EXPECT_EQ(number.Label()->GetColor(), DamageNumberSpawner::DefaultDamageColor);
    EXPECT_EQ(number.Object().Parent(), &spawners);

    Frames(30); // the top of the pop, half a second in: peak scale 2, the drift at its far end
    EXPECT_NEAR(number.Transform().LocalScale().x, 2.f, 1e-3f);
    // From its start at (3, 4) the popup has drifted by (1, 2).
    EXPECT_NEAR(number.Transform().Position().x, 4.f, 1e-3f);
    EXPECT_NEAR(number.Transform().Position().y, 6.f, 1e-3f);
    EXPECT_TRUE(number.Object().ActiveSelf());

    // Together 62 frames, just past the one second that a plain hit lasts.
    Frames(32); // shrunk, faded and back where it started, then released
    EXPECT_FALSE(number.Object().ActiveSelf());
    EXPECT_EQ(Damage().CountInactive(), 1u);
    // The reference is still usable after the release, because the pool deactivates the popup and
    // keeps it.
    EXPECT_NEAR(number.Transform().Position().x, 3.f, 1e-3f);
    EXPECT_FLOAT_EQ(number.Label()->GetColor().a, 0.f);

    DamageNumber& again = *Damage().ShowNumber({0.f, 0.f}, 7, true);
    EXPECT_EQ(&again, &number) << "the pooled popup is reused";
    EXPECT_EQ(LabelOf(again), "7");
    EXPECT_EQ(again.Label()->GetColor(), DamageNumberSpawner::DefaultCritColor);
    // The last use faded the label to alpha 0; a reused popup has to get its opacity back or it
    // would stay invisible.
    EXPECT_FLOAT_EQ(again.Label()->GetColor().a, 1.f);
}

TEST_F(FloatingNumbersTest, CriticalHit_LastsLongerAndPeaksHigher) {
    DamageNumber& number = *Damage().ShowNumber({0.f, 0.f}, 5, true);
    // At 35 frames, about 0.583 s, the pop is just past its top, so the scale is compared with a
    // wider tolerance.
    Frames(35); // the crit's pop lasts 0.575 s and peaks at 2 x 1.45
    EXPECT_NEAR(number.Transform().LocalScale().x, 2.9f, 1e-2f);
    Frames(31);
    EXPECT_TRUE(number.Object().ActiveSelf()) << "1.1 s: a plain hit would be gone, a crit lasts 1.15 s";
    // Now 72 frames, or 1.2 s, which is past the crit's 1.15 s.
    Frames(6);
    EXPECT_FALSE(number.Object().ActiveSelf());
}

TEST_F(FloatingNumbersTest, NegativeMultipliers_CountAsZero) {
    DamageNumber& number = Damage().GetNumber({0.f, 0.f});
    // The first multiplier scales the peak and the second the duration. Each is tried below zero
    // on its own, with the other left at 1.
    number.AnimateWithMultipliers(-1.f, 1.f);
    // A peak of 0: the pop shrinks from 1 to 0 over its half second and never turns inside out.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        const float scale = number.Transform().LocalScale().x;
        EXPECT_GE(scale, 0.f) << "frame " << frame;
        EXPECT_LE(scale, 1.f) << "frame " << frame;
    }
    EXPECT_NEAR(number.Transform().LocalScale().x, 0.f, 1e-3f);

    // The first popup has not been released yet, so this is a different one.
    DamageNumber& other = Damage().GetNumber({0.f, 0.f});
    other.AnimateWithMultipliers(1.f, -1.f);
    Frames(2);
    EXPECT_FALSE(other.Object().ActiveSelf()) << "tweens of no length end at once";
}

TEST_F(FloatingNumbersTest, ReleasingTwice_IsAMisuse) {
    DamageNumber& number = Damage().GetNumber({0.f, 0.f});
    Damage().ReleaseNumber(number);
    // Were a second release accepted, the pool could hand one popup to two callers at once.
    EXPECT_THROW(Damage().ReleaseNumber(number), engine::InvalidOperationError);
}

TEST_F(FloatingNumbersTest, ASecondSpawner_DestroysItselfAndTheFirstStays) {
    DamageNumberSpawner* first = DamageNumberSpawner::Instance();
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show. The frame after it lets the destruction take effect.
    const engine::Ref<engine::SceneObject> second(Make("numbers"));
    Frame();
    EXPECT_FALSE(second) << "the newcomer destroyed its own object";
    EXPECT_EQ(DamageNumberSpawner::Instance(), first);
}

TEST_F(FloatingNumbersTest, RecipeNotice_SpeaksTheSelectedLanguage) {
    using game::ui::RecipeUnlockTextSpawner;
    engine::Localization& localization = engine::Localization::Current();
    localization.Load(testing_support::SourceFolder("tests/game/ui/hud/fixtures/strings"));
    Make("recipe_notices");
    RecipeUnlockTextSpawner& notices = *RecipeUnlockTextSpawner::Instance();
    EXPECT_EQ(LabelOf(notices.ShowText({0.f, 0.f}, notices.UnlockText())), "New recipe!");
    localization.SelectLocale("ja");
    // The text is asked for again after the switch, so a notice speaks the language selected when
    // it is shown.
    EXPECT_EQ(LabelOf(notices.ShowText({0.f, 0.f}, notices.UnlockText())), "新しいレシピ！");
}

TEST_F(FloatingNumbersTest, ResourceCounts_ShowGroupedWithTheCompactFormAbove999) {
    using game::ui::ResourceNumber;
    EXPECT_EQ(ResourceNumber::FormatResourceCount(250), "+250");
    EXPECT_EQ(ResourceNumber::FormatResourceCount(999), "+999");
    // The compact form in brackets starts at exactly 1000 and keeps one decimal when it is not
    // zero: 1234 gives 1.2K.
    EXPECT_EQ(ResourceNumber::FormatResourceCount(1000), "+1,000 (1K)");
    EXPECT_EQ(ResourceNumber::FormatResourceCount(1234), "+1,234 (1.2K)");
}

TEST_F(FloatingNumbersTest, BuffAmounts_NegativeWithoutAPlus) {
    using game::ui::ResourceNumberData;
    EXPECT_EQ(ResourceNumberData({0.f, 0.f, 5.f}, -2, {}, {}).resourceText, "-2");
    // Zero counts as a gain and gets the plus; a negative amount brings its own sign.
    EXPECT_EQ(ResourceNumberData({0.f, 0.f, 5.f}, 0, {}, {}).resourceText, "+0");
}

TEST_F(FloatingNumbersTest, ShowNumbers_StaggersOnGameTimeAndWaitsWhilePaused) {
    BuffNumbersSpawner& buffs = *BuffNumbersSpawner::Instance();
    std::vector<game::ui::ResourceNumberData> entries{
        {{0.f, 0.f, 0.f}, "+1", {}, engine::Color::White()},
        {{1.f, 0.f, 0.f}, "+2", {}, engine::Color::White()},
        {{2.f, 0.f, 0.f}, "+3", {}, engine::Color::White()},
    };
    // Collects the labels of the active popups among the spawner's children, in child order;
    // inactive ones are skipped.
    auto shown = [&] {
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < buffs.Object().ChildCount(); ++i) {
            const engine::SceneObject& child = buffs.Object().Child(i);
            if (const auto* number = child.GetComponent<BuffNumber>(); number && child.ActiveSelf())
                labels.push_back(number->Label()->ShownText());
        }
        return labels;
    };
    buffs.ShowNumbers(entries);
    entries.clear(); // the sequence keeps its own copy
    // The first entry appears within the call itself, before any frame has passed.
    EXPECT_EQ(shown(), (std::vector<std::string>{"+1"}));
    // Frames 17 and 19 bracket the moment the second entry appears, which puts the stagger at
    // roughly 0.3 s.
    Frames(17);
    EXPECT_EQ(shown(), (std::vector<std::string>{"+1"}));
    Frames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"+1", "+2"}));
    // Sixty frames would be ample for the third entry if the wait ran on real time.
    engine::Time::SetScale(0.f);
    Frames(60);
    EXPECT_EQ(shown().size(), 2u) << "paused: the next one waits";
    engine::Time::SetScale(1.f);
    // The wait resumes where it stopped, and one more stagger brings the third entry.
    Frames(19);
    EXPECT_EQ(shown().size(), 3u);
}

} // namespace
