/*
 * Checks that tween settings can be authored in content files. For each test the fixture registers
 * the types, installs a library in the world and loads the folder of templates; the tests then
 * instantiate a template by name and compare the settings on its Pulse component, or read the
 * errors that loading returned.
 */
#include <string>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/tween/tween_content.h>
#include <engine/tween/tween_settings.h>

namespace {

using engine::Curve;
using engine::Ease;
using engine::TweenSettings;

class Pulse final : public engine::Component {
public:
    // The name given here is the one authors write, and it reappears in error paths such as
    // "Pulse.settings.ease".
    static void Describe(engine::Schema<Pulse>& schema) { schema.Field("settings", &Pulse::settings); }
    TweenSettings settings;
};

class TweenContent : public testing_support::WorldTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterTweenTypes(registry);
        registry.AddComponent<Pulse>("Pulse");
        return registry;
    }

    const Pulse& Make(const char* name) const {
        // The template is dereferenced unchecked, so the name must be one that was loaded. The
        // result refers to the component on the new object.
        return *engine::Instantiate(*library.FindTemplate(name)).GetComponent<Pulse>();
    }

    const std::string root =
        testing_support::SourceFolder("tests/engine/tween/fixtures/pulses").generic_string();
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    // Must stay declared before errors, whose initialiser does the loading; a later capture would
    // miss the messages logged by it.
    testing_support::LogCapture log;
    const engine::ContentErrors errors = library.Load(root);
};

TEST_F(TweenContent, SettingsLoadAsAuthoredAndCopyWithTheirObject) {
    const TweenSettings expected{0.4f,
                                 0.1f,
                                 Ease::OutBack,
                                 Curve{{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 0.f, 0.f}},
                                 engine::INFINITE_LOOPS,
                                 engine::LoopType::PingPong,
                                 engine::TweenTime::Real,
                                 false};
    const Pulse& pulse = Make("pulse");
    EXPECT_EQ(pulse.settings, expected);
    EXPECT_EQ(engine::Clone(pulse).settings, expected);
    // Every ease can be authored.
    EXPECT_EQ(library.Registry().FindEnum(typeid(Ease))->values.size(),
              static_cast<std::size_t>(engine::EASE_COUNT));
}

TEST_F(TweenContent, ABadEaseOrKeyTimeIsAnErrorWithFileLineAndField) {
    const std::string file = root + "/templates/bad_pulse.yaml";
    // Stops the test on a wrong count, since the checks below index both entries. The whole folder
    // is loaded, so this also shows that the good template gives no error.
    ASSERT_EQ(errors.Count(), 2u) << errors.Text();
    EXPECT_EQ(errors.All()[0].file, file);
    EXPECT_EQ(errors.All()[0].line, 4);
    EXPECT_EQ(errors.All()[0].field, "Pulse.settings.ease");
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the list of names open.
    EXPECT_EQ(errors.All()[0].message.rfind("expected one of Linear, InSine, ", 0), 0u);
    EXPECT_EQ(errors.All()[1].Text(),
              file + ":8: Pulse.settings.curve[1].time: expected a finite number, got \".nan\"");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

    // What is wrong keeps its default; the rest of the record still reads.
    const TweenSettings& settings = Make("bad_pulse").settings;
    EXPECT_EQ(settings.ease, Ease::Linear);
    // One bad key drops the whole curve; the key before it is not kept alone.
    EXPECT_TRUE(settings.curve.IsEmpty());
    EXPECT_EQ(settings.duration, 0.4f);
}

} // namespace
