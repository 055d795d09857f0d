// Action maps read from content: every mistake in a binding is reported at its line.
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/engine_types.h>
#include <engine/input/input_action_asset.h>

namespace {

using testing_support::WorldTest;

// Load goes on after a bad binding, so one load of the folder yields six errors. They are matched
// to the table by index, which makes their order part of the check.
TEST_F(WorldTest, InputContent_ReportsEveryBadBindingWithItsLine) {
    testing_support::LogCapture log;
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, std::move(registry));
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/engine/input/fixtures/bad"));

    const std::pair<int, const char*> expected[] = {
        {7, "unknown control \"Keyboard/Hyperspace\""},
        {9, "unknown composite \"EightKeys\""},
        {13, "the part \"right\" is missing"},
        {17, "the parts of a composite come from one class of device"},
        {19, "a dead zone is [min, max] with 0 <= min < max <= 1"},
        {21, "a binding has either a control or a composite"},
    };
    // Stops the test on a wrong count, as the loop below indexes the errors by the table's length
    // and would read past the end if there were fewer.
    ASSERT_EQ(errors.Count(), std::size(expected)) << errors.Text();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(errors.All()[i].line, expected[i].first) << errors.All()[i].Text();
        // The table holds only a fragment of the message, so the text around it may change freely.
        EXPECT_NE(errors.All()[i].message.find(expected[i].second), std::string::npos)
            << errors.All()[i].Text();
    }
    // The asset still loads, the broken actions without bindings; a second action of one name is left out.
    const auto* asset = library.FindAsset<engine::InputActionAsset>("input/bad");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->FindMap("Broken").Actions().size(), 7u);
    // A duplicate name goes to the log and not into the returned errors, which is why the count
    // above stays at six.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "two actions named 'Twice'"));
    EXPECT_THROW(asset->FindMap("Broken").FindAction("Nothing"), engine::ArgumentError);
    EXPECT_THROW(asset->FindMap("Nowhere"), engine::ArgumentError);
}

} // namespace
