/*
 * Checks how sound paths in content files become audio clips, and how bad ones are reported. Most
 * tests share a fixture that loads a folder of templates, one of them broken on purpose, and makes
 * a jukebox from it. The damaged sound test instead builds a content folder of its own and points
 * the SIMMERDEEP_CONTENT environment variable at it while loading. The last test reads the sound
 * folders of the game directly and compares the baked files with their sources.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The order of the members is the order of the set-up: the log listens before Load runs, so the
// errors of loading are counted, and the jukebox is made only once its template is loaded. Moving
// a member breaks this without a compile error.
class AudioContentTest : public audio_test::LoopbackTest {
public:
    // Public and static because DamagedSoundTest, which does not derive from this class, needs the
    // same registry.
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        return registry;
    }

protected:
    // The path starts at the jukebox. A missing child or component is dereferenced unchecked, so
    // use it only for children the fixture has.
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
    // A clone shares the clip of its original and does not open another.
    EXPECT_EQ(engine::Clone(SourceOf("Radio")).Clip(), music);
}

TEST_F(AudioContentTest, AMissingOrMisnamedSoundIsAnErrorWithFileLineAndField) {
    const std::string file = root + "/templates/broken_jukebox.yaml";
    const std::string content = engine::Paths::ContentFolder().generic_string();
    // Stops the test on another count, as the three entries are indexed below.
    ASSERT_EQ(errors.Count(), 3u) << errors.Text();
    EXPECT_EQ(errors.All()[0].Text(),
              file + ":2: AudioSource.clip: there is no sound file " + content + "/sounds/no_such_sound.ogg");
    EXPECT_EQ(errors.All()[1].Text(), file +
                                          ":6: AudioSource.clip: expected a sound's path under the content "
                                          "folder, as \"sounds/click\", got \"../sounds/coin\"");
    EXPECT_EQ(errors.All()[2].Text(), file + ":9: AudioSource.clip: expected a text, got a map");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // A bad field leaves the clip empty but does not keep the template from being made.
    EXPECT_FALSE(
        engine::Instantiate(*library.FindTemplate("broken_jukebox")).GetComponent<AudioSource>()->Clip());
}

// Effects decode on workers while content loads; a file whose header reads but whose sound does not
// is still said at the line that names it, and its clip plays nothing.
class DamagedSoundTest : public testing_support::WorldTest {};

TEST_F(DamagedSoundTest, ASoundDamagedPastItsHeaderIsAnErrorWithFileLineAndField) {
    const fs::path folder = fs::path(testing::TempDir()) / "damaged_sound_content";
    // Clears what an interrupted earlier run may have left; copy_file fails on a file that exists.
    fs::remove_all(folder);
    fs::create_directories(folder / "sounds");
    fs::create_directories(folder / "templates");
    const fs::path damaged = folder / "sounds/damaged.ogg";
    fs::copy_file(engine::Paths::ContentFolder() / "sounds/coin.ogg", damaged);
    {
        // The middle of the file overwritten: the headers and the last page, which tells the
        // length, still read.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // For a file of 9000 bytes, bytes 3000 to 5999 are overwritten and the size stays the
        // same. Opening for both reading and writing keeps the old content, where writing alone
        // would empty the file. The block closes the stream, so the bytes are on file before
        // anything decodes them.
        const auto size = static_cast<std::streamoff>(fs::file_size(damaged));
        const std::string noise(static_cast<std::size_t>(size / 3), '\x55');
        file.seekp(size / 3);
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    fs::copy_file(engine::Paths::ContentFolder() / "sounds/coin.ogg", folder / "sounds/good.ogg");
    {
        std::ofstream(folder / "templates/box.yaml") << "components:\n"
                                                        "  AudioSource: { clip: sounds/good }\n"
                                                        "children:\n"
                                                        "  Damaged:\n"
                                                        "    components:\n"
                                                        "      AudioSource: { clip: sounds/damaged }\n";
    }
    // Proves the damage before relying on it: if the file still decoded, the checks below would
    // test nothing. It stands before the environment is changed, so stopping here leaves the
    // variable alone.
    ASSERT_THROW(engine::AudioClip::Load(damaged, engine::AudioClip::Loading::Whole), engine::AudioClipError)
        << "the fixture decodes no more";

    const char* before = std::getenv("SIMMERDEEP_CONTENT");
    // Copied because setenv may invalidate the pointer that getenv returned; afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string kept = before ? before : "";
    // Both sounds have been copied from the usual content folder by now; from here sound paths are
    // looked up in the temporary one.
    setenv("SIMMERDEEP_CONTENT", folder.c_str(), 1);
    {
        engine::ContentLibrary& library =
            engine::ContentLibrary::Install(world, AudioContentTest::Registry());
        testing_support::LogCapture log;
        const engine::ContentErrors errors = library.Load(folder);
        ASSERT_EQ(errors.Count(), 1u) << errors.Text();
        const std::string said = (folder / "templates/box.yaml").generic_string() +
                                 ":6: AudioSource.clip: The sound file " + damaged.generic_string() +
                                 " cannot be decoded: ";
        // Only the beginning is compared, since the decoder's own reason follows it.
        EXPECT_EQ(errors.All()[0].Text().substr(0, said.size()), said) << errors.Text();
        const engine::SceneObject& box = engine::Instantiate(*library.FindTemplate("box"));
        EXPECT_GT(box.GetComponent<AudioSource>()->Clip().Samples().size(), 1000u) << "the good one decoded";
        EXPECT_TRUE(box.FindChild("Damaged")->GetComponent<AudioSource>()->Clip().Samples().empty());
    }
    // A variable that was not set is removed again, as an empty value is not the same as none.
    if (before) {
        setenv("SIMMERDEEP_CONTENT", kept.c_str(), 1);
    } else {
        unsetenv("SIMMERDEEP_CONTENT");
    }
    fs::remove_all(folder);
}

TEST_F(AudioContentTest, EverySoundOfTheGameIsBakedSmallAndDecodes) {
    // Each Ogg file beside the text it is baked from, each source baked.
    for (const char* folder : {"sounds", "music"}) {
        SCOPED_TRACE(folder);
        // Names without extension, so coin.ogg and coin.sox both count as "coin". Comparing the
        // two sets catches a sound without a source as well as a source never baked.
        std::set<std::string> baked, sources;
        for (const auto& entry : fs::directory_iterator(engine::Paths::ContentFolder() / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".ogg") {
                baked.insert(path.stem().string());
                SCOPED_TRACE(path.filename().string());
                // Loading whole decodes the file here, so a damaged one throws and fails the test.
                const engine::AudioClip clip =
                    engine::AudioClip::Load(path, engine::AudioClip::Loading::Whole);
                EXPECT_GT(clip.Length(), 0.0);
                // Effects are read whole; music streams, and a loop of a minute or so is fine.
                EXPECT_LT(fs::file_size(path), (std::string_view(folder) == "music" ? 512u : 128u) * 1024u);
            } else if (path.extension() == ".sox" || path.extension() == ".abc") {
                sources.insert(path.stem().string());
            }
        }
        // Two empty sets would be equal, so an empty folder has to fail on its own.
        EXPECT_FALSE(baked.empty());
        EXPECT_EQ(baked, sources);
    }
}

} // namespace
