/*
 * Checks that mixer groups scale the sounds sent through them, that named parameters drive group
 * volumes and that groups are found by path. Content is loaded into a library in the test world,
 * sounds of a known level are played through a group, and the level in the mix shows the gain that
 * the whole chain of groups applied. Volumes are in decibels, where -6.0206 halves a level and
 * 12.0412 multiplies it by four. Some tests share a fixture mixer, while the others load a folder
 * of their own.
 */
#include "loopback_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>

#include <engine/audio/audio_mixer.h>
#include <engine/audio/audio_source.h>
#include <engine/content/content_library.h>
#include <engine/core/paths.h>
#include <engine/engine_types.h>

namespace {

using engine::AudioMixer;
using engine::MixerGroup;

// Installs a library but loads nothing into it, so that each test or derived fixture can choose
// its folder.
class MixerTest : public audio_test::LoopbackTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        return registry;
    }

    // The asset must be loaded already; the result is dereferenced unchecked.
    MixerGroup& Group(const char* name) const { return *library.FindAsset<MixerGroup>(name); }

    /// The level heard from a one-shot of 0.5 through the group at this volume.
    double Through(MixerGroup& group, float volume) {
        // The clip lasts 0.2 s. The level is taken after 0.1 s, while it holds steady, and the 0.2
        // s listened to afterwards let it run out, so that the next call hears its own sound
        // alone.
        engine::OneShot options;
        options.group = group;
        options.volume = volume;
        audio.PlayOneShot(Level(0.5, 0.2), options);
        const double heard = Settled(Listen(0.1));
        Listen(0.2);
        return heard;
    }

    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
};

class GameMixerTest : public MixerTest {
protected:
    // Loading can run here because the library, a member of the base class, is installed by then.
    GameMixerTest() {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/engine/audio/fixtures/mixer"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }
    AudioMixer& Mixer() const { return *library.FindAsset<AudioMixer>("audio/mixer"); }
};

TEST_F(GameMixerTest, GroupVolumesInDecibelsNest) {
    struct Case {
        float master, effects, volume;
        double heard;
    };
    // Expected levels are 0.5 for the clip, times 0.5 for the interface group, times the rest. In
    // the fourth row master gives 4 and the volume 0.5, so 0.25 * 4 * 0.5 = 0.5. In the fifth the
    // groups multiply to about 15.8 * 4 * 0.5 = 32, which is cut to 16. The mix is in floats, so
    // levels above 1 can be read back.
    const Case cases[] = {
        {0.f, 0.f, 1.f, 0.5 * 0.5},        // the interface group is authored at -6 dB
        {-6.0206f, 0.f, 1.f, 0.125},       // one level down halves it again
        {-6.0206f, -6.0206f, 1.f, 0.0625}, // and each level more
        {12.0412f, 0.f, 0.5f, 0.5},        // a boost past a gain of 1 is heard
        {24.f, 12.0412f, 1.f, 0.5 * 16},   // up to the output's own ceiling: a gain of 16
        {-80.f, 0.f, 1.f, 0.0},            // silence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " dB, " << c.effects << " dB, volume " << c.volume);
        Group("audio/master").SetVolume(c.master);
        Group("audio/effects").SetVolume(c.effects);
        EXPECT_NEAR(Through(Group("audio/interface"), c.volume), c.heard, 1e-3);
    }
}

TEST_F(GameMixerTest, ParametersSetGroupVolumesAndActAtOnce) {
    auto& music = Object("Music").AddComponent<engine::AudioSource>();
    music.SetClip(Level(0.4, 4.0));
    music.SetGroup(Group("audio/music"));
    music.Play();
    engine::OneShot effect;
    effect.group = Group("audio/effects");
    // Both sounds last 4 s, longer than all the listening here, so a change of level comes from
    // the volumes and not from an ending.
    audio.PlayOneShot(Level(0.1, 4.0), effect);
    EXPECT_NEAR(Settled(Listen(0.1)), 0.5, 1e-3);

    EXPECT_TRUE(Mixer().SetParameter("musicVolume", -6.0206f));
    // Only the music is halved: 0.4 * 0.5 + 0.1 = 0.3.
    EXPECT_NEAR(Settled(Listen(0.1)), 0.3, 1e-3);
    EXPECT_TRUE(Mixer().SetParameter("masterVolume", -80.f));
    Listen(1.0 / 60); // OpenAL glides to a new gain over a few samples, against clicks
    EXPECT_EQ(Peak(Listen(0.1)), 0.f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Mixer().SetParameter("masterVolume", 0.f));
    // Raising master brings back 0.3, not 0.5: the music group kept its own volume while master
    // was silent.
    EXPECT_NEAR(Settled(Listen(0.1)), 0.3, 1e-3);
    EXPECT_NEAR(*Mixer().Parameter("musicVolume"), -6.0206f, 1e-4f);

    testing_support::LogCapture log;
    // An unknown name changes nothing: setting it returns false with a warning that names it, and
    // reading it gives no value.
    EXPECT_FALSE(Mixer().SetParameter("voiceVolume", 0.f));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "voiceVolume"), 1u);
    EXPECT_FALSE(Mixer().Parameter("voiceVolume").has_value());
    // Not-a-number and values past the ends stay within them.
    Group("audio/music").SetVolume(std::nanf(""));
    EXPECT_EQ(Group("audio/music").Volume(), MixerGroup::SILENT_DECIBELS);
    Group("audio/music").SetVolume(100.f);
    EXPECT_EQ(Group("audio/music").Volume(), MixerGroup::MAX_DECIBELS);
}

