/*
 * Tests the settings handler, which reads its file when it is enabled and writes it when it is
 * disabled. The fixture turns that into two calls: Start builds a world with the handler, and End
 * destroys it. A test therefore puts its file in place before Start and, to see what disabling
 * writes, reads it after End. A file that cannot be read whole gives the defaults and a warning,
 * and a write that fails gives an error. Other tests cover the component that saves on disable,
 * deletion and the startup locale.
 */
#include <optional>

#include "../support/data_folder.h"
#include <gtest/gtest.h>
#include <support/file_size_limit.h>
#include <support/fixtures.h>
#include <support/log_capture.h>

#include <engine/content/content_registry.h>
#include <engine/scene/world.h>
#include <game/model/model_types.h>
#include <game/model/settings/locale_selector.h>
#include <game/model/settings/save_settings_on_disable.h>
#include <game/model/settings/settings_data_handler.h>

namespace model_test {
namespace {

using engine::LogLevel;
using game::model::SettingFloat;
using game::model::SettingsData;
using game::model::SettingsDataHandler;
using testing_support::LogCapture;

class SettingsDataHandlerTest : public ::testing::Test {
protected:
    /// Starts a world with the handler, which reads the file when it is enabled.
    SettingsDataHandler& Start() {
        // Replaces a world that is still running, whose handler writes the settings file as it
        // goes. A test that swaps the file must therefore call End before writing it.
        world.emplace();
        // Set before the handler exists, because its defaults are formed when it is added: the 144
        // here is the targetFrameRate that the tests expect.
        SettingsDataHandler::SetDisplayFacts({false, 144, 1});
        return world->AddDataAsset<SettingsDataHandler>();
    }
    /// Ends the world, which disables the handler and so writes the file.
    void End() { world.reset(); }

