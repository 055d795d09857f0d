// The item visuals' shaders compile in every variant the game draws them in.
#include <gtest/gtest.h>
#include <support/gl_fixture.h>

#include <engine/render/render_system.h>
#include <engine/render/shader.h>
#include <engine/render/shader_ids.h>
#include <game/effects/items/item.h>

namespace {

using engine::ShaderIds::KeywordBit;
using ItemShadersTest = testing_support::GlTest;

// Needs a live GL context, which the fixture provides. A variant that fails shows up as an
// exception from PrepareShader.
TEST_F(ItemShadersTest, ItemShaders_CompileWithAndWithoutTheirKeywords) {
    engine::RenderSystem& render = engine::RenderSystem::Current();
    const auto item = engine::Shader::Find("sprite");
    const auto flash = engine::Shader::Find(game::effects::Item::WHITE_FLASH_SHADER);
    const engine::KeywordSet rainbow = KeywordBit(game::effects::Item::RAINBOW_KEYWORD);
    // Each keyword is one bit and a variant is the union of its bits, with 0 as the plain shader.
    // A new combination used in drawing has to be added here to be covered.
    for (const engine::KeywordSet keywords : {engine::KeywordSet{0}, rainbow, rainbow | KeywordBit("LIGHTS"),
                                              rainbow | KeywordBit("MASK_INSIDE")})
        EXPECT_NO_THROW(render.PrepareShader(*item, keywords)) << keywords;
    EXPECT_NO_THROW(render.PrepareShader(*flash));
}

} // namespace
