/*
 * Checks the settings screens against the live settings and what they control: the screen's mode
 * and size, the language and the fallback fonts. A control writes its setting, the change event
 * brings other controls for that setting in step, and dependent objects follow the change. Tests
 * make a menu from the fixture templates, act on a control or menu component, and read back the
 * settings and the other controls. Setup such as the platform or the selected language comes
 * before the menu is made, because a menu shows the current state as soon as it exists.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/platform/display.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <engine/text/fallback_fonts.h>
#include <engine/text/localization.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <foundation/platform/graphics_extensions.h>
#include <foundation/platform/resolution_text.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/model/settings/settings_json.h>
#include <game/ui/settings/language_menu.h>
#include <game/ui/settings/locale_fallback_fonts.h>
#include <game/ui/settings/reset_settings.h>
#include <game/ui/settings/video_menu.h>

namespace {

using game::model::SettingBool;
using game::model::SettingFloat;
using game::model::SettingInt;
using game::model::SettingsData;

// The temporary folder is a member and so exists before the constructor's body loads content,
// which keeps settings written by a test out of any real data folder.
class SettingsMenuTest : public testing_support::WorldTest {
protected:
    SettingsMenuTest() {
        // Given before the content loads, so anything built from these facts during loading gets
        // fixed values and not those of the machine running the test.
        game::model::SettingsDataHandler::SetDisplayFacts({false, 60, 1});
        library = &game_testing::LoadGameContent(world, "tests/game/ui/settings/fixtures");
    }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library->FindTemplate(name)); }
    // Asks for the instance on each call. A reset puts a new settings object in place, so a
    // reference kept across one would show the old values.
    static SettingsData& Settings() { return *SettingsData::Instance(); }
    // The name may also be a path, such as "ModeRow/Mode".
    template <class T>
    static T& Control(engine::SceneObject& root, const char* name) {
        return *root.FindChild(name)->GetComponent<T>();
    }
    static bool Shown(engine::SceneObject& root, const char* name) {
        return root.FindChild(name)->ActiveSelf();
    }

    testing_support::TemporaryDataFolder folder;
    engine::ContentLibrary* library = nullptr;
};

TEST_F(SettingsMenuTest, TogglesShowTheSettingWriteItOnceAndStayInStep) {
    engine::SceneObject& menu = Make("controls");
    engine::Toggle& numbers = Control<engine::Toggle>(menu, "Numbers");
    engine::Toggle& twin = Control<engine::Toggle>(menu, "NumbersToo");
    EXPECT_TRUE(numbers.IsOn());      // the default, over the authored off
    EXPECT_TRUE(Shown(menu, "Hint")); // enabling leaves the dependent object as it is

    int changes = 0;
    Settings().BoolValueChanged().Add(menu, [&](SettingBool, bool) { ++changes; });
    numbers.SetIsOn(false);
    // One change gives one event, although two toggles show the setting. The twin takes over the
    // new value without writing it back; if it wrote too, the count could reach 2 here.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Settings()[SettingBool::DamageNumbers]);
    EXPECT_FALSE(twin.IsOn());
    EXPECT_FALSE(Shown(menu, "Hint"));

    twin.SetIsOn(true);
    EXPECT_TRUE(numbers.IsOn());
    EXPECT_TRUE(Shown(menu, "Hint"));
    EXPECT_EQ(changes, 2);
}

TEST_F(SettingsMenuTest, SlidersAndTheSyncToggleConvertBetweenControlAndSetting) {
    Settings().Set(SettingFloat::MusicVolume, 0.7f);
    engine::SceneObject& menu = Make("controls");
    engine::Slider& music = Control<engine::Slider>(menu, "Music");
    engine::Slider& frameRate = Control<engine::Slider>(menu, "FrameRate");
    engine::Toggle& vSync = Control<engine::Toggle>(menu, "VSync");
    // The slider works in tenths of the setting: 0.7 is shown as 7, and 3 is written as 0.3.
    EXPECT_FLOAT_EQ(music.Value(), 7.f);
    EXPECT_FALSE(vSync.IsOn());

    music.SetValue(3.f);
    EXPECT_FLOAT_EQ(Settings()[SettingFloat::MusicVolume], 0.3f);
    music.SetValue(0.f);
    EXPECT_FALSE(Shown(menu, "Note"));

    // Halves go to the even neighbour.
    frameRate.SetValue(2.5f);
    EXPECT_EQ(Settings()[SettingInt::TargetRefreshRate], 2);
    frameRate.SetValue(3.5f);
    EXPECT_EQ(Settings()[SettingInt::TargetRefreshRate], 4);

    vSync.SetIsOn(true);
    EXPECT_EQ(Settings()[SettingInt::VSyncCount], 1);
    // The toggle shows any of the tested counts above 0 as on, so 3 reads like 1. It writes only 1
    // or 0 itself, and switching off from 3 therefore stores 0.
    Settings().Set(SettingInt::VSyncCount, 3);
    EXPECT_TRUE(vSync.IsOn());
    EXPECT_TRUE(Shown(menu, "Synced"));
    vSync.SetIsOn(false);
    EXPECT_EQ(Settings()[SettingInt::VSyncCount], 0);
    EXPECT_FALSE(Shown(menu, "Synced"));
}

TEST_F(SettingsMenuTest, ResetShowsTheDefaultsOnEveryControlWithoutChangeEvents) {
    engine::SceneObject& menu = Make("controls");
    Control<engine::Toggle>(menu, "Numbers").SetIsOn(false);
    Control<engine::Slider>(menu, "Music").SetValue(2.f);
    Control<engine::Toggle>(menu, "VSync").SetIsOn(true);
    int changes = 0;
    // Added after the three changes above, so only events from the reset can be counted.
    Settings().FloatValueChanged().Add(menu, [&](SettingFloat, float) { ++changes; });

    Control<game::ui::ResetSettings>(menu, "Reset").ResetSettingsToDefault();
    // The controls below still show the defaults, so a reset has to reach them by another way than
    // the change events.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Control<engine::Toggle>(menu, "Numbers").IsOn());
    EXPECT_TRUE(Control<engine::Toggle>(menu, "NumbersToo").IsOn());
    EXPECT_FLOAT_EQ(Control<engine::Slider>(menu, "Music").Value(), 10.f);
    EXPECT_FALSE(Control<engine::Toggle>(menu, "VSync").IsOn());
    // Hint was hidden when Numbers went off. Numbers is on again now, but no change event came, so
    // Hint stays hidden.
    EXPECT_FALSE(Shown(menu, "Hint")); // the dependent object follows changes only

    // The controls still write the settings that replaced the old ones.
    Control<engine::Slider>(menu, "Music").SetValue(5.f);
    EXPECT_FLOAT_EQ(Settings()[SettingFloat::MusicVolume], 0.5f);
}

/// The music volume in the settings file, or the default when there is no file.
float StoredMusicVolume(const std::filesystem::path& file) {
    // Begins with default settings and lays the file's content over them, so a missing file gives
    // the default volume.
    auto stored = std::make_shared<SettingsData>(60);
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(game::model::ReadJson(text, stored, {}));
    }
    return (*stored)[SettingFloat::MusicVolume];
}

std::vector<std::string> Options(const engine::Dropdown& dropdown) {
    return dropdown.Options();
}

TEST_F(SettingsMenuTest, VideoMenuListsTheResolutionsOfTheModeWithTheCurrentChosen) {
    engine::PlatformDescription description;
    description.screenSize = {1280, 720};
    // 60000/1001 is about 59.94 Hz, which the list shows rounded as 60Hz.
    description.refreshRate = {60000, 1001};
    // The current size of 1280 by 720 is offered only at 144 Hz and not at the screen's own rate,
    // which is what makes the lists below differ.
    description.resolutions = {{1920, 1080, {60000, 1001}},
                               {1920, 1080, {144, 1}},
                               {1280, 720, {144, 1}},
                               {1024, 768, {60000, 1001}}};
    engine::Platform::Describe(description);
    engine::SceneObject& menu = Make("video");
    const engine::Dropdown& mode = Control<engine::Dropdown>(menu, "ModeRow/Mode");
    const engine::Dropdown& resolution = Control<engine::Dropdown>(menu, "ResolutionRow/Resolution");
    EXPECT_EQ(mode.Value(), 3); // windowed
    // Two entries are offered at the current rate. The current resolution is not among them, so it
    // is added at the end and chosen there, at index 2.
    EXPECT_EQ(Options(resolution),
              (std::vector<std::string>{"1920 x 1080 @ 60Hz", "1024 x 768 @ 60Hz", "1280 x 720 @ 60Hz"}));
    EXPECT_EQ(resolution.Value(), 2);

    auto& video = *menu.GetComponent<game::ui::VideoMenu>();
    video.RefreshResolutionsList(engine::FullScreenMode::ExclusiveFullScreen, {60000, 1001});
    // Exclusive mode lists all four offers whatever their rate, and the current resolution added
    // to them makes five.
    EXPECT_EQ(resolution.Options().size(), 5u);
    EXPECT_EQ(resolution.Options()[resolution.Value()], "1280 x 720 @ 60Hz");
    // Other rates list only their own; the current size is chosen at the closest rate.
    video.RefreshResolutionsList(engine::FullScreenMode::Windowed, {144, 1});
    // At 144 Hz the current size is on offer, so nothing is added and the entry at index 1 is
    // chosen.
    EXPECT_EQ(Options(resolution), (std::vector<std::string>{"1920 x 1080 @ 144Hz", "1280 x 720 @ 144Hz"}));
    EXPECT_EQ(resolution.Value(), 1);
    // A rate nothing is offered at still lists where the screen is.
    video.RefreshResolutionsList(engine::FullScreenMode::Windowed, {75, 1});
    // No offer has this rate, so the added current resolution is the only entry, with its own rate
    // and not the 75 asked for.
    EXPECT_EQ(Options(resolution), (std::vector<std::string>{"1280 x 720 @ 60Hz"}));
    EXPECT_EQ(resolution.Value(), 0);
}

TEST_F(SettingsMenuTest, VideoMenuSwitchesTheScreenOnlyForAChoiceItLists) {
    // The screen calls need a window to act on; this one is neither visible nor on a display. It
    // is declared before the menu is made and lives to the end of the test.
    engine::Display display(
        engine::DisplayOptions{.title = "test", .size = {320, 200}, .visible = false, .offscreen = true});
    engine::SceneObject& menu = Make("video");
    auto& video = *menu.GetComponent<game::ui::VideoMenu>();
    const engine::Dropdown& resolution = Control<engine::Dropdown>(menu, "ResolutionRow/Resolution");
    ASSERT_EQ(engine::Screen::Mode(), engine::FullScreenMode::Windowed);

    // The listed resolution is taken, in the current mode.
    const engine::Resolution listed = video.Resolutions().at(0);
    // Moves the screen to another size first; if it already had the listed one, choosing entry 0
    // would show nothing.
    engine::Screen::SetResolution(300, 180, engine::FullScreenMode::Windowed);
    video.SetResolution(0);
    EXPECT_EQ(engine::Screen::Mode(), engine::FullScreenMode::Windowed);
    EXPECT_EQ(engine::Screen::Size(), engine::Vector2Int(listed.width, listed.height));

    // Indexes outside the list or the modes, and the mode the screen is in, change nothing.
    engine::Screen::SetResolution(300, 180, engine::FullScreenMode::Windowed);
    const std::vector<std::string> options = resolution.Options();
    // -1 and 9 have to lie outside both the modes and the resolutions. 3 is the windowed mode the
    // screen is already in, but it could be a real entry in the list of resolutions, so
    // SetResolution is left out for it.
    for (const int index : {-1, 3, 9}) {
        if (index != 3) video.SetResolution(index);
        video.SetFullscreenMode(index);
        EXPECT_EQ(engine::Screen::Mode(), engine::FullScreenMode::Windowed) << index;
        EXPECT_EQ(engine::Screen::Size(), engine::Vector2Int(300, 180)) << index;
        EXPECT_EQ(resolution.Options(), options) << index;
    }

    // Another mode switches the screen and lists what that mode offers, the current one chosen.
    video.SetFullscreenMode(2);
    EXPECT_EQ(engine::Screen::Mode(), engine::FullScreenMode::MaximizedWindow);
    // The expected list is asked for after the switch, with the rate the screen then reports, so
    // the check does not depend on what the machine offers.
    auto offered = foundation::GraphicsExtensions::GetResolutions(
        engine::FullScreenMode::MaximizedWindow, engine::Screen::CurrentResolution().refreshRate);
    EXPECT_EQ(video.Resolutions(), std::vector<engine::Resolution>(offered.begin(), offered.end()));
    ASSERT_EQ(resolution.Options().size(), video.Resolutions().size());
    EXPECT_EQ(resolution.Options().at(static_cast<std::size_t>(resolution.Value())),
              foundation::StringExtensions::ToStringRounded(engine::Screen::CurrentResolution()));
}

TEST_F(SettingsMenuTest, VideoMenuHidesItsRowsOnAPhoneAndWritesTheSettingsWhenClosed) {
    engine::PlatformDescription phone;
    phone.isMobile = true;
    engine::Platform::Describe(phone);
    engine::SceneObject& menu = Make("video");
    // The mode and resolution rows are hidden as soon as the menu is made, and the list of
    // resolutions is not filled at all.
    EXPECT_FALSE(Shown(menu, "ModeRow"));
    EXPECT_FALSE(Shown(menu, "ResolutionRow"));
    EXPECT_TRUE(Control<engine::Dropdown>(menu, "ResolutionRow/Resolution").Options().empty());

    // The settings file holds the change once the menu closes, and not before.
    const std::filesystem::path file = folder.Path() / "settings.json";
    Settings().Set(SettingFloat::MusicVolume, 0.2f);
    // The setting is already 0.2 in memory, while the stored volume still reads as the default of
    // 1.
    EXPECT_FLOAT_EQ(StoredMusicVolume(file), 1.f);
    // Closing the menu is what writes the file, and it does so within this call, as no frame
    // follows.
    menu.SetActive(false);
    EXPECT_FLOAT_EQ(StoredMusicVolume(file), 0.2f);
}

TEST_F(SettingsMenuTest, LanguageMenuSelectsTheChosenLocaleAndKeepsItsCode) {
    engine::Localization& localization = engine::Localization::Current();
    localization.Load(testing_support::SourceFolder("tests/fixtures/text/strings"));
    // Selected before the menu is made, so the dropdown has to start on the current language,
    // index 1, and not on its first entry.
    localization.SelectLocale("de");
    engine::SceneObject& menu = Make("language");
    engine::Dropdown& dropdown = *menu.GetComponent<engine::Dropdown>();
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"English", "Deutsch", "日本語"}));
    EXPECT_EQ(dropdown.Value(), 1);

    dropdown.SetValue(2);
    // Choosing an entry does two things: it switches the language now and keeps the code in the
    // settings.
    EXPECT_EQ(localization.SelectedLocale().code, "ja");
    EXPECT_EQ(Settings().locale, "ja");
    // With three languages the valid indexes are 0 to 2, so both calls fall outside and leave the
    // selection as it was.
    menu.GetComponent<game::ui::LanguageMenu>()->SetLanguage(3);
    menu.GetComponent<game::ui::LanguageMenu>()->SetLanguage(-1);
    EXPECT_EQ(localization.SelectedLocale().code, "ja");

    // A reset forgets the choice: the default language at once, as at the next launch.
    SettingsData::ResetToDefault(game::model::SettingsDataHandler::Instance()->data);
    EXPECT_EQ(Settings().locale, "");
    EXPECT_EQ(localization.SelectedLocale().code, "en");
    // The dropdown follows the language back to English, though nobody touched the control.
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(SettingsMenuTest, FallbackFontsFollowTheLanguageOneAtATime) {
    namespace Fonts = game::ui::LocaleFallbackFonts;
    engine::Localization& localization = engine::Localization::Current();
    localization.Load(testing_support::SourceFolder("tests/fixtures/text/strings"));
    Fonts::Register();
    Fonts::Register(); // follows once all the same
    // Registering adds no font by itself: the list stays empty until a language that has one is
    // selected.
    EXPECT_TRUE(engine::FallbackFonts::All().empty());

    localization.SelectLocale("ja");
    // Selecting the language is enough; the registration from above applies the font without a
    // direct call. Had it been entered twice, there must still be one font.
    ASSERT_EQ(engine::FallbackFonts::All().size(), 1u);
    const auto japanese = engine::FallbackFonts::All()[0];
    EXPECT_EQ(japanese, library->FindAsset<engine::FontAsset>("Fonts/Fallback/ja")->Get());
    Fonts::Apply({"ja", "日本語"}); // already there: nothing loads
    ASSERT_EQ(engine::FallbackFonts::All().size(), 1u);
    EXPECT_EQ(engine::FallbackFonts::All()[0], japanese);

    // The Korean font takes the place of the Japanese one and does not join it, so the size stays
    // 1.
    Fonts::Apply({"ko", "한국어"});
    ASSERT_EQ(engine::FallbackFonts::All().size(), 1u);
    EXPECT_EQ(engine::FallbackFonts::All()[0],
              library->FindAsset<engine::FontAsset>("Fonts/Fallback/ko")->Get());
    // German has no fallback font, so selecting it also removes the last one.
    localization.SelectLocale("de");
    EXPECT_TRUE(engine::FallbackFonts::All().empty());

    // A language whose font is missing says so once while it stays selected; after another
    // language it is tried again.
    testing_support::LogCapture log;
    Fonts::Apply({"zh-Hans", "简体中文"});
    Fonts::Apply({"zh-Hans", "简体中文"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Couldn't load fallback font for locale zh-Hans."), 1u);
    EXPECT_TRUE(engine::FallbackFonts::All().empty());
    // Going through another language clears the memory of the failure, so the next attempt logs
    // again and the total becomes 2.
    Fonts::Apply({"de", "Deutsch"});
    Fonts::Apply({"zh-Hans", "简体中文"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Couldn't load fallback font for locale zh-Hans."), 2u);
    // An earlier failure does not stand in the way of a font that does exist.
    Fonts::Apply({"ja", "日本語"});
    ASSERT_EQ(engine::FallbackFonts::All().size(), 1u);
    EXPECT_EQ(engine::FallbackFonts::All()[0],
              library->FindAsset<engine::FontAsset>("Fonts/Fallback/ja")->Get());
}

TEST_F(SettingsMenuTest, TheDebugPanelRemovesItself) {
    engine::SceneObject& panel = Make("debug_panel");
    EXPECT_FALSE(panel.ActiveSelf());
    // The reference kept here can be asked whether its object still lives. The plain reference
    // cannot, and must not be used after the frame.
    const engine::Ref<engine::SceneObject> ref(panel);
    Frame();
    EXPECT_FALSE(ref.IsAlive());
}

} // namespace
