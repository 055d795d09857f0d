/*
 * Loads a deliberately broken animation fixture and checks how its mistakes are reported. Property
 * and event mistakes in the clip are compared with the error list that loading returns, while a
 * controller's wrong names are looked for in the captured log. Loading happens in the fixture's
 * constructor, so the tests only inspect its results.
 */
#include "animation_fixture.h"
#include <support/log_capture.h>

namespace {

/// Collects the log from before the content loads.
struct Logged {
    testing_support::LogCapture log;
};

// Bases are constructed in the order they are listed, so the log capture already exists when
// AnimationTest loads the content. With the two swapped, the controller's messages would be
// missed.
class BrokenContent : protected Logged, public animation_test::AnimationTest {
protected:
    BrokenContent()
        : AnimationTest("anim_bad") {}

    std::string file = Fixture("anim_bad") + "/data/broken_clip.yaml";
};

TEST_F(BrokenContent, Content_WrongPropertiesAndEventsAreErrorsWithFileLineAndField) {
    std::vector<std::string> texts;
    for (const engine::ContentError& error : errors.All())
        texts.push_back(error.Text());
    // The order matters, as entries are compared by index. The one misnamed property accounts for
    // the first two: the unknown name, then the field left without a value.
    const std::vector<std::string> expected = {
        file +
            ":4: AnimationClip.curves[0].property: no animated property is named \"SpriteRenderer.colour.a\"",
        file + ":4: AnimationClip.curves[0].property: missing required field",
        file + ":6: AnimationClip.events[0]: Recorder has no operation \"Dance\"",
        file + ":7: AnimationClip.events[1]: Note takes an argument",
        file + ":8: AnimationClip.events[2]: Jump takes no argument",
        file + ":9: AnimationClip.events[3].when: unknown key",
        file + ":9: AnimationClip.events[3].time: expected a time of 0 or more",
    };
    // Stops the test on a mismatch, since the loop indexes texts by the expected count.
    ASSERT_EQ(texts.size(), expected.size()) << errors.Text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and a message may continue after the expected text.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(texts[i].rfind(expected[i], 0), 0u) << texts[i];
}

TEST_F(BrokenContent, Content_AControllersWrongNamesAreLoggedWithItAndLeftOut) {
    const char* expected[] = {
        "takes its speed from \"Go\", which is no float parameter",
        "to \"run\" goes to no state of that name",
        "tests \"Missing\", which is no parameter",
        "tests \"Fast\" in a way its kind does not allow",
        "tests \"Go\" in a way its kind does not allow",
        "The default state \"nowhere\" is not a state",
    };
    for (const char* text : expected)
        EXPECT_EQ(log.Count(engine::LogLevel::Error, text), 1u) << text;
    const auto* controller = library.FindAsset<engine::AnimatorController>("broken_controller");
    ASSERT_NE(controller, nullptr);
    // The controller still loads; only its faulty parts are dropped, and the unknown default state
    // falls back to the first one.
    EXPECT_TRUE(controller->States()[0].transitions.empty());
    EXPECT_EQ(controller->DefaultState(), 0u);
}

} // namespace
