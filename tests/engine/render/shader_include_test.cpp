/*
 * Checks how a shader's includes are expanded, what text each pass ends up with, and how mistakes
 * are told. The fixture writes small pieces into a temporary folder, and most tests hand a
 * shader's text to Make, which looks its includes up there. What comes out is judged by the text
 * the shader keeps, by a drawn pixel or by the message of a ShaderError. The last test leaves that
 * folder aside and finds the content's own shaders by name.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "render_fixture.h"

#include <engine/render/material.h>
#include <engine/render/shader_ids.h>

namespace {

using namespace testing_support;
using engine::Material;
using engine::Shader;

/// A folder of shader pieces to include, made afresh for each test.
class ShaderIncludeTest : public RenderTest {
protected:
    // The path is the same for each test, so the folder is emptied first: a loop_a.glsl left by
    // another test must not be found here. The "common" folder has to exist before the first
    // Write, since an ofstream creates files but no folders.
    ShaderIncludeTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "common");
        // This piece includes the next one, so a shader that names only flat.glsl gets two pieces.
        Write("common/flat.glsl", "// A flat colour: _Tint.\n"
                                  "#include \"common/vertex.glsl\"\n"
                                  "uniform vec4 _Tint;\n");
        // One text serves both stages, so what belongs to one stands in its #ifdef. As o_color is
        // declared here, the fragment code in the tests uses it without declaring it.
        Write("common/vertex.glsl",
              "uniform mat4 u_viewProjection;\n"
              "#ifdef VERTEX\n"
              "in vec2 a_position;\n"
              "void main() { gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0); }\n"
              "#endif\n"
              "#ifdef FRAGMENT\n"
              "out vec4 o_color;\n"
              "#endif\n");
    }

    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a shader is made from it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The text itself comes from memory; "probe.glsl" is the name that errors give for its lines,
    // and the folder is where include paths start.
    std::shared_ptr<const Shader> Make(const std::string& text) {
        return Shader::FromSource("probe", "probe.glsl", text, folder);
    }

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "shader_includes";
};

TEST_F(ShaderIncludeTest, Include_NestedFilesAreWrittenOutOncePerPassAndDraw) {
    // The pass includes the vertex piece again, and the flat piece that includes it: both are
    // already in the shared text, so neither is written out twice (which would not compile).
    auto shader = Make("#include \"common/flat.glsl\"\n"
                       "#pass Default\n"
                       "#include \"common/vertex.glsl\"\n"
                       "#ifdef FRAGMENT\n"
                       "void main() { o_color = _Tint; }\n"
                       "#endif\n"
                       "#pass Second\n"
                       "#include \"common/flat.glsl\"\n"
                       "#ifdef FRAGMENT\n"
                       "void main() { o_color = _Tint * 0.5; }\n"
                       "#endif\n");
    // Pieces are listed in the order they are first met, the outer before the one it includes, and
    // once each although the passes name them again.
    ASSERT_EQ(shader->Includes().size(), 2u);
    EXPECT_EQ(shader->Includes()[0], "common/flat.glsl");
    EXPECT_EQ(shader->Includes()[1], "common/vertex.glsl");
    EXPECT_NE(shader->Common().find("uniform vec4 _Tint;"), std::string::npos);
    EXPECT_NE(shader->Common().find("u_viewProjection"), std::string::npos) << "the nested include";
    EXPECT_EQ(shader->Passes()[0].source.find("u_viewProjection"), std::string::npos);
    // Looks for the declaration and not for the bare name, which this pass uses in its own main.
    EXPECT_EQ(shader->Passes()[1].source.find("uniform vec4 _Tint"), std::string::npos);
    EXPECT_EQ(shader->Passes()[0].firstLine, 3) << "the shader's own lines stand";

    // The fragment code writes _Tint alone, so a blue pixel shows that the uniform from the shared
    // text reaches the pass. The pass named Second would give only half that blue.
    auto material = Material::Create(shader, engine::BlendMode::Opaque);
    material->SetColor("_Tint", {0.f, 0.f, 1.f, 1.f});
    AddSprite(Solid(WHITE), {0.f, 0.f}).SetSharedMaterial(material);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
}

TEST_F(ShaderIncludeTest, Include_APieceIsWrittenOutInEveryPassThatDidNotHaveIt) {
    // Nothing stands before the first #pass, so the piece is not in the shared text, and having it
    // in One must not keep it out of Two.
    auto shader =
        Make("#pass One\n#include \"common/vertex.glsl\"\n#pass Two\n#include \"common/vertex.glsl\"\n");
    EXPECT_NE(shader->Passes()[0].source.find("u_viewProjection"), std::string::npos);
    EXPECT_NE(shader->Passes()[1].source.find("u_viewProjection"), std::string::npos);
}

TEST_F(ShaderIncludeTest, Include_ADriverErrorInAPieceNamesThePieceAndItsLine) {
    // Line 2 of the piece calls something that does not exist.
    Write("common/broken.glsl", "#ifdef FRAGMENT\nvec4 Broken() { return nothing(); }\n#endif\n");
    // The broken piece is the third one met: flat.glsl, then the vertex.glsl inside it, then this.
    // Make stands outside the try because the text is well formed; the error is due only when
    // PrepareShader compiles it.
    auto shader = Make("#include \"common/flat.glsl\"\n"
                       "#include \"common/broken.glsl\"\n"
                       "#ifdef FRAGMENT\nvoid main() { o_color = Broken(); }\n#endif\n");
    try {
        Render().PrepareShader(*shader);
        FAIL() << "a broken piece compiled";
    } catch (const engine::ShaderError& error) {
        const std::string message = error.what();
        // The message has to hold both the driver's "3:2", piece and line, and the key that says
        // which file 3 is.
        EXPECT_NE(message.find("3 is common/broken.glsl"), std::string::npos) << message;
        EXPECT_NE(message.find("3:2"), std::string::npos) << "the piece's own line: " << message;
    }
}

TEST_F(ShaderIncludeTest, Include_MistakesAreErrorsThatNameTheFileAndLine) {
    Write("common/loop_a.glsl", "#include \"common/loop_b.glsl\"\n");
    Write("common/loop_b.glsl", "// comes back round\n#include \"common/loop_a.glsl\"\n");
    // The same file spelt by a detour through "..": comparing the paths as written would miss that
    // it includes itself.
    Write("common/self.glsl", "#include \"common/../common/self.glsl\"\n");
    Write("common/with_pass.glsl", "#pass Hidden\n");
    Write("common/back.glsl", "#include \"probe.glsl\"\n");
    // The file must exist, or back.glsl would fail for a missing file and not for leading back to
    // the shader being made.
    Write("probe.glsl", "\n");
    // Each message is only a part of the error's text, so a case can leave out the file or line.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\n#include \"common/missing.glsl\"\n",
         "probe.glsl:2: there is no file \"common/missing.glsl\" to include"},
        {"#include \"common/loop_a.glsl\"\n",
         "loop_b.glsl:2: \"common/loop_a.glsl\" includes itself: common/loop_a.glsl -> common/loop_b.glsl -> "
         "common/loop_a.glsl"},
        {"#include \"common/self.glsl\"\n", "self.glsl:1: \"common/self.glsl\" includes itself"},
        {"#include \"common/back.glsl\"\n", "back.glsl:1: \"probe.glsl\" includes itself"},
        {"#ifdef VERTEX\n#include \"common/vertex.glsl\"\n#endif\n",
         "probe.glsl:2: an include must stand outside #if blocks"},
        {"#include \"../outside.glsl\"\n",
         "probe.glsl:1: the include \"../outside.glsl\" leaves the shaders folder"},
        {"#include \"/etc/passwd\"\n", "leaves the shaders folder"},
        {"#include common/vertex.glsl\n", "probe.glsl:1: an include names one file in double quotes"},
        {"#include \"common/with_pass.glsl\"\n", "with_pass.glsl:1: an included file cannot start a pass"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Make(text);
            // ADD_FAILURE does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << text;
        } catch (const engine::ShaderError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
                << "for: " << text << "\nsaid: " << error.what();
        }
    }
}

TEST_F(ShaderIncludeTest, Include_ThePiecesOfTheContentAreNoShaders) {
    EXPECT_THROW(Shader::Find("common/sprite"), engine::ShaderError);
    // Every content shader that includes them still compiles, every pass, lit and unlit.
    using engine::ShaderIds::KeywordBit;
    const engine::KeywordSet lit = KeywordBit("LIGHTS");
    // Three of the possible sets are tried for each shader: no keywords, LIGHTS alone, and all
    // three together.
    const engine::KeywordSet everything = lit | KeywordBit("MASK_INSIDE") | KeywordBit("_RAINBOW_ON");
    for (const char* name : {"sprite", "cone_sector", "lightning_strand", "ui_text", "Dungeon/goo_beam",
                             "Kitchen/pot_water", "Sprites/SpriteWhiteFlash"}) {
        auto shader = Shader::Find(name);
        // A shader that includes nothing would compile without testing any piece, so it has no
        // place in this list.
        EXPECT_FALSE(shader->Includes().empty()) << name;
        for (engine::KeywordSet keywords : {engine::KeywordSet{0}, lit, everything})
            EXPECT_NO_THROW(Render().PrepareShader(*shader, keywords)) << name;
    }
}

} // namespace
