// The global list of fallback fonts: after a text's own font and fallbacks,
// every text looks here for a glyph it lacks. The game adds the font that the
// selected locale needs (Chinese, Japanese, Korean) and removes it when the
// locale changes; texts laid out before a change are rebuilt by their owners.
// The list is static state: it empties when the world ends.
#pragma once

#include <memory>
#include <span>

#include <engine/text/font.h>

namespace engine::FallbackFonts {

/// Appends a font; a font already in the list keeps its place. Raises
/// ArgumentNullError for a null font.
void Add(std::shared_ptr<const Font> font);
/// Removes a font; false when it was not in the list.
bool Remove(const Font& font);
/// The fonts in the order they were added.
std::span<const std::shared_ptr<const Font>> All();

} // namespace engine::FallbackFonts
