// What a Font holds of FreeType and HarfBuzz. Only the text module's own .cpp
// files include this: nothing above the engine sees those libraries.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <engine/text/font.h>

namespace engine {

struct Font::Native {
    Native() = default;
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Destroyed last: the library outlives the face, the file's bytes outlive both users.
    std::shared_ptr<FT_LibraryRec_> library;
    std::vector<unsigned char> data;
    FT_Face face = nullptr;
    FT_Long faceIndex = 0;
    /// Faces of the same bytes for the other drawing lanes, opened when a lane first draws.
    std::array<FT_Face, Font::DRAWING_LANES - 1> spareFaces{};
    hb_font_t* shaper = nullptr; ///< Scaled to the font's units per em.
    float unitsPerEm = 1.f;
};

} // namespace engine
