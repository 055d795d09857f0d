/*
 * Runs the interface's work for each frame and holds what its parts share. UpdateCanvases is the
 * core: it checks the fonts and the atlas size, places the root canvases, runs the queued layouts
 * and places the canvases again if there were any. Canvases that hold a mask are walked whole,
 * while graphics elsewhere put themselves on a list that TendGraphics works off. Raycast reads the
 * same canvas list backwards and sorts only the canvases that were hit. The lists hold Refs, which
 * are checked before use because objects can go away between frames.
 */
#include <algorithm>
#include <utility>

#include <engine/content/content_library.h>
#include <engine/core/time.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>
#include <engine/text/fallback_fonts.h>
#include <engine/text/font_asset.h>
#include <engine/text/localization.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/events/ui_input_module.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/rect_mask.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_system.h>

namespace engine {
namespace {
/// The string may change, and shaping and line breaks follow the language either way.
void RebuildTextsForLocale(const Locale&) {
    // The subscription is a plain function that holds no system, so it looks up the current one
    // when the locale changes and does nothing if there is none.
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RebuildAllTexts();
}
} // namespace

UiSystem& UiSystem::Current() {
    return World::Current().System<UiSystem>();
}

UiSystem* UiSystem::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<UiSystem>() : nullptr;
}

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Update) {
        UpdateCanvases();
        // The module gets the input before the event system processes it, so what it feeds in is
        // handled in the same frame.
        if (UiInputModule* module = UiInputModule::Current(); module && module->IsActiveAndEnabled())
            module->Feed(_input);
        if (EventSystem* events = EventSystem::Current(); events && events->IsActiveAndEnabled())
            events->Process(_input);
        // Runs whether or not an event system took the input, and after both have had it.
        _input.EndFrame();
    } else if (phase == FramePhase::AfterLateUpdate) {
        UpdateCanvases();
    }
}

// Lets go of the world's objects and of the shared texture, materials and font. AtlasTexture and
// TextMaterial make theirs again when next asked.
void UiSystem::OnWorldEnding() {
    _canvases.Clear();
    _masks.clear();
    _maskedCanvases.clear();
    _masksChanged = false;
    _attention.clear();
    _texts.Clear();
    _layoutQueue.clear();
    _atlasTexture.reset();
    _textMaterial.reset();
    _outlinedTextMaterials.clear();
    _defaultFont.reset();
}

void UiSystem::UpdateCanvases() {
    CheckFallbackFonts();
    const RenderSystem* render = RenderSystem::TryCurrent();
    // Without a render system a fixed size stands in, so canvases can still be fitted and laid
    // out.
    const Vector2Int screen = render ? render->ScreenSize() : Vector2Int{1280, 720};
    // The lists are closed up before the walks below, which go through them by index.
    _canvases.Compact();
    _texts.Compact();
    // Fit first, so that layout sees the screen's size; then lay out; then build meshes.
    UpdateRootCanvases(screen);
    // A layout can change rectangles that the first pass already used, so the pass is repeated,
    // but only when something was queued. A layout queued during the second pass is not run by
    // this call.
    if (RunLayouts()) UpdateRootCanvases(screen);
}

void UiSystem::UpdateRootCanvases(Vector2Int screen) {
    FindMaskedCanvases();
    // By index: a canvas enabled meanwhile joins the end of the list.
    const std::vector<Ref<Canvas>>& canvases = _canvases.Members();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i].TryGet();
        if (!canvas || !canvas->IsRootCanvas()) continue;
        // A canvas without a mask is only placed here; its graphics are left to TendGraphics.
        if (HoldsMask(*canvas)) {
            canvas->UpdateCanvas(screen);
        } else {
            canvas->PlaceCanvas(screen);
        }
    }
    // Comes after the loop, so that graphics are rebuilt under canvases already placed for this
    // screen.
    TendGraphics();
}

