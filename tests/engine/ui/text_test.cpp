// Texts: drawn from the glyph atlas with their colour and outline, and laid
// out again when the locale or the fallback fonts change.
#include <array>

#include "ui_fixture.h"
#include <support/fixtures.h>

#include <engine/text/fallback_fonts.h>
#include <engine/text/font_files.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/ui_system.h>

namespace {

using namespace ui_testing;

// Builds labels in one fixed font and checks them by counting drawn pixels, by comparing materials
// and meshes, and by reading the shown string after a change of language or fonts. Fonts are
// loaded on first use and shared by later tests. AddText gives the common starting point, and each
// test then changes the style, string or colour and usually runs a frame before looking at the
// drawn result. Localization and the fallback fonts are reached through static calls and not
// through the label, so those tests check that a text reacts to a change made elsewhere.
std::shared_ptr<const engine::Font> LoadFont(const char* file) {
    return engine::Font::Load(engine::FontFiles::Find(file));
}
const std::shared_ptr<const engine::Font>& Quicksand() {
    static const auto font = LoadFont("truetype/quicksand/Quicksand-Bold.ttf");
    return font;
}
// Added only as a fallback; the labels themselves are set in Quicksand.
const std::shared_ptr<const engine::Font>& MicroHei() {
    static const auto font = LoadFont("truetype/wqy/wqy-microhei.ttc");
    return font;
}

// Centres the string in its rectangle and leaves the other style fields at their defaults.
// SetStyle takes a whole style, so a test that changes one field copies Style(), edits the copy
// and sets it back, which keeps the size and alignment chosen here.
engine::Text& AddText(engine::SceneObject& parent, engine::Rect at, std::string text, float size) {
    engine::RectTransform& rect = AddRect(parent, at, "Text");
    auto& label = rect.Object().AddComponent<engine::Text>();
    label.SetFont(Quicksand());
    engine::TextStyle style;
    style.size = size;
    style.horizontal = engine::HorizontalAlignment::Center;
    style.vertical = engine::VerticalAlignment::Middle;
    label.SetStyle(style);
    label.SetText(std::move(text));
    return label;
}

class TextDrawTest : public UiPixelTest {
protected:
    /// Counts the pixels of a frame that match a test.
    template <class F>
    int Count(F&& test) {
        // Draws first, so changes made just before the call are already in the pixels that are
        // counted.
        Frame();
        int count = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x)
                count += test(ReadPixel(x, y)) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TextDrawTest, Text_DrawsItsGlyphsInItsColour) {
    auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "IIII", 64.f);
    text.SetColor(ColorOf(GREEN));
    // The high green limit takes only strongly covered pixels and leaves out the dim, smoothed
    // edges of the glyphs.
    const int green = Count([](Pixel p) { return p.g > 200 && p.r < 60; });
    EXPECT_GT(green, 300);
    EXPECT_EQ(Count([](Pixel p) { return p.r > 100; }), 0);
    text.SetText("");
    // The limit is lower than above so that even faint remains of the old glyphs would be counted.
    EXPECT_EQ(Count([](Pixel p) { return p.g > 100; }), 0);
}

TEST_F(TextDrawTest, Text_OutlineSurroundsTheGlyphs) {
    auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "I", 80.f);
    engine::TextStyle style = text.Style();
    style.color = engine::Color::White();
    // The count without an outline, kept for comparison. Asking for high blue as well as high red
    // keeps red outline pixels out of it later.
    const int white = Count([](Pixel p) { return p.r > 200 && p.b > 200; });
    style.outlineWidth = 0.1f;
    style.outlineColor = ColorOf(RED);
    text.SetStyle(style);
    const int red = Count([](Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; });
    const int whiteWithOutline = Count([](Pixel p) { return p.r > 200 && p.b > 200; });
    EXPECT_GT(red, 100);
    // The outline must grow around the glyph and not eat into it. A fifth either way is allowed
    // for blended edges: with 500 white pixels, 400 to 600 pass.
    EXPECT_NEAR(whiteWithOutline, white, white / 5);
}

class TextBehaviourTest : public UiTest {};

