/*
 * Checks that the version label is a "v" followed by the version text, first through the static
 * formatter and then on an instantiated label.
 */
#include "ui_fixture.h"

#include <engine/platform/application.h>
#include <engine/ui/graphics/text.h>
#include <game/ui/menus/bind_application_version.h>

namespace {

using BindApplicationVersionTest = ui_test::MenuTest;

TEST_F(BindApplicationVersionTest, BindApplicationVersion_ShowsTheLetterVAndTheBuildsVersion) {
    EXPECT_EQ(game::ui::BindApplicationVersion::VersionLabel("1.2.3"), "v1.2.3");
    const engine::SceneObject& label = Make("ui/version");
    EXPECT_EQ(label.GetComponent<engine::Text>()->ShownText(),
              "v" + std::string(engine::Application::VersionText()));
    // An empty version would let the comparison above pass on a bare "v".
    EXPECT_FALSE(engine::Application::VersionText().empty());
}

} // namespace