TEST_F(GameMixerTest, GroupsAreFoundByTheEndOfTheirPath) {
    // Copies the names out, so that results compare as plain lists of strings.
    const auto names = [&](std::string_view path) {
        std::vector<std::string> found;
        for (const auto& group : Mixer().FindMatchingGroups(path))
            found.push_back(group->Name());
        return found;
    };
    EXPECT_EQ(names("interface"), std::vector<std::string>{"audio/interface"});
    EXPECT_EQ(names("master/effects/interface"), std::vector<std::string>{"audio/interface"});
    EXPECT_EQ(names("music"), std::vector<std::string>{"audio/music"});
    // Both groups exist, but interface lies under effects, so the parents in the path must match
    // too.
    EXPECT_TRUE(names("music/interface").empty());
    // Whole names are compared, not the ends of their letters.
    EXPECT_TRUE(names("usic").empty());
    EXPECT_TRUE(names("").empty());
}

TEST_F(MixerTest, TheGamesMixerLoadsWithTheVolumesThatSettingsSet) {
    // The game's own mixer, alone: its assets copied out of the content folder.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "game_mixer";
    std::filesystem::remove_all(folder);
    // The copy below creates only the last folder of its target, so "data" has to exist. Without
    // the recursive option it takes the files directly in the folder and none from subfolders.
    std::filesystem::create_directories(folder / "data");
    std::filesystem::copy(engine::Paths::ContentFolder() / "data" / "audio", folder / "data" / "audio");
    const engine::ContentErrors errors = library.Load(folder);
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    AudioMixer& mixer = *library.FindAsset<AudioMixer>("audio/mixer");
    for (const char* parameter : {"masterVolume", "musicVolume", "sfxVolume"})
        EXPECT_TRUE(mixer.Parameter(parameter).has_value()) << parameter;
    EXPECT_EQ(mixer.FindMatchingGroups("master/effects/interface").size(), 1u);
    EXPECT_EQ(mixer.FindMatchingGroups("master/music").size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST_F(MixerTest, AGroupThatIsItsOwnAncestorIsCutWithOneError) {
    // Listens before loading, since the cycle is reported to the log during Load and not among the
    // returned errors.
    testing_support::LogCapture log;
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/engine/audio/fixtures/cycle"));
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "its own ancestor"), 1u);
    // Whichever link was cut, the chain is finite: two groups at -6 dB or one.
    const double heard = Through(Group("audio/below"), 1.f);
    // Two groups at -6 dB give 0.5 * 0.5 * 0.5 = 0.125, one gives 0.25. Either is accepted, as the
    // test does not fix which link is cut.
    EXPECT_TRUE(std::abs(heard - 0.125) < 1e-3 || std::abs(heard - 0.25) < 1e-3) << heard;
}

} // namespace
