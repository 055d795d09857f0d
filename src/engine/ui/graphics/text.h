// Text: a graphic that shows a string laid out by the text module
// (text_layout.h) in its rectangle: wrapping, alignment, auto-size, colour
// tags, an outline, the text's font and the global fallback fonts. Glyphs are
// distance fields in the interface's one glyph atlas, drawn by the ui_text
// shader, so they stay sharp at any size and scale.
//
// The string is either set by code (SetText) or a localized string (a
// "Table/Entry" reference with variables). Every text is laid out again (a
// localized one resolved again) when the locale changes, when the fallback
// fonts change, and on UiSystem::RebuildAllTexts. The graphic's colour tints the
// style's (and the tags') colours.
//
//   components:
//     Text: { font: Fonts/QuicksandBold, localized: Menu/Play,
//             style: { size: 48, horizontal: Center, vertical: Middle, outlineWidth: 0.1 } }
//
// As a layout element its preferred width is the unwrapped line's, its
// preferred height that of the text wrapped to its current width. A change of
// the colour alone (a fade) keeps the layout and the glyphs' places.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <engine/core/enabled_list.h>
#include <engine/text/font_asset.h>
#include <engine/text/localized_string.h>
#include <engine/text/text_layout.h>
#include <engine/text/text_style.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/layout/layout_element.h>

namespace engine {

class Text final : public Graphic, public ILayoutElement {
public:
    /// The font asset a text without a font of its own uses: the game's font (content/data/Fonts).
    static constexpr const char* DEFAULT_FONT = "Fonts/QuicksandBold";

    static void Describe(Schema<Text>& schema);

    /// The string as shown: the localized one when set, else the one set; colour tags included.
    const std::string& ShownText() const noexcept { return _shown; }
    /// Shows this string (and forgets a localized one).
    void SetText(std::string text);
    const LocalizedString& Localized() const noexcept { return _localized; }
    /// Shows this localized string, resolved now and on every locale change.
    void SetLocalized(LocalizedString string);

    const TextStyle& Style() const noexcept { return _style; }
    void SetStyle(const TextStyle& style);
    /// Sets the font by code; it replaces the authored font asset's.
    void SetFont(std::shared_ptr<const Font> font);
    /// The font set by code, else the authored asset's, else the default font (UiSystem::DefaultFont).
    std::shared_ptr<const Font> GetFont() const;

    /// Resolves the string again and lays the text out before the next picture.
    void Refresh();
    /// The layout as last made (laid out now if it is out of date).
    const TextLayout& Layout();

    const Texture* MainTexture() const override;
    const Material* DrawMaterial() const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    bool RecolorMesh(MeshBuilder& mesh) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Resolve();
    /// Lays the text out in a box into `layout`, whose storage is reused.
    void LayOut(Vector2 box, bool wrap, TextLayout& layout) const;
    void Changed();

    std::string _text;
    LocalizedString _localized;
    Ref<FontAsset> _fontAsset;
    std::shared_ptr<const Font> _font;
    TextStyle _style;
    std::string _shown;
    TextLayout _layout;
    bool _layoutDirty = true;
    Vector2 _laidOutBox{-1.f};
    std::shared_ptr<Material> _outlineMaterial;
    mutable float _preferredWidth = -1.f;
    mutable float _preferredHeight = -1.f;
    mutable float _preferredHeightForWidth = -1.f;
    std::size_t _listSlot = detail::EnabledList<Text>::NOT_LISTED; ///< Its place in the interface's list.
    friend class detail::EnabledList<Text>;
};

} // namespace engine