TEST_F(TextBehaviourTest, OutlinedTexts_ShareOneMaterialPerLook) {
    auto outlined = [&](engine::Color color) {
        auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "7", 40.f);
        engine::TextStyle style = text.Style();
        style.outlineWidth = 0.2f;
        style.outlineColor = color;
        text.SetStyle(style);
        return &text;
    };
    engine::Text* first = outlined(ColorOf(RED));
    engine::Text* second = outlined(ColorOf(RED));
    engine::Text* blue = outlined(ColorOf(BLUE));
    Frame();
    // An assertion that stops the test, since the material is dereferenced further down.
    ASSERT_NE(first->DrawMaterial(), nullptr);
    EXPECT_EQ(first->DrawMaterial(), second->DrawMaterial()) << "one look, one material";
    EXPECT_NE(first->DrawMaterial(), blue->DrawMaterial());
    EXPECT_EQ(blue->DrawMaterial()->GetColor("_OutlineColor"), ColorOf(BLUE));

    // A text that changes its look takes the other material and leaves the shared one as it was.
    engine::TextStyle style = second->Style();
    style.outlineColor = ColorOf(BLUE);
    second->SetStyle(style);
    Frame();
    EXPECT_EQ(second->DrawMaterial(), blue->DrawMaterial());
    // If the change had been written into the shared material, the first text would have turned
    // blue as well.
    EXPECT_EQ(first->DrawMaterial()->GetColor("_OutlineColor"), ColorOf(RED));
    // Without an outline it draws with the plain material.
    style.outlineWidth = 0.f;
    second->SetStyle(style);
    Frame();
    EXPECT_EQ(second->DrawMaterial(), engine::UiSystem::Current().TextMaterial().get());
}

/// Swaps red and blue in every vertex: a modifier whose result depends on the colour.
class SwapRedAndBlue final : public engine::Component, public engine::IMeshModifier {
public:
    // Works on the finished vertices in place. Swapping twice restores the original, so running it
    // again over an already swapped mesh would undo it: the mesh has to be built anew before each
    // run.
    void ModifyMesh(engine::MeshBuilder& mesh) override {
        for (engine::Vertex& vertex : mesh.Vertices())
            std::swap(vertex.color.r, vertex.color.b);
    }
};

struct RecolorCase {
    const char* name;
    // A plain function pointer, so the lambdas given in the cases cannot capture anything.
    void (*alongside)(engine::Text&);           ///< What else changes in the frame the colour does.
    void (*made)(engine::Text&) = [](auto&) {}; ///< What the text has from the start.
};

class TextRecolorCases : public TextBehaviourTest, public ::testing::WithParamInterface<RecolorCase> {};

// Compares two routes to the same look: one text is drawn first and then recoloured, the other
// gets the colour and the accompanying change before its first frame. Both meshes must agree
// vertex by vertex, so a shortcut taken on the first route may not show. The tagged 2 in the
// string checks that glyphs with a colour of their own are handled alike.
TEST_P(TextRecolorCases, Text_AChangeOfColourGivesTheMeshOfATextMadeThatWay) {
    // A fade rewrites the colours of the glyphs in place; whatever else changed builds anew.
    const auto make = [&](const char* string) -> engine::Text& {
        auto& text = AddText(*canvasObject, {0, 0, 128, 64}, string, 30.f);
        engine::TextStyle style = text.Style();
        style.color = {1.f, 0.9f, 0.8f, 1.f};
        text.SetStyle(style);
        GetParam().made(text);
        return text;
    };
    engine::Text& faded = make("1<color=#20ff40>2</color>3");
    // Builds the mesh in the old colour; without this frame the change below would just be part of
    // the first build.
    Frame();
    // Red and blue differ, so a modifier that was skipped or run twice shows in the vertex
    // colours: swapped, the red of 0.4 becomes 1.
    const engine::Color color{0.4f, 0.6f, 1.f, 0.35f};
    faded.SetColor(color);
    GetParam().alongside(faded);
    Frame();
    engine::Text& fresh = make("1<color=#20ff40>2</color>3");
    fresh.SetColor(color);
    GetParam().alongside(fresh);
    Frame();
    const auto got = faded.Mesh().Vertices(), want = fresh.Mesh().Vertices();
    ASSERT_EQ(got.size(), want.size());
    // Without this, two empty meshes would pass the loop unseen.
    ASSERT_GT(got.size(), 0u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].position, want[i].position) << i;
        EXPECT_EQ(got[i].uv, want[i].uv) << i;
        const engine::Color32 a = got[i].color, b = want[i].color;
        // Compared without tolerance, so recolouring in place has to round exactly as a full build
        // does.
        EXPECT_EQ((std::array{a.r, a.g, a.b, a.a}), (std::array{b.r, b.g, b.b, b.a})) << i;
    }
}

