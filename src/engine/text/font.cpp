/*
 * Loads a font file into memory, opens it with both FreeType and HarfBuzz over the same bytes, and
 * renders glyphs to tightly packed distance fields. Loading sets the pixel size and fills in the
 * metrics, which later calls rely on. Drawing goes through one main face or a spare per lane, the
 * spares being opened on first use from the bytes kept since loading. Errors in loading are
 * thrown, while those in drawing come back as text, which the main-thread path logs.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <engine/core/log.h>
#include <engine/text/font_native.h>

namespace engine {
namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const noexcept { FT_Done_FreeType(library); }
};

// One FreeType library serves every font; each font keeps it alive.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    // A weak reference lets FreeType shut down with the last font; a later load starts it anew.
    static std::weak_ptr<FT_LibraryRec_> cached;
    if (std::shared_ptr<FT_LibraryRec_> library = cached.lock()) return library;
    FT_Library raw = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&raw)) {
        throw FontError("FreeType cannot start (error " + std::to_string(error) + ").");
    }
    // Owned before the spread is set, so a throw below still shuts the library down; it is cached
    // only once configured.
    std::shared_ptr<FT_LibraryRec_> library(raw, LibraryDeleter());
    FT_Int spread = Font::SDF_SPREAD;
    if (const FT_Error error = FT_Property_Set(raw, "sdf", "spread", &spread)) {
        throw FontError("This FreeType has no distance-field renderer (error " + std::to_string(error) +
                        ").");
    }
    cached = library;
    return library;
}

std::string Describe(FT_Error error) {
    const char* text = FT_Error_String(error);
    return text ? std::string(text) : "FreeType error " + std::to_string(error);
}

// Faces of one library are opened and closed one at a time (drawing with them needs no lock).
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

// The distance field of a glyph of a sized face; `problem` says why none could be drawn.
GlyphBitmap DrawField(FT_Face face, std::uint32_t glyph, std::string& problem) {
    GlyphBitmap result;
    if (const FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        problem = Describe(error);
        return result;
    }
    FT_GlyphSlot slot = face->glyph;
    // Without contours, as for a space, the result stays empty and so does `problem`, which lets
    // callers tell this from a failure.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_contours <= 0) return result;
    if (const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        problem = Describe(error);
        return result;
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    result.width = static_cast<int>(bitmap.width);
    result.height = static_cast<int>(bitmap.rows);
    result.left = slot->bitmap_left;
    result.top = slot->bitmap_top;
    result.pixels.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (int row = 0; row < result.height; ++row) {
        // The pitch is negative for bitmaps stored bottom row first.
        const std::ptrdiff_t pitch = bitmap.pitch;
        // With height 3 and pitch -4, row 0 reads at offset (0 - 3 + 1) * -4 = 8 and row 2 at
        // offset 0, so rows come out top first.
        const unsigned char* source =
            pitch >= 0 ? bitmap.buffer + row * pitch : bitmap.buffer + (row - result.height + 1) * pitch;
        // Copies only the width, leaving out any padding that the pitch adds to a row.
        std::copy(source, source + result.width,
                  result.pixels.begin() + static_cast<std::ptrdiff_t>(row) * result.width);
    }
    return result;
}

std::uint32_t NextId() {
    // Process-wide, never reset: an atlas keyed by font never confuses two fonts.
    static std::uint32_t last = 0;
    return ++last;
}

} // namespace

Font::Native::~Native() {
    // The shaper and the faces read the bytes in `data` without owning them, so they go here in
    // the body, before the members holding the bytes and the library are destroyed.
    if (shaper) hb_font_destroy(shaper);
    const std::lock_guard lock(FaceLock());
    for (FT_Face spare : spareFaces) {
        if (spare) FT_Done_Face(spare);
    }
    if (face) FT_Done_Face(face);
}

Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& file, int face) {
    const std::string name = file.string();
    if (face < 0) throw FontError("The font " + name + " has no face " + std::to_string(face) + ".");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw FontError("The font file " + name + " cannot be opened.");

    std::shared_ptr<Font> font(new Font());
    // From here on a throw destroys the font, and with it whatever handles `Native` has gained so
    // far.
    font->_native = std::make_unique<Native>();
    Native& native = *font->_native;
    native.library = SharedLibrary();
    native.data.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad() || native.data.empty()) throw FontError("The font file " + name + " cannot be read.");

    if (const FT_Error error =
            FT_New_Memory_Face(native.library.get(), native.data.data(),
                               static_cast<FT_Long>(native.data.size()), face, &native.face)) {
        // Cleared so that the destructor does not close a face that was not opened.
        native.face = nullptr;
        throw FontError("The font file " + name + " is not a font FreeType can read: " + Describe(error) +
                        ".");
    }
    native.faceIndex = face;
    FT_Face ft = native.face;
    if (!FT_IS_SCALABLE(ft)) throw FontError("The font " + name + " has no outlines to draw from.");
    // A width of 0 means the same as the height, giving 48 pixels to the em both ways.
    if (const FT_Error error = FT_Set_Pixel_Sizes(ft, 0, SDF_SIZE)) {
        throw FontError("The font " + name + " cannot be sized: " + Describe(error) + ".");
    }

    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(native.data.data()),
                       static_cast<unsigned>(native.data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(face));
    // The face holds its own reference to the blob, and the shaper one to the face, so dropping
    // ours frees nothing yet.
    hb_blob_destroy(blob);
    native.shaper = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    native.unitsPerEm = static_cast<float>(ft->units_per_EM);
    // Positions come in font units; layout scales them to the size it wants.
    hb_font_set_scale(native.shaper, ft->units_per_EM, ft->units_per_EM);

    font->_id = NextId();
    font->_file = file;
    font->_family = ft->family_name ? ft->family_name : "";
    font->_style = ft->style_name ? ft->style_name : "";
    // An ascender of 800 units in a 1000-unit em becomes 0.8.
    font->_ascender = static_cast<float>(ft->ascender) / native.unitsPerEm;
    font->_descender = static_cast<float>(ft->descender) / native.unitsPerEm;
    font->_lineHeight = static_cast<float>(ft->height) / native.unitsPerEm;
    return font;
}

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(_native->face, static_cast<FT_ULong>(codePoint));
}

GlyphBitmap Font::RenderDistanceField(std::uint32_t glyph) const {
    std::string problem;
    GlyphBitmap result = DrawDistanceField(glyph, 0, problem);
    if (!problem.empty()) {
        Log::Warning("Glyph " + std::to_string(glyph) + " of " + _file.string() +
                         " cannot be drawn: " + problem + ".",
                     "text");
    }
    return result;
}

GlyphBitmap Font::DrawDistanceField(std::uint32_t glyph, int lane, std::string& problem) const {
    if (lane < 0 || lane >= DRAWING_LANES) throw ArgumentOutOfRangeError("lane");
    if (lane == 0) return DrawField(_native->face, glyph, problem);
    // Lane 1 uses spare 0, lane 3 spare 2; a lane touches only its own slot, so the test below
    // needs no lock.
    FT_Face& face = _native->spareFaces[static_cast<std::size_t>(lane - 1)];
    if (!face) {
        const std::lock_guard lock(FaceLock());
        FT_Face opened = nullptr;
        if (const FT_Error error =
                FT_New_Memory_Face(_native->library.get(), _native->data.data(),
                                   static_cast<FT_Long>(_native->data.size()), _native->faceIndex, &opened)) {
            problem = Describe(error);
            return {};
        }
        if (const FT_Error error = FT_Set_Pixel_Sizes(opened, 0, SDF_SIZE)) {
            // The slot is filled only after sizing succeeds, so a failure leaves it null and the
            // next call on this lane tries again.
            FT_Done_Face(opened);
            problem = Describe(error);
            return {};
        }
        face = opened;
    }
    return DrawField(face, glyph, problem);
}

} // namespace engine