void UiSystem::FindMaskedCanvases() {
    // Which canvases hold a mask changes only when a mask or an object above one moves, or
    // canvases come and go.
    bool changed = std::exchange(_masksChanged, false);
    // The |= does not short-circuit, so dead masks are erased even when a change is already known.
    // The loop below relies on that, as it calls Get() without a check.
    changed |= std::erase_if(_masks, [](const MaskPlace& place) { return !place.mask.IsAlive(); }) > 0;
    for (MaskPlace& place : _masks) {
        const SceneObject& object = place.mask.Get().Object();
        const CanvasAncestry ancestry = CanvasAncestry::Of(object);
        // An unchanged ancestry means the root found last time still holds, which saves looking
        // for it again.
        if (place.foundFor == ancestry) continue;
        place.foundFor = ancestry;
        const Ref<Canvas> root(Canvas::RootOf(object));
        // The mask moved but stayed under the same root, so the list of masked canvases is still
        // right.
        if (root == place.root) continue;
        place.root = root;
        changed = true;
    }
    if (!changed) return;
    // Built afresh, with each root entered once: masks under canvases A, A and B give the list A,
    // B.
    _maskedCanvases.clear();
    for (const MaskPlace& place : _masks) {
        if (!place.root.IsAlive()) continue;
        if (std::find(_maskedCanvases.begin(), _maskedCanvases.end(), place.root) == _maskedCanvases.end())
            _maskedCanvases.push_back(place.root);
    }
}

bool UiSystem::HoldsMask(const Canvas& canvas) const {
    // The cast only serves to build a Ref to compare with; the canvas is not changed.
    return std::find(_maskedCanvases.begin(), _maskedCanvases.end(),
                     Ref<Canvas>(const_cast<Canvas*>(&canvas))) != _maskedCanvases.end();
}

void UiSystem::TendGraphics() {
    // The lists are swapped so that graphics asking during the walk join _attention and do not
    // grow the list being walked. Both vectors keep their storage from frame to frame.
    std::swap(_tending, _attention);
    _attention.clear();
    for (const Ref<Graphic>& ref : _tending) {
        Graphic* graphic = ref.TryGet();
        if (!graphic) continue;
        // The flag means "listed in _attention". It is cleared before the work, and the test at
        // the end of the loop reads it again so that a graphic that asked meanwhile is not listed
        // twice.
        graphic->_attending = false;
        // An inactive graphic asks again when it is enabled.
        if (!graphic->IsActiveAndEnabled()) continue;
        const Canvas* root = graphic->RootCanvas();
        // Outside every canvas being drawn, it waits; under a mask its canvas's walk tends it.
        if (root && root->IsActiveAndEnabled() && !HoldsMask(*root)) {
            // What the canvas's walk does for a graphic that no mask clips.
            graphic->Rebuild();
            graphic->StepTint(Time::RealDeltaTime());
            if (graphic->IsCulled()) graphic->SetCulled(false);
        }
        // A graphic whose tint is still moving, or which no drawn canvas could tend, goes back on
        // the list for the next pass.
        if (graphic->NeedsTending() && !graphic->_attending) {
            graphic->_attending = true;
            _attention.push_back(ref);
        }
    }
    _tending.clear();
}

void UiSystem::AddMask(RectMask& mask) {
    // The root and ancestry start empty, so FindMaskedCanvases has yet to look for them.
    _masks.push_back({Ref<RectMask>(mask), {}, {}});
    _masksChanged = true;
}

void UiSystem::RemoveMask(RectMask& mask) {
    const Ref<RectMask> ref(mask);
    std::erase_if(_masks, [&](const MaskPlace& place) { return place.mask == ref; });
    // The erased place took its root with it, so only this flag tells FindMaskedCanvases to drop a
    // canvas that has lost its last mask.
    _masksChanged = true;
}

void UiSystem::Attend(Graphic& graphic) {
    // Duplicates are not looked for here; the graphic's _attending flag is what marks it as
    // listed.
    _attention.emplace_back(graphic);
}