    TemporaryDataFolder folder;
    fs::path path = folder.Path() / "settings.json";
    // Declared last and so destroyed first: the handler's final write on disabling still finds the
    // temporary folder.
    std::optional<engine::World> world;
};

TEST_F(SettingsDataHandlerTest, WithoutAFileTheDefaultsQuietly) {
    LogCapture log;
    SettingsDataHandler& handler = Start();
    EXPECT_EQ(SettingsDataHandler::Instance(), &handler);
    EXPECT_EQ(handler.FullPath(), path);
    ASSERT_NE(SettingsData::Instance(), nullptr);
    EXPECT_EQ(SettingsData::Instance(), handler.data.get());
    EXPECT_EQ(SettingsData::Instance()->targetFrameRate, 144);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SettingsDataHandlerTest, KeysThatTheFileLacksKeepTheirDefaults) {
    // No setting is called "volume", so the key is passed over without failing the read, and
    // masterVolume keeps its 0.5.
    WriteText(path, R"({"screenShake": 0.2, "volume": 3, "locale": {"code": "ja"}})");
    const SettingsData& settings = *Start().data;
    EXPECT_EQ(settings.screenShake, 0.2f);
    EXPECT_EQ(settings.masterVolume, 0.5f);
    EXPECT_EQ(settings.targetFrameRate, 144);
    EXPECT_TRUE(settings.damageNumbers);
    EXPECT_EQ(settings.locale, "ja");
}

TEST_F(SettingsDataHandlerTest, DisablingWritesEverySettingOnOneLineAndItReadsBack) {
    SettingsDataHandler& handler = Start();
    handler.data->Set(SettingFloat::MusicVolume, 0.25f);
    handler.data->vSyncCount = 2;
    handler.data->moveToCursor = true;
    handler.data->locale = "pt-BR";
    End();

    // The whole line is compared, so a new setting, another order or added white space fails here.
    // Settings that were not changed are written too.
    EXPECT_EQ(ReadText(path),
              R"({"vSyncCount":2,"targetFrameRate":144,"screenShake":0.5,"masterVolume":0.5,)"
              R"("musicVolume":0.25,"sfxVolume":1.0,"damageNumbers":true,"confineCursor":false,)"
              R"("moveToCursor":true,"enableManualAimingMode":false,)"
              R"("automaticActiveAbilities":false,"locale":{"code":"pt-BR"}})");
    // Unlike a save, the settings are written without a backup.
    EXPECT_FALSE(fs::exists(folder.Path() / "settings.bak"));

    // A new world with a new handler, so these values can only have come from the file.
    const SettingsData& read = *Start().data;
    EXPECT_EQ(read.musicVolume, 0.25f);
    EXPECT_EQ(read.vSyncCount, 2);
    EXPECT_TRUE(read.moveToCursor);
    EXPECT_EQ(read.locale, "pt-BR");
}

// A file is read whole or not at all: nothing that it half gave survives.
TEST_F(SettingsDataHandlerTest, AFileThatCannotBeReadWholeGivesTheDefaults) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Kept outside the table because its Case holds only a pointer to the text, which must stay
    // alive through the loop.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // Most of the broken texts give a good screenShake of 0.2 before the fault, so the 0.5
    // expected below shows that values already read are dropped. The 3000000000 is above
    // 2147483647, the largest 32-bit signed integer.
    for (const Case& c : {
             Case{"empty", "", "the text is empty"},
             Case{"truncated", R"({"screenShake": 0.2, "masterVol)", "not valid JSON"},
             Case{"text for a number", R"({"screenShake": 0.2, "targetFrameRate": "60"})", "targetFrameRate"},
             Case{"fraction for an integer", R"({"screenShake": 0.2, "targetFrameRate": 59.94})",
                  "targetFrameRate"},
             Case{"number for a truth", R"({"screenShake": 0.2, "damageNumbers": 1})", "damageNumbers"},
             Case{"too large", R"({"screenShake": 0.2, "vSyncCount": 3000000000})", "vSyncCount"},
             Case{"locale as text", R"({"screenShake": 0.2, "locale": "fr"})", "locale"},
             Case{"locale code as number", R"({"screenShake": 0.2, "locale": {"code": 4}})", "locale.code"},
             Case{"not an object", "[0.2]", "expected an object"},
             Case{"deeply nested", nested.c_str(), "expected"},
         }) {
        SCOPED_TRACE(c.name);
        End(); // the previous handler writes when it goes
        // Written before End, this text would be replaced by the old handler's settings. On the
        // first pass there is no world yet and End does nothing.
        WriteText(path, c.text);
        LogCapture log;
        const SettingsData& settings = *Start().data;
        EXPECT_EQ(settings.screenShake, 0.5f);
        EXPECT_EQ(log.Count(LogLevel::Warning,
                            "Failed to load settings from '" + path.string() + "'. Reverting to defaults.\n"),
                  1u);
        // The warning also names what was wrong, with a nested key given by its path, as in
        // locale.code.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason));
    }
}

TEST_F(SettingsDataHandlerTest, AFailedWriteIsLogged) {
    SettingsDataHandler& handler = Start();
    // Puts a folder with something in it where the file belongs, so neither writing the file nor
    // moving one into its place can succeed.
    fs::create_directories(path / "in the way");
    LogCapture log;
    handler.Save();
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to save settings to '" + path.string() + "'.\n"), 1u);
    // A handler without data has nothing to write and must report that as a failure too. The count
    // below matches the common start of both messages, hence 2.
    handler.data = nullptr;
    handler.Save();
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to save settings to '"), 2u);
    End();
}

// On a full disk the settings' file stays as it was, and the settings in memory go on.
TEST_F(SettingsDataHandlerTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    WriteText(path, R"({"screenShake":0.2})");
    SettingsDataHandler& handler = Start();
    handler.data->Set(SettingFloat::MasterVolume, 0.9f);
    LogCapture log;
    {
        // Eight bytes are fewer than the settings line needs, so the write breaks off. The old
        // text is 19 bytes long, so a file cut short in place would show.
        testing_support::FileSizeLimit limit(8);
        handler.Save();
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to save settings to '" + path.string() + "'.\n"), 1u);
    EXPECT_EQ(ReadText(path), R"({"screenShake":0.2})");
    EXPECT_EQ((*handler.data)[SettingFloat::MasterVolume], 0.9f);
    End();
}

TEST_F(SettingsDataHandlerTest, ASaveSettingsOnDisableComponentWritesTheFileWhenItIsDisabled) {
    engine::ContentRegistry registry;
    game::model::RegisterModelTypes(registry);
    // The component has to be registered under this name for content to be able to use it.
    EXPECT_NE(registry.FindComponent("SaveSettingsOnDisable"), nullptr);

    SettingsDataHandler& handler = Start();
    engine::SceneObject& menu = engine::SceneObject::Create("Settings Menu");
    auto& saver = menu.AddComponent<game::model::SaveSettingsOnDisable>();
    EXPECT_FALSE(fs::exists(path)) << "enabling writes nothing";
    handler.data->Set(SettingFloat::MasterVolume, 0.75f);
    // Deactivating the object disables its components, and that writes the file while the handler
    // itself stays enabled.
    menu.SetActive(false);
    EXPECT_TRUE(ReadText(path).find("\"masterVolume\":0.75") != std::string::npos) << ReadText(path);

    handler.data->Set(SettingFloat::MasterVolume, 0.25f);
    // The object is made active again first, so that switching off the component alone is what
    // disables it this time.
    menu.SetActive(true);
    saver.SetEnabled(false);
    EXPECT_TRUE(ReadText(path).find("\"masterVolume\":0.25") != std::string::npos);
}

TEST_F(SettingsDataHandlerTest, DeletingTheSettingsLeavesTheSaveBesideThem) {
    // The save lies in the same data folder as settings.json, so a Delete that removed the folder
    // instead of the one file would take it along.
    const fs::path save = folder.Path() / "save" / "0" / "save.sav";
    WriteText(save, R"({"amountOfAttempts": 3})");
    SettingsDataHandler& handler = Start();
    handler.Save();
    ASSERT_TRUE(fs::exists(path));

    handler.Delete();

    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadText(save), R"({"amountOfAttempts": 3})");
    End();
}

TEST_F(SettingsDataHandlerTest, TheStartupLocaleIsTheChosenOneWhenItIsListed) {
    SettingsDataHandler& handler = Start();
    engine::Localization& localization = engine::Localization::Current();
    localization.Load(testing_support::SourceFolder("tests/fixtures/text/strings"));
    namespace LocaleSelector = game::model::LocaleSelector;

    // A null result means that the settings name no usable language. That covers an empty choice,
    // a code that the loaded strings do not list, such as "xx", and a missing handler.
    EXPECT_EQ(LocaleSelector::GetStartupLocale(&handler, localization), nullptr) << "no language chosen";
    handler.data->locale = "de";
    ASSERT_NE(LocaleSelector::GetStartupLocale(&handler, localization), nullptr);
    EXPECT_EQ(LocaleSelector::GetStartupLocale(&handler, localization)->name, "Deutsch");
    handler.data->locale = "xx";
    EXPECT_EQ(LocaleSelector::GetStartupLocale(&handler, localization), nullptr);
    EXPECT_EQ(LocaleSelector::GetStartupLocale(nullptr, localization), nullptr);
}

} // namespace
} // namespace model_test
