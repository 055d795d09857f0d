// UiSystem: the interface's part of the frame, a system of every world.
//   Update (before the update callbacks): canvases are fitted to the screen
//       and laid out, then the current event system handles this frame's
//       input (ui_input.h), so handlers see up-to-date rectangles;
//   after late update: canvases are laid out again and meshes rebuilt where
//       something changed, ready for the render phase.
// Both run on real time, at any time scale.
//
// Only the canvases that hold a RectMask are walked whole each time: culling
// follows the masks' rectangles, which move unannounced. Elsewhere only the
// graphics that asked for it (Graphic::Attend: a new mesh, a tint in motion, a
// cull flag to lift) are tended, with the same effect.
//
// It also keeps what all texts share: the glyph atlas and its texture (the
// atlas's changes are uploaded before drawing), and the list of enabled texts,
// in the order they were enabled, which are all laid out again when the locale
// or the fallback fonts change or on request. Canvases and texts leave their
// lists at once (their places are left empty) and the lists are closed up at
// the next update (core/enabled_list.h).
#pragma once

#include <memory>
#include <vector>

#include <engine/core/enabled_list.h>
#include <engine/core/ref.h>
#include <engine/render/material.h>
#include <engine/render/texture.h>
#include <engine/scene/world.h>
#include <engine/text/glyph_atlas.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_data.h>
#include <engine/ui/events/ui_input.h>

namespace engine {

class Graphic;
class RectMask;
class RectTransform;
class Text;

class UiSystem final : public WorldSystem {
public:
    /// The current world's; raises InvalidOperationError without a world.
    static UiSystem& Current();
    static UiSystem* TryCurrent() noexcept;

    UiSystem();
    ~UiSystem() override;

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

    /// Where pointers, navigation, submit and cancel come in.
    UiInput& Input() noexcept { return _input; }

    /// Fits, lays out and rebuilds every canvas now.
    void UpdateCanvases();
    /// Every hit at a screen point, topmost first: overlay canvases from the highest sorting
    /// order down, then world canvases from the frontmost sorting layer, order and y; of equal
    /// canvases the later enabled one. Only the canvases that were hit are ordered.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // Layout (layout_rebuilder.h).
    void QueueLayout(RectTransform& root);
    /// Runs the queued layouts; returns whether there were any.
    bool RunLayouts();

    // Texts (text.h).
    GlyphAtlas& Atlas() noexcept { return _atlas; }
    /// The atlas as a texture, with its latest glyphs uploaded.
    const Texture* AtlasTexture();
    /// The material of texts without an outline (content/shaders/ui_text.glsl).
    const std::shared_ptr<Material>& TextMaterial();
    /// The text material with an outline of this colour out to this edge of the glyphs' field:
    /// one per look, shared by every text that has it, so that they draw in one batch. Nobody
    /// changes it; a text whose outline changes takes the material of its new look.
    const std::shared_ptr<Material>& OutlinedTextMaterial(Color color, float edge);
    /// The font of texts that name none: the one set, else the content's Text::DEFAULT_FONT asset
    /// (when the content library has it); none without either.
    std::shared_ptr<const Font> DefaultFont();
    void SetDefaultFont(std::shared_ptr<const Font> font) { _defaultFont = std::move(font); }
    void AddText(Text& text);
    void RemoveText(Text& text);
    /// Lays out every enabled text again, in the order they were enabled (fonts or strings
    /// changed under them).
    void RebuildAllTexts();

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Masks register themselves while they exist.
    void AddMask(RectMask& mask);
    void RemoveMask(RectMask& mask);
    /// Graphic::Attend's list.
    void Attend(Graphic& graphic);

private:
    void CheckFallbackFonts();
    /// Fits and places every root canvas, walks those with masks and tends the graphics that asked.
    void UpdateRootCanvases(Vector2Int screen);
    /// Finds again the canvases of the masks that moved, and which canvases hold a mask.
    void FindMaskedCanvases();
    bool HoldsMask(const Canvas& canvas) const;
    void TendGraphics();

    UiInput _input;
    detail::EnabledList<Canvas> _canvases;
    struct MaskPlace {
        Ref<RectMask> mask;
        Ref<Canvas> root;        ///< Its root canvas, as found for foundFor.
        CanvasAncestry foundFor; ///< Default: not looked for.
    };
    std::vector<MaskPlace> _masks;
    std::vector<Ref<Canvas>> _maskedCanvases;
    bool _masksChanged = false; ///< A mask came or went since _maskedCanvases was found.
    std::vector<Ref<Graphic>> _attention;
    std::vector<Ref<Graphic>> _tending;
    struct CanvasHits {
        const Canvas* canvas;
        std::size_t begin, end; ///< Its hits in the results.
    };
    std::vector<CanvasHits> _hitCanvases;  ///< Refilled by each Raycast.
    std::vector<RaycastResult> _unordered; ///< Raycast's hits before the canvases are ordered.
    std::vector<Ref<RectTransform>> _layoutQueue;
    std::vector<Ref<RectTransform>> _layoutRunning;
    detail::EnabledList<Text> _texts;
    bool _followsLocale = false; ///< Subscribed to the locale's changes.
    GlyphAtlas _atlas;
    std::shared_ptr<Texture> _atlasTexture;
    std::vector<std::uint8_t> _atlasRgba;
    std::vector<std::uint32_t> _fallbackIds;
    std::shared_ptr<Material> _textMaterial;
    struct OutlinedLook {
        Color color;
        float edge = 0.f;
        std::shared_ptr<Material> material;
    };
    std::vector<OutlinedLook> _outlinedTextMaterials; ///< A few, one per look in use.
    std::shared_ptr<const Font> _defaultFont;
    bool _defaultFontLooked = false;
    Vector2Int _atlasSizeSeen{0};
};

} // namespace engine
