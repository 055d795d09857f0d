// The system fonts that the text tests lay out with, loaded once per test program.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <engine/text/font.h>
#include <engine/text/font_files.h>
#include <engine/text/text_layout.h>

namespace text_testing {

inline std::shared_ptr<const engine::Font> LoadSystemFont(const char* file) {
    const std::filesystem::path path = engine::FontFiles::Find(file);
    if (path.empty()) throw engine::FontError(std::string("The test font ") + file + " is not installed.");
    return engine::Font::Load(path);
}

inline const std::shared_ptr<const engine::Font>& Quicksand() {
    static const auto font = LoadSystemFont("truetype/quicksand/Quicksand-Bold.ttf");
    return font;
}

inline const std::shared_ptr<const engine::Font>& MicroHei() {
    static const auto font = LoadSystemFont("truetype/wqy/wqy-microhei.ttc");
    return font;
}

/// The clusters of a layout's quads, line by line.
inline std::vector<std::vector<std::uint32_t>> ClustersByLine(const engine::TextLayout& layout) {
    std::vector<std::vector<std::uint32_t>> lines;
    for (const engine::GlyphQuad& quad : layout.quads) {
        if (lines.size() <= quad.line) lines.resize(quad.line + 1);
        lines[quad.line].push_back(quad.cluster);
    }
    return lines;
}

} // namespace text_testing
