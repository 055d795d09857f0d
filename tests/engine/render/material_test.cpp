#include <cmath>
#include <limits>

#include "render_fixture.h"
#include <support/log_capture.h>

#include <engine/render/material.h>

namespace {

using namespace testing_support;
using engine::Material;
using engine::Shader;

/// Paints a flat colour: _Tint, or pure red with the keyword RED; the Glow pass is tagged.
constexpr const char* FLAT = R"(uniform mat4 u_viewProjection;
uniform vec4 _Tint;
#ifdef VERTEX
in vec2 a_position;
void main() { gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0); }
#endif
#pass Default
#ifdef FRAGMENT
out vec4 o_color;
void main() {
#ifdef RED
    o_color = vec4(1.0, 0.0, 0.0, 1.0);
#else
    o_color = _Tint;
#endif
}
#endif
#pass Glow Glow
#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";

class MaterialTest : public RenderTest {
protected:
    std::shared_ptr<Material> Flat() {
        return Material::Create(Shader::FromSource("flat", "tests/flat.glsl", FLAT),
                                engine::BlendMode::Opaque);
    }
};

TEST_F(MaterialTest, Material_PropertiesAndKeywordsChangeWhatIsDrawn) {
    auto material = Flat();
    material->SetColor("_Tint", {0.f, 0.f, 1.f, 1.f});
    auto& sprite = AddSprite(Solid(WHITE), {0.f, 0.f});
    sprite.SetSharedMaterial(material);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
    material->EnableKeyword("RED");
    EXPECT_TRUE(material->IsKeywordEnabled("RED"));
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), RED);
    material->DisableKeyword("RED");
    material->SetColor("_Tint", {0.f, 1.f, 0.f, 1.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
}

TEST_F(MaterialTest, Material_AnIntegerUniformSaturatesWhateverFloatItIsGiven) {
    // Red while _Count is above zero, green otherwise.
    constexpr const char* COUNTED = R"(uniform mat4 u_viewProjection;
uniform int _Count;
#ifdef VERTEX
in vec2 a_position;
void main() { gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = _Count > 0 ? vec4(1.0, 0.0, 0.0, 1.0) : vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";
    auto material = Material::Create(Shader::FromSource("counted", "tests/counted.glsl", COUNTED),
                                     engine::BlendMode::Opaque);
    auto& sprite = AddSprite(Solid(WHITE), {0.f, 0.f});
    sprite.SetSharedMaterial(material);
    struct Case {
        float value;
        Pixel seen;
    };
    for (const Case c : {Case{1e20f, RED}, Case{-1e20f, GREEN}, Case{std::nanf(""), GREEN},
                         Case{std::numeric_limits<float>::infinity(), RED}}) {
        material->SetFloat("_Count", c.value);
        Frame();
        EXPECT_EQ(At({0.f, 0.f}), c.seen) << c.value;
    }
}

TEST_F(MaterialTest, Material_SharedChangesReachEveryUserAndAnInstanceOnlyItsOwner) {
    auto material = Flat();
    material->SetColor("_Tint", {0.f, 0.f, 1.f, 1.f});
    auto& left = AddSprite(Solid(WHITE), {-1.f, 0.f});
    auto& right = AddSprite(Solid(WHITE), {1.f, 0.f});
    left.SetSharedMaterial(material);
    right.SetSharedMaterial(material);
    right.MaterialInstance().EnableKeyword("RED");
    Frame();
    EXPECT_EQ(At({-1.f, 0.f}), BLUE);
    EXPECT_EQ(At({1.f, 0.f}), RED);
    material->SetColor("_Tint", {0.f, 1.f, 0.f, 1.f});
    Frame();
    EXPECT_EQ(At({-1.f, 0.f}), GREEN);
    EXPECT_EQ(At({1.f, 0.f}), RED) << "the instance is a copy";
    EXPECT_FALSE(material->IsKeywordEnabled("RED"));
}

TEST_F(MaterialTest, Material_AnUnsetPropertyReadsZeroWhateverAnotherMaterialSet) {
    auto tinted = Flat();
    tinted->SetColor("_Tint", {1.f, 1.f, 1.f, 1.f});
    auto plain = Flat();
    AddSprite(Solid(WHITE), {-1.f, 0.f}).SetSharedMaterial(tinted);
    AddSprite(Solid(WHITE), {1.f, 0.f}).SetSharedMaterial(plain);
    Frame();
    EXPECT_EQ(At({-1.f, 0.f}), WHITE);
    EXPECT_EQ(At({1.f, 0.f}), (Pixel{0, 0, 0, 0}));
}

TEST_F(MaterialTest, Shader_PassesHaveNamesTagsAndTheFilesLines) {
    auto shader = Shader::FromSource("flat", "tests/flat.glsl", FLAT);
    ASSERT_EQ(shader->Passes().size(), 2u);
    EXPECT_EQ(shader->FindPass("Glow"), 1);
    EXPECT_EQ(shader->FindPassWithTag("Glow"), 1);
    EXPECT_EQ(shader->FindPass("Missing"), -1);
    EXPECT_EQ(shader->Passes()[0].firstLine, 8);
    EXPECT_EQ(Shader::Find("sprite")->FindPassWithTag("Silhouette"), 1);
    EXPECT_THROW(Shader::Find("no_such_shader"), engine::ShaderError);
    EXPECT_THROW(Shader::FromSource("twice", "twice.glsl", "#pass A\n#pass A\n"), engine::ShaderError);
}

TEST_F(MaterialTest, Shader_OneThatDoesNotCompileNamesItsFileLineAndTheDriversReason) {
    // Line 5 calls something that does not exist.
    auto bad = Shader::FromSource("bad", "content/shaders/bad.glsl",
                                  "uniform mat4 u_viewProjection;\n#ifdef VERTEX\nin vec2 a_position;\n"
                                  "void main() {\n gl_Position = nothing(a_position);\n}\n#endif\n"
                                  "#ifdef FRAGMENT\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n#endif\n");
    try {
        Render().PrepareShader(*bad);
        FAIL() << "a broken shader compiled";
    } catch (const engine::ShaderError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("content/shaders/bad.glsl (pass Default), vertex stage: "), std::string::npos)
            << message;
        EXPECT_NE(message.find("0:5"), std::string::npos) << "the file's own line: " << message;
        EXPECT_NE(message.find("nothing"), std::string::npos) << message;
    }

    // Drawing with it says so once, and draws the rest.
    auto& broken = AddSprite(Solid(WHITE), {-1.f, 0.f});
    broken.SetSharedMaterial(Material::Create(bad));
    AddSprite(Solid(GREEN), {1.f, 0.f});
    LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "bad.glsl"), 1u);
    EXPECT_EQ(At({-1.f, 0.f}), BLACK);
    EXPECT_EQ(At({1.f, 0.f}), GREEN);
}

