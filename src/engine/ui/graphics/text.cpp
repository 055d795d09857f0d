/*
 * Turns a plain or localized string into glyph quads and those into a mesh. Resolve settles which
 * string is shown, Changed drops what was derived from the old one, and Layout lays the text out
 * again when next asked, as OnPopulateMesh does. Preferred sizes are measured separately, into a
 * layout shared by all texts, and cached until Changed.
 */
#include <limits>
#include <span>

#include <engine/text/localization.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_system.h>

namespace engine {
namespace {
/// A box no text fills, for measuring.
constexpr float UNBOUNDED = 1.0e6f;

/// Where texts are laid out for measuring, shared by all of them.
TextLayout& MeasuringLayout() {
    // Each measurement overwrites the last, so callers read the bounds straight after LayOut and
    // keep no reference.
    static TextLayout layout;
    return layout;
}
} // namespace

void Text::Describe(Schema<Text>& schema) {
    DescribeGraphic(schema);
    schema.Field("text", &Text::_text);
    schema.Field("localized", &Text::_localized);
    schema.Field("font", &Text::_fontAsset);
    schema.Field("style", &Text::_style);
}

void Text::SetText(std::string text) {
    _localized = LocalizedString();
    // The second test matters after a localized string: if _text is "A" while "B" is shown,
    // setting "A" must still go on to Resolve.
    if (text == _text && _shown == _text) return;
    _text = std::move(text);
    Resolve();
}

void Text::SetLocalized(LocalizedString string) {
    _localized = std::move(string);
    Resolve();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    Changed();
}

// A font set by code wins over the authored asset, and that over the interface's default; null
// when there is no UiSystem either.
std::shared_ptr<const Font> Text::GetFont() const {
    if (_font) return _font;
    if (FontAsset* asset = _fontAsset.TryGet()) return asset->Get();
    UiSystem* ui = UiSystem::TryCurrent();
    return ui ? ui->DefaultFont() : nullptr;
}

void Text::Refresh() {
    _shown.clear();
    Resolve();
    // Resolve may find nothing new, as with an empty text, so the layout is dropped here in any
    // case.
    Changed();
}

void Text::Resolve() {
    std::string shown = _localized.IsEmpty() ? _text : _localized.Resolve();
    // An unchanged string with a valid layout keeps its mesh and measured sizes.
    if (shown == _shown && !_layoutDirty) return;
    _shown = std::move(shown);
    Changed();
}

void Text::Changed() {
    _layoutDirty = true;
    // Negative means not measured yet.
    _preferredWidth = _preferredHeight = _preferredHeightForWidth = -1.f;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->AddText(*this);
    // The localized string may resolve differently than when the text was last enabled.
    Resolve();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RemoveText(*this);
}

void Text::LayOut(Vector2 box, bool wrap, TextLayout& layout) const {
    UiSystem* ui = UiSystem::TryCurrent();
    const std::shared_ptr<const Font> font = GetFont();
    if (!ui || !font) {
        // An empty layout replaces the old one, so no stale glyphs are drawn.
        layout = TextLayout{};
        return;
    }
    TextStyle style = _style;
    // The caller can only switch wrapping off, never on against the style.
    style.wrap = style.wrap && wrap;
    const std::shared_ptr<const Font> fonts[] = {font};
    std::string_view language;
    if (World* world = World::TryCurrent(); world && world->FindSystem<Localization>())
        language = Localization::Current().SelectedLocale().code;
    LayOutText({.text = _shown, .fonts = fonts, .style = style, .box = box, .language = language},
               ui->Atlas(), layout);
}

const TextLayout& Text::Layout() {
    const auto* rect = GetComponent<RectTransform>();
    const Vector2 box = rect ? rect->Size() : Vector2{0.f};
    // Comparing the box catches a resize, which does not go through Changed.
    if (_layoutDirty || box != _laidOutBox) {
        LayOut(box, true, _layout);
        _laidOutBox = box;
        _layoutDirty = false;
        if (_style.outlineWidth > 0.f) {
            // One outline material serves the whole text, with the edge taken from its first
            // glyph.
            const float edge = _layout.quads.empty() ? SDF_EDGE : _layout.quads.front().outlineEdge;
            _outlineMaterial = UiSystem::Current().OutlinedTextMaterial(_style.outlineColor, edge);
        } else {
            _outlineMaterial.reset();
        }
    }
    return _layout;
}

void Text::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    const TextLayout& layout = Layout();
    UiSystem* ui = UiSystem::TryCurrent();
    if (!ui || layout.quads.empty()) return;
    // The atlas may have grown since the layout: its glyphs keep their pixels.
    const Vector2 atlasNow{ui->Atlas().Size()};
    // Stored coordinates are fractions of the atlas as it was. If it grew from 512 to 1024, the
    // scale is 0.5: a coordinate of 0.5 becomes 0.25, still pixel 256.
    const Vector2 uvScale = Vector2{layout.atlasSize} / atlasNow;
    const engine::Rect r = GetRectTransform().GetRect();
    const Vector2 origin{r.x, r.y};
    const Color tint = GetColor();
    for (const GlyphQuad& quad : layout.quads) {
        const Color32 c = Color32::From(quad.color * tint);
        const Vector2 lo = origin + quad.min, hi = origin + quad.max;
        const Vector2 uvLo = quad.uvMin * uvScale, uvHi = quad.uvMax * uvScale;
        mesh.AddQuad({lo, uvLo, c}, {{lo.x, hi.y}, {uvLo.x, uvHi.y}, c}, {hi, uvHi, c},
                     {{hi.x, lo.y}, {uvHi.x, uvLo.y}, c});
    }
}