namespace {

/// Whether canvas a is drawn over canvas b (neither before the other: the later enabled one is).
bool InFront(const Canvas& a, const Canvas& b) {
    const bool overlayA = a.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    const bool overlayB = b.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    if (overlayA != overlayB) return overlayA;
    // Sorting layers count only between world canvases; two overlay canvases go straight to their
    // sorting order.
    if (!overlayA && a.GetSortingLayer().Index() != b.GetSortingLayer().Index())
        return a.GetSortingLayer().Index() > b.GetSortingLayer().Index();
    if (a.SortingOrder() != b.SortingOrder()) return a.SortingOrder() > b.SortingOrder();
    // The lower canvas is in front: one at y 1 is drawn over one at y 3. Equal canvases give false
    // both ways, which keeps the insertion in Raycast stable.
    if (!overlayA) return a.Transform().Position().y < b.Transform().Position().y;
    return false;
}

} // namespace

void UiSystem::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    // A pointer rests over few canvases of the many that float numbers and bars bring: each is
    // asked for its hits, and only the ones hit are put in order.
    results.clear();
    _hitCanvases.clear();
    // Backwards, so that the later enabled canvas is found first and wins a tie.
    for (auto it = _canvases.Members().rbegin(); it != _canvases.Members().rend(); ++it) {
        const Canvas* canvas = it->TryGet();
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        const std::size_t begin = results.size();
        canvas->Raycast(screenPoint, results);
        // Hits are kept as a half-open range of results: a first canvas with three hits gets 0 to
        // 3, a second with two gets 3 to 5.
        if (results.size() > begin) _hitCanvases.push_back({canvas, begin, results.size()});
    }
    // With one canvas hit or none, the results are already in order.
    if (_hitCanvases.size() < 2) return;
    // Insertion keeps canvases of equal rank in the order found, the later enabled first.
    for (std::size_t i = 1; i < _hitCanvases.size(); ++i) {
        for (std::size_t j = i; j > 0 && InFront(*_hitCanvases[j].canvas, *_hitCanvases[j - 1].canvas); --j)
            std::swap(_hitCanvases[j], _hitCanvases[j - 1]);
    }
    _unordered.swap(results);
    results.clear();
    // If the second canvas of that example is in front, hits 3 to 5 are copied first, then 0 to 3.
    // The order within a canvas stays as its own Raycast gave it.
    for (const CanvasHits& hits : _hitCanvases)
        results.insert(results.end(), _unordered.begin() + static_cast<std::ptrdiff_t>(hits.begin),
                       _unordered.begin() + static_cast<std::ptrdiff_t>(hits.end));
    _unordered.clear();
}

void UiSystem::QueueLayout(RectTransform& root) {
    const Ref<RectTransform> ref(root);
    // A root asked for several times before the next run is laid out once.
    if (std::find(_layoutQueue.begin(), _layoutQueue.end(), ref) == _layoutQueue.end())
        _layoutQueue.push_back(ref);
}

bool UiSystem::RunLayouts() {
    if (_layoutQueue.empty()) return false;
    // Roots queued while a layout runs land in the other list and wait for the next run, so this
    // loop always ends.
    std::swap(_layoutRunning, _layoutQueue);
    _layoutQueue.clear();
    for (const Ref<RectTransform>& ref : _layoutRunning) {
        // A root that is gone or inactive is dropped, not queued again.
        if (RectTransform* rect = ref.TryGet(); rect && rect->Object().ActiveInHierarchy())
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    _layoutRunning.clear();
    return true;
}

const Texture* UiSystem::AtlasTexture() {
    const AtlasChanges changes = _atlas.TakeChanges();
    const Vector2Int size = _atlas.Size();
    // The pixels are expanded and uploaded only when the atlas changed or the texture is absent or
    // of another size.
    if (!_atlasTexture || changes.Any() || _atlasTexture->Size() != size) {
        const std::span<const std::uint8_t> field = _atlas.Pixels();
        _atlasRgba.resize(field.size() * 4);
        for (std::size_t i = 0; i < field.size(); ++i) {
            // The one-byte field value goes into all four channels: the byte at index 2 fills
            // bytes 8 to 11.
            const std::uint8_t d = field[i];
            _atlasRgba[i * 4 + 0] = d;
            _atlasRgba[i * 4 + 1] = d;
            _atlasRgba[i * 4 + 2] = d;
            _atlasRgba[i * 4 + 3] = d;
        }
        // A texture of the right size is refilled in place; another size needs a new one, so
        // callers should ask again and not keep the pointer.
        if (!_atlasTexture || _atlasTexture->Size() != size) {
            _atlasTexture = Texture::FromPixels(size, _atlasRgba, FilterMode::Bilinear);
        } else {
            _atlasTexture->SetPixels(_atlasRgba);
        }
    }
    return _atlasTexture.get();
}

void UiSystem::AddText(Text& text) {
    // Tried with each added text until a Localization system is found, then never again, so the
    // handler is added once.
    if (!_followsLocale) {
        if (World* world = World::TryCurrent()) {
            if (Localization* localization = world->FindSystem<Localization>()) {
                localization->OnLocaleChanged.Add(&RebuildTextsForLocale);
                _followsLocale = true;
            }
        }
    }
    _texts.Add(text);
}

void UiSystem::RemoveText(Text& text) {
    _texts.Remove(text);
}

void UiSystem::RebuildAllTexts() {
    // By index: a text enabled meanwhile joins the end of the list.
    const std::vector<Ref<Text>>& texts = _texts.Members();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (Text* text = texts[i].TryGet()) text->Refresh();
    }
}

