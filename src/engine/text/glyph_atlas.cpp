#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <engine/core/errors.h>
#include <engine/core/log.h>
#include <engine/text/glyph_atlas.h>

namespace engine {
namespace {

// Empty pixels between fields, so that filtering never reads a neighbour.
constexpr int PADDING = 1;
// A glyph shares a shelf this much taller than itself before it opens a new one.
constexpr float SHELF_SLACK = 1.4f;

AtlasRect Union(const AtlasRect& a, const AtlasRect& b) {
    if (a.IsEmpty()) return b;
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : _width(size)
    , _height(size)
    , _maxSize(maxSize) {
    if (size <= 0 || size > maxSize) throw ArgumentOutOfRangeError("size");
    _pixels.assign(Index(0, _height), 0);
}

const AtlasGlyph* GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
    const auto [found, added] = _entries.try_emplace(KeyOf(font, glyph));
    if (!added) return found->second.drawn ? &found->second.glyph : nullptr;
    return Store(found->second, font.RenderDistanceField(glyph));
}

void GlyphAtlas::Prepare(std::span<const GlyphKey> glyphs) {
    // Entries are made now, in order, so a glyph the text repeats is drawn once; every one is
    // stored before this returns.
    _ahead.clear();
    for (const GlyphKey& key : glyphs) {
        const auto [found, added] = _entries.try_emplace(KeyOf(*key.font, key.glyph));
        if (added) _ahead.push_back({key, &found->second, {}, {}});
    }
    if (_ahead.empty()) return;

    // Each thread draws on a lane of its own, taking the next glyph not yet taken.
    std::atomic<std::size_t> next = 0;
    const auto draw = [this, &next](int lane) {
        for (std::size_t index = next++; index < _ahead.size(); index = next++) {
            Drawn& drawn = _ahead[index];
            drawn.bitmap = drawn.key.font->DrawDistanceField(drawn.key.glyph, lane, drawn.problem);
        }
    };
    const int lanes = std::min({Font::DRAWING_LANES, static_cast<int>(_ahead.size()),
                                static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))});
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(static_cast<std::size_t>(lanes - 1));
        try {
            for (int lane = 1; lane < lanes; ++lane)
                helpers.emplace_back(draw, lane);
        } catch (const std::system_error&) {
            // No more threads to be had: those started and this one draw the rest.
        }
        draw(0);
    }

    for (Drawn& drawn : _ahead) {
        // One that failed is drawn again here, where the log may say why.
        if (!drawn.problem.empty()) drawn.bitmap = drawn.key.font->RenderDistanceField(drawn.key.glyph);
        Store(*drawn.entry, drawn.bitmap);
    }
    _ahead.clear();
}

const AtlasGlyph* GlyphAtlas::Store(Entry& entry, const GlyphBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    AtlasRect rect;
    if (!Place(bitmap.width, bitmap.height, rect)) {
        if (!_warnedFull) {
            Log::Warning("The glyph atlas is full at " + std::to_string(_width) + "x" +
                             std::to_string(_height) + " pixels; glyphs that did not fit are not drawn.",
                         "text");
            _warnedFull = true;
        }
        return nullptr;
    }
    Blit(bitmap, rect);
    entry.glyph = {rect, bitmap.left, bitmap.top};
    entry.drawn = true;
    ++_drawn;
    return &entry.glyph;
}

AtlasChanges GlyphAtlas::TakeChanges() noexcept {
    return std::exchange(_changes, AtlasChanges());
}

bool GlyphAtlas::Place(int width, int height, AtlasRect& rect) {
    const int needWidth = width + PADDING;
    const int needHeight = height + PADDING;
    for (;;) {
        // The lowest shelf that takes the glyph without wasting much of its height.
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves) {
            if (shelf.height < needHeight || _width - shelf.used < needWidth) continue;
            if (static_cast<float>(shelf.height) > static_cast<float>(needHeight) * SHELF_SLACK) continue;
            if (!best || shelf.height < best->height) best = &shelf;
        }
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (!best && _height - top >= needHeight && _width >= needWidth) {
            _shelves.push_back({top, needHeight, 0});
            best = &_shelves.back();
        }
        if (!best) {
            // A roomy shelf is better than none before the atlas grows.
            for (Shelf& shelf : _shelves) {
                if (shelf.height >= needHeight && _width - shelf.used >= needWidth &&
                    (!best || shelf.height < best->height)) {
                    best = &shelf;
                }
            }
        }
        if (best) {
            rect = {best->used, best->y, width, height};
            best->used += needWidth;
            return true;
        }
        if (!Grow()) return false;
    }
}

bool GlyphAtlas::Grow() {
    if (_width >= _maxSize && _height >= _maxSize) return false;
    // The smaller side doubles, so the image stays near square; a side at its largest stays.
    const bool wider = (_width <= _height && _width < _maxSize) || _height >= _maxSize;
    if (wider) {
        Resize(std::min(_width * 2, _maxSize), _height);
    } else {
        Resize(_width, std::min(_height * 2, _maxSize));
    }
    return true;
}

void GlyphAtlas::Resize(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < _height; ++y) {
        std::copy_n(_pixels.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), _width,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    _changes.resized = true;
    _changes.dirty = {0, 0, _width, _height};
}

void GlyphAtlas::Blit(const GlyphBitmap& bitmap, const AtlasRect& rect) {
    for (int row = 0; row < bitmap.height; ++row) {
        // The bitmap's first row is its top; the atlas's first row is its bottom.
        const int y = rect.y + bitmap.height - 1 - row;
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                    _pixels.begin() + static_cast<std::ptrdiff_t>(Index(rect.x, y)));
    }
    if (!_changes.resized) _changes.dirty = Union(_changes.dirty, rect);
}

} // namespace engine
