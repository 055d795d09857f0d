/*
 * Checks SettingsData, a record whose values are read by enum key or by field name and whose Set
 * raises an event when a value changes. The fixture supplies the owner for subscriptions and a
 * list that Listen fills, so a test calls Listen before the Sets it wants recorded. Two tests swap
 * the record behind its shared_ptr through ResetToDefault and check what carries over to the new
 * one. The last test works without the fixture and feeds display facts to the function that picks
 * the default frame rate.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <game/model/settings/display_facts.h>
#include <game/model/settings/settings_data.h>

namespace {

using game::model::SettingBool;
using game::model::SettingFloat;
using game::model::SettingInt;
using game::model::SettingsData;

struct FloatChange {
    SettingFloat setting;
    float value;
};

class SettingsDataTest : public testing_support::WorldTest {
protected:
    /// Records every float change of these settings on behalf of the test's owner.
    void Listen(SettingsData& settings) {
        // The lambda holds a pointer to the fixture's list, not a copy, so the test sees each
        // entry as soon as it is raised.
        std::vector<FloatChange>* record = &changes;
        settings.FloatValueChanged().Add(
            owner, [record](SettingFloat setting, float value) { record->push_back({setting, value}); });
    }

    engine::SceneObject& owner = Object("Listener");
    std::vector<FloatChange> changes;
};

TEST_F(SettingsDataTest, DefaultsOfANewRecord) {
    const SettingsData settings(144);
    EXPECT_EQ(settings[SettingInt::VSyncCount], 0);
    EXPECT_EQ(settings[SettingInt::TargetRefreshRate], 144);
    EXPECT_EQ(settings[SettingFloat::ScreenShake], 0.5f);
    EXPECT_EQ(settings[SettingFloat::MasterVolume], 0.5f);
    EXPECT_EQ(settings[SettingFloat::MusicVolume], 1.f);
    EXPECT_EQ(settings[SettingFloat::SFXVolume], 1.f);
    EXPECT_TRUE(settings[SettingBool::DamageNumbers]);
    for (SettingBool off : {SettingBool::ConfineCursor, SettingBool::MoveToCursor,
                            SettingBool::EnableManualAimingMode, SettingBool::AutomaticActiveAbilities}) {
        EXPECT_FALSE(settings[off]);
    }
    // The locale is text, so it is reached as a field and not through a bool, int or float key.
    EXPECT_EQ(settings.locale, "");
}

TEST_F(SettingsDataTest, ChangesRaiseOnlyWhenTheValueChanges) {
    SettingsData settings;
    Listen(settings);
    // A new record already holds 0.5 here, so this Set is no change.
    settings.Set(SettingFloat::MasterVolume, 0.5f);
    EXPECT_TRUE(changes.empty());
    settings.Set(SettingFloat::MasterVolume, 0.8f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].setting, SettingFloat::MasterVolume);
    EXPECT_EQ(changes[0].value, 0.8f);
    EXPECT_EQ(settings.masterVolume, 0.8f);

    // The volume starts at 1, so 0 is the second recorded change. -0 compares equal to 0 and adds
    // none.
    settings.Set(SettingFloat::SFXVolume, 0.f);
    settings.Set(SettingFloat::SFXVolume, -0.f);
    EXPECT_EQ(changes.size(), 2u) << "0 and -0 are the same number";
    // Both calls raise, since NaN differs even from a stored NaN: 2 + 2 = 4. The comparison is
    // therefore by value and not by bits.
    settings.Set(SettingFloat::ScreenShake, std::numeric_limits<float>::quiet_NaN());
    settings.Set(SettingFloat::ScreenShake, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes.size(), 4u) << "not-a-number equals nothing";

    int boolChanges = 0;
    int* count = &boolChanges;
    settings.BoolValueChanged().Add(owner, [count](SettingBool, bool) { ++*count; });
    // DamageNumbers is true from the start and the int key does not reach the bool event, so
    // ConfineCursor alone is counted.
    settings.Set(SettingBool::DamageNumbers, true);
    settings.Set(SettingBool::ConfineCursor, true);
    settings.Set(SettingInt::VSyncCount, 1);
    EXPECT_EQ(boolChanges, 1);
    EXPECT_EQ(settings[SettingInt::VSyncCount], 1);
}

TEST_F(SettingsDataTest, KeysOutsideTheirEnumerationAddressNothing) {
    SettingsData settings;
    // The casts make keys that name no setting. Reading and writing must both throw rather than
    // reach a neighbouring field.
    EXPECT_THROW(settings[static_cast<SettingBool>(5)], engine::ArgumentOutOfRangeError);
    EXPECT_THROW(settings.Set(static_cast<SettingInt>(2), 1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(settings.Set(static_cast<SettingFloat>(200), 1.f), engine::ArgumentOutOfRangeError);
}

TEST_F(SettingsDataTest, ResetKeepsTheListenersAndRaisesOnce) {
    auto current = std::make_shared<SettingsData>(75);
    Listen(*current);
    int resets = 0;
    int* count = &resets;
    current->ValuesReset().Add(owner, [count] { ++*count; });
    current->Set(SettingFloat::MusicVolume, 0.1f);
    current->locale = "fr";
    // Kept for its address alone, to show that the reset puts a new object behind the shared_ptr;
    // it is not read through afterwards.
    const SettingsData* old = current.get();
    // Drops the MusicVolume change made above, so that whatever is in the list after the reset
    // came from the reset.
    changes.clear();

    SettingsData::ResetToDefault(current);

    EXPECT_NE(current.get(), old);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(changes.empty()) << "a reset raises no change events";
    EXPECT_EQ(current->musicVolume, 1.f);
    EXPECT_EQ(current->targetFrameRate, 75) << "the same default frame rate";
    EXPECT_EQ(current->locale, "");
    // The new record still reaches the recorder that was added to the old one, so the
    // subscriptions moved across.
    current->Set(SettingFloat::MusicVolume, 0.3f);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SettingsDataTest, AResetFromInsideAListenerIsSafe) {
    auto current = std::make_shared<SettingsData>();
    // ResetToDefault reseats the shared_ptr it is given, so the listener needs the test's own
    // variable and not a copy of it.
    std::shared_ptr<SettingsData>* held = &current;
    current->FloatValueChanged().Add(owner,
                                     [held](SettingFloat, float) { SettingsData::ResetToDefault(*held); });
    // Added after the resetting listener on purpose: the recorder has to be called once the record
    // has already been replaced in the middle of the raise.
    Listen(*current);
    current->Set(SettingFloat::ScreenShake, 0.9f);
    // The 0.9 went into the old record; current now points at the new one with its default 0.5.
    EXPECT_EQ(current->screenShake, 0.5f);
    EXPECT_EQ(changes.size(), 1u) << "the raise goes on to the later listeners";
}

TEST(DefaultTargetFrameRate, TheDisplaysRateRoundedHalfToEven) {
    using game::model::DefaultTargetFrameRate;
    using game::model::DisplayFacts;
    struct Case {
        DisplayFacts display;
        std::int32_t expected;
    };
    // 60000/1001 is about 59.94 and gives 60. Halves go to the even neighbour: 59.5 and 60.5 give
    // 60, 61.5 gives 62. A true first flag gives 60 even at 120/1. A zero denominator, a zero rate
    // and 1/3, which rounds to 0, also fall back to 60, and a rate beyond the int32 range is held
    // at 2147483647.
    for (const Case& c : {Case{{false, 60000, 1001}, 60}, Case{{false, 144, 1}, 144},
                          Case{{false, 119, 2}, 60}, Case{{false, 121, 2}, 60}, Case{{false, 123, 2}, 62},
                          Case{{true, 120, 1}, 60}, Case{{false, 75, 0}, 60}, Case{{false, 0, 1}, 60},
                          Case{{false, 1, 3}, 60}, Case{{false, 4294967295u, 1}, 2147483647}}) {
        EXPECT_EQ(DefaultTargetFrameRate(c.display), c.expected)
            << c.display.refreshRateNumerator << "/" << c.display.refreshRateDenominator;
    }
}

} // namespace
