#include <filesystem>
#include <set>
#include <string_view>

#include "loopback_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>

#include <engine/audio/audio_source.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/engine_types.h>

namespace {

using engine::AudioSource;
namespace fs = std::filesystem;

class AudioContentTest : public audio_test::LoopbackTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        return registry;
    }

    const AudioSource& SourceOf(const char* path) const {
        return *jukebox.Object().FindChild(path)->GetComponent<AudioSource>();
    }

    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    testing_support::LogCapture log;
    const std::string root =
        testing_support::SourceFolder("tests/engine/audio/fixtures/clips").generic_string();
    const engine::ContentErrors errors = library.Load(root);
    AudioSource& jukebox = *engine::Instantiate(*library.FindTemplate("jukebox")).GetComponent<AudioSource>();
};

TEST_F(AudioContentTest, ClipsAreNamedByTheirPathUnderTheContentFolder) {
    EXPECT_TRUE(jukebox.IsPlaying());
    EXPECT_EQ(jukebox.Clip().Name(), "sounds/coin");
    EXPECT_FALSE(jukebox.Clip().IsStreamed());
    EXPECT_EQ(jukebox.Group()->Name(), "audio/effects");
    EXPECT_EQ(jukebox.Pitch(), 2.f);
    EXPECT_EQ(SourceOf("Spare").Clip(), jukebox.Clip()) << "one file, one clip";

    const engine::AudioClip& music = SourceOf("Radio").Clip();
    EXPECT_TRUE(music.IsStreamed());
    EXPECT_EQ(music.Channels(), 2);
    // The stream knows its whole length before it is decoded.
    const engine::AudioClip whole = engine::AudioClip::Load(
        engine::Paths::ContentFolder() / "music/kitchen.ogg", engine::AudioClip::Loading::Whole);
    EXPECT_GT(music.Length(), 1.0);
    EXPECT_NEAR(music.Length(), whole.Length(), 0.01);
    EXPECT_EQ(engine::Clone(SourceOf("Radio")).Clip(), music);
}

TEST_F(AudioContentTest, AMissingOrMisnamedSoundIsAnErrorWithFileLineAndField) {
    const std::string file = root + "/templates/broken_jukebox.yaml";
    const std::string content = engine::Paths::ContentFolder().generic_string();
    ASSERT_EQ(errors.Count(), 3u) << errors.Text();
    EXPECT_EQ(errors.All()[0].Text(),
              file + ":2: AudioSource.clip: there is no sound file " + content + "/sounds/no_such_sound.ogg");
    EXPECT_EQ(errors.All()[1].Text(), file +
                                          ":6: AudioSource.clip: expected a sound's path under the content "
                                          "folder, as \"sounds/click\", got \"../sounds/coin\"");
    EXPECT_EQ(errors.All()[2].Text(), file + ":9: AudioSource.clip: expected a text, got a map");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_FALSE(
        engine::Instantiate(*library.FindTemplate("broken_jukebox")).GetComponent<AudioSource>()->Clip());
}

TEST_F(AudioContentTest, EverySoundOfTheGameIsBakedSmallAndDecodes) {
    // Each Ogg file beside the text it is baked from, each source baked.
    for (const char* folder : {"sounds", "music"}) {
        SCOPED_TRACE(folder);
        std::set<std::string> baked, sources;
        for (const auto& entry : fs::directory_iterator(engine::Paths::ContentFolder() / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".ogg") {
                baked.insert(path.stem().string());
                SCOPED_TRACE(path.filename().string());
                const engine::AudioClip clip =
                    engine::AudioClip::Load(path, engine::AudioClip::Loading::Whole);
                EXPECT_GT(clip.Length(), 0.0);
                // Effects are read whole; music streams, and a loop of a minute or so is fine.
                EXPECT_LT(fs::file_size(path), (std::string_view(folder) == "music" ? 512u : 128u) * 1024u);
            } else if (path.extension() == ".sox" || path.extension() == ".abc") {
                sources.insert(path.stem().string());
            }
        }
        EXPECT_FALSE(baked.empty());
        EXPECT_EQ(baked, sources);
    }
}

} // namespace