bool Text::RecolorMesh(MeshBuilder& mesh) {
    // The mesh holds a quad for each glyph of the layout, in its order, as OnPopulateMesh made it.
    if (_layoutDirty || mesh.VertexCount() != _layout.quads.size() * 4) return false;
    const Color tint = GetColor();
    const std::span<Vertex> vertices = mesh.Vertices();
    for (std::size_t i = 0; i < _layout.quads.size(); ++i) {
        const Color32 c = Color32::From(_layout.quads[i].color * tint);
        for (std::size_t corner = 0; corner < 4; ++corner)
            vertices[i * 4 + corner].color = c;
    }
    return true;
}

const Texture* Text::MainTexture() const {
    UiSystem* ui = UiSystem::TryCurrent();
    return ui ? ui->AtlasTexture() : nullptr;
}

const Material* Text::DrawMaterial() const {
    // A material chosen for this text comes first, then the outline's, then the one shared by
    // texts.
    if (const Material* own = Graphic::DrawMaterial()) return own;
    if (_outlineMaterial) return _outlineMaterial.get();
    UiSystem* ui = UiSystem::TryCurrent();
    return ui ? ui->TextMaterial().get() : nullptr;
}

float Text::PreferredWidth() const {
    if (_preferredWidth < 0.f) {
        // Measured without wrapping, so the width is that of the text's own lines, whatever the
        // rectangle.
        LayOut({UNBOUNDED, UNBOUNDED}, false, MeasuringLayout());
        _preferredWidth = MeasuringLayout().bounds.width;
    }
    return _preferredWidth;
}

float Text::PreferredHeight() const {
    const auto* rect = GetComponent<RectTransform>();
    const float width = rect ? rect->Size().x : UNBOUNDED;
    // Wrapping makes the height depend on the width, so the cached height holds only for the width
    // it was measured at: going from 300 to 150 measures again.
    if (_preferredHeight < 0.f || width != _preferredHeightForWidth) {
        LayOut({width, UNBOUNDED}, true, MeasuringLayout());
        _preferredHeight = MeasuringLayout().bounds.height;
        _preferredHeightForWidth = width;
    }
    return _preferredHeight;
}

} // namespace engine