TEST_F(MaterialTest, Material_CopiesDrawAlikeUntilOneOfThemChanges) {
    auto original = Flat();
    original->SetColor("_Tint", {0.f, 0.f, 1.f, 1.f});
    original->SetTexture("_Extra", SolidTexture(WHITE));
    EXPECT_TRUE(original->DrawsLike(*original->Clone()));

    struct Case {
        const char* change;
        void (*apply)(Material&);
    };
    const Case changes[] = {
        {"a value", [](Material& m) { m.SetColor("_Tint", {0.f, 1.f, 0.f, 1.f}); }},
        {"a keyword", [](Material& m) { m.EnableKeyword("RED"); }},
        {"the blend", [](Material& m) { m.SetBlend(engine::BlendMode::Alpha); }},
        {"another property", [](Material& m) { m.SetFloat("_Other", 0.f); }},
        {"a texture", [](Material& m) { m.SetTexture("_Extra", SolidTexture(WHITE)); }},
        {"the shader", [](Material& m) { m.SetShader(Shader::FromSource("flat", "tests/flat.glsl", FLAT)); }},
    };
    for (const Case& c : changes) {
        auto copy = original->Clone();
        c.apply(*copy);
        EXPECT_FALSE(original->DrawsLike(*copy)) << c.change;
        EXPECT_FALSE(copy->DrawsLike(*original)) << c.change;
    }

    // Neighbours in the drawing order with copies of one material: those that draw alike share a
    // batch, and each that was changed keeps its own look.
    auto green = original->Clone();
    green->SetColor("_Tint", {0.f, 1.f, 0.f, 1.f});
    auto red = original->Clone();
    red->EnableKeyword("RED");
    const std::shared_ptr<Material> row[] = {original, original->Clone(), green, original->Clone(), red};
    for (int i = 0; i < 5; ++i)
        AddSprite(Solid(WHITE), {-2.f + static_cast<float>(i), 0.f}).SetSharedMaterial(row[i]);
    Frame();
    EXPECT_EQ(At({-2.f, 0.f}), BLUE);
    EXPECT_EQ(At({-1.f, 0.f}), BLUE);
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
    EXPECT_EQ(At({1.f, 0.f}), BLUE);
    EXPECT_EQ(At({2.f, 0.f}), RED);
}

} // namespace