// Only the first case changes nothing but the colour. The last one adds its modifier through the
// made step because the alongside step fetches that component and uses it unchecked.
INSTANTIATE_TEST_SUITE_P(
    Text, TextRecolorCases,
    ::testing::Values(
        RecolorCase{"Alone", [](engine::Text&) {}},
        RecolorCase{"WithTheString", [](engine::Text& text) { text.SetText("45<color=#ff0000>6</color>"); }},
        RecolorCase{"WithTheSize",
                    [](engine::Text& text) { text.GetRectTransform().SetSizeDelta({100.f, 40.f}); }},
        RecolorCase{"WithAModifier",
                    [](engine::Text& text) { text.Object().AddComponent<SwapRedAndBlue>(); }},
        RecolorCase{"AfterAModifierWentOff",
                    [](engine::Text& text) { text.GetComponent<SwapRedAndBlue>()->SetEnabled(false); },
                    [](engine::Text& text) { text.Object().AddComponent<SwapRedAndBlue>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBehaviourTest, Text_ShowsTheLocalizedStringAndFollowsTheLocale) {
    engine::Localization::Current().Load(testing_support::SourceFolder("tests/fixtures/text/strings"));
    auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "", 20.f);
    const auto locales = engine::Localization::Current().Locales();
    // The second locale is read by index below, so fewer than two must stop the test here.
    ASSERT_GE(locales.size(), 2u);
    engine::LocalizedString string("Greetings", "Hello");
    string.Set("name", std::string("cook"));
    text.SetLocalized(string);
    Frame();
    const std::string first = text.ShownText();
    EXPECT_FALSE(first.empty());
    engine::Localization::Current().SelectLocale(locales[1].code);
    Frame();
    EXPECT_NE(text.ShownText(), first);
    // Asking the localization for the expected string keeps the wording out of the test; the
    // fixture's strings only have to differ between the two locales.
    EXPECT_EQ(text.ShownText(), engine::Localization::Current().Resolve(string));
}

TEST_F(TextBehaviourTest, LocaleChange_ReachesEveryEnabledTextAndNoOther) {
    engine::Localization& localization = engine::Localization::Current();
    localization.Load(testing_support::SourceFolder("tests/fixtures/text/strings"));
    ASSERT_GE(localization.Locales().size(), 2u);
    const engine::LocalizedString string("Greetings", "Hello");
    auto localized = [&] {
        auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "", 20.f);
        text.SetLocalized(string);
        return &text;
    };
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 5; ++i)
        texts.push_back(localized());
    Frame();
    const std::string before = texts[0]->ShownText();

    texts[1]->SetEnabled(false);
    // This pointer must not be used again, which is why the third text is missing from all the
    // loops below.
    engine::Destroy(texts[2]->Object());
    Frame();                     // the list closes up over both
    texts[3]->SetEnabled(false); // its place stays empty until the next update
    // Created after the last frame, so it has to be reached before any update has run with it.
    engine::Text* late = localized();
    // No frame runs before the checks, so the new language has to show without waiting for an
    // update.
    localization.SelectLocale(localization.Locales()[1].code);

    const std::string after = localization.Resolve(string);
    // If both languages gave the same string, a refreshed text could not be told from a stale one.
    ASSERT_NE(after, before);
    for (engine::Text* text : {texts[0], texts[4], late})
        EXPECT_EQ(text->ShownText(), after);
    for (engine::Text* text : {texts[1], texts[3]})
        EXPECT_EQ(text->ShownText(), before) << "a disabled text is not refreshed";
    // Enabled again, it shows the current language and follows the next change.
    texts[1]->SetEnabled(true);
    // Read without a frame in between: enabling the text is enough to bring it up to date.
    EXPECT_EQ(texts[1]->ShownText(), after);
    Frame();
    localization.SelectLocale(localization.Locales()[0].code);
    // The fourth text is left out: still disabled, it has shown this string all along and would
    // prove nothing.
    for (engine::Text* text : {texts[0], texts[1], texts[4], late})
        EXPECT_EQ(text->ShownText(), before);
}

TEST_F(TextBehaviourTest, Text_IsLaidOutAgainWhenTheFallbackFontsChange) {
    auto& text = AddText(*canvasObject, {0, 0, 128, 128}, "\xe6\x97\xa5", 20.f); // a CJK character
    Frame();
    // A copy taken before the change. The checked at() also demands that the character has a quad
    // while the label's own font is all there is.
    const engine::Vector2 without = text.Layout().quads.at(0).uvMin;
    // Nothing is set on the text itself, so it has to notice the changed font list on its own.
    engine::FallbackFonts::Add(MicroHei());
    Frame();
    // The character now comes from the fallback font: another glyph in the atlas.
    EXPECT_NE(text.Layout().quads.at(0).uvMin, without);
    EXPECT_GT(text.Mesh().VertexCount(), 0u);
}

TEST_F(TextBehaviourTest, Text_PreferredSizeFollowsTheString) {
    auto& text = AddText(*canvasObject, {0, 0, 200, 50}, "Soup", 20.f);
    // Measured without a frame, so the size must be worked out when asked for, from the string and
    // not from the 200 by 50 rectangle.
    const float width = text.PreferredWidth();
    EXPECT_GT(width, 20.f);
    text.SetText("Soup and stew");
    EXPECT_GT(text.PreferredWidth(), width);
    EXPECT_GT(text.PreferredHeight(), 10.f);
}

} // namespace
