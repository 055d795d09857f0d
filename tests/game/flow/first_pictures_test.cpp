// The main menu draws only from the atlases read ahead as the game starts: any other would be
// read and held in full for the menu's first frame, the largest of them tens of megabytes.
#include <set>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/content/yaml_reader.h>
#include <engine/core/paths.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/world.h>
#include <engine/ui/graphics/image.h>
#include <game/flow/game_boot.h>

namespace {

std::string AtlasOf(const engine::Sprite& sprite) {
    return sprite.Name().substr(0, sprite.Name().find('/'));
}

class FirstPicturesTest : public testing_support::WorldTest {};

TEST_F(FirstPicturesTest, MainMenu_DrawsOnlyFromTheAtlasesReadAhead) {
    ASSERT_TRUE(game::flow::Boot(world).IsEmpty());
    engine::ContentErrors errors;
    const auto list = engine::ReadYamlFile(engine::Paths::ContentFolder() / "first_pictures.yaml",
                                           "first_pictures.yaml", errors);
    ASSERT_TRUE(list && list->IsList()) << errors.Text();
    std::set<std::string> listed;
    for (const engine::ContentNode& item : list->items)
        listed.insert(item.text);

    world.Scenes().LoadScene(0);
    Frame();
    // Hidden screens too: the settings and the confirmation are opened from the menu.
    const engine::Scene& menu = world.Scenes().ActiveScene();
    std::set<std::string> drawn;
    std::vector<engine::Image*> images;
    menu.FindComponents(images, engine::Include::Inactive);
    for (const engine::Image* image : images) {
        if (image->GetSprite()) drawn.insert(AtlasOf(image->GetSprite()));
    }
    std::vector<engine::SpriteRenderer*> renderers;
    menu.FindComponents(renderers, engine::Include::Inactive);
    for (const engine::SpriteRenderer* renderer : renderers) {
        if (renderer->GetSprite()) drawn.insert(AtlasOf(renderer->GetSprite()));
    }

    EXPECT_FALSE(images.empty());
    EXPECT_FALSE(renderers.empty());
    for (const std::string& atlas : drawn)
        EXPECT_TRUE(listed.contains(atlas))
            << "the main menu draws from the atlas '" << atlas << "', which is not read ahead";
    for (const std::string& atlas : listed)
        EXPECT_TRUE(drawn.contains(atlas)) << "the atlas '" << atlas << "' is read ahead for nothing";
}

} // namespace