const std::shared_ptr<Material>& UiSystem::TextMaterial() {
    if (!_textMaterial) _textMaterial = Material::Create(Shader::Find("ui_text"));
    return _textMaterial;
}

const std::shared_ptr<Material>& UiSystem::OutlinedTextMaterial(Color color, float edge) {
    for (const OutlinedLook& look : _outlinedTextMaterials) {
        // Colour and edge are compared exactly, so the slightest difference makes a new look with
        // its own material.
        if (look.color == color && look.edge == edge) return look.material;
    }
    // A clone, so that setting the outline leaves the plain text material as it is.
    std::shared_ptr<Material> material = TextMaterial()->Clone();
    material->SetColor("_OutlineColor", color);
    material->SetFloat("_OutlineEdge", edge);
    return _outlinedTextMaterials.emplace_back(OutlinedLook{color, edge, std::move(material)}).material;
}

std::shared_ptr<const Font> UiSystem::DefaultFont() {
    if (_defaultFont || _defaultFontLooked) return _defaultFont;
    World* world = World::TryCurrent();
    const ContentLibrary* library = world ? world->FindSystem<ContentLibrary>() : nullptr;
    // Returns before the lookup is marked as done, so a later call can try again once there is a
    // library.
    if (!library) return nullptr;
    // Looked up once: a missing or unreadable font is not looked for every frame.
    _defaultFontLooked = true;
    if (auto* asset = library->FindAsset<FontAsset>(Text::DEFAULT_FONT)) _defaultFont = asset->Get();
    return _defaultFont;
}

void UiSystem::CheckFallbackFonts() {
    if (_atlas.Size() != _atlasSizeSeen) {
        // Glyphs keep their pixels when the atlas grows, but their uv change: rebuild the meshes.
        _atlasSizeSeen = _atlas.Size();
        for (const Ref<Text>& ref : _texts.Members()) {
            if (Text* text = ref.TryGet()) text->SetVerticesDirty();
        }
    }
    const auto fonts = FallbackFonts::All();
    // Order counts as well as membership: fonts 7, 3 against remembered 3, 7 differ at the first
    // place. Unequal counts stop the loop before it starts, which keeps the index in range.
    bool same = fonts.size() == _fallbackIds.size();
    for (std::size_t i = 0; same && i < fonts.size(); ++i)
        same = fonts[i]->Id() == _fallbackIds[i];
    if (same) return;
    // The new ids are stored before the texts are rebuilt, so the next check finds them equal and
    // does not rebuild again.
    _fallbackIds.clear();
    for (const auto& font : fonts)
        _fallbackIds.push_back(font->Id());
    RebuildAllTexts();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    _canvases.Add(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    _canvases.Remove(canvas);
}

} // namespace engine
