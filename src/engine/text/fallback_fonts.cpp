/*
 * Holds an ordered list of shared fonts in static state, which other code extends, shrinks and
 * reads.
 */
#include <algorithm>
#include <vector>

#include <engine/core/static_state.h>
#include <engine/text/fallback_fonts.h>

namespace engine::FallbackFonts {
namespace {

using List = std::vector<std::shared_ptr<const Font>>;

List& Fonts() {
    static Static<List> fonts;
    return fonts.Get();
}

auto Find(const Font& font) {
    // Fonts match by address, so loading one file twice gives two distinct entries.
    return std::ranges::find_if(Fonts(), [&](const auto& entry) { return entry.get() == &font; });
}

} // namespace

void Add(std::shared_ptr<const Font> font) {
    if (!font) throw ArgumentNullError("font");
    if (Find(*font) == Fonts().end()) Fonts().push_back(std::move(font));
}

bool Remove(const Font& font) {
    const auto found = Find(font);
    if (found == Fonts().end()) return false;
    Fonts().erase(found);
    return true;
}

std::span<const std::shared_ptr<const Font>> All() {
    // Take a fresh span after an Add or Remove, as this one views the vector's own storage.
    return Fonts();
}

} // namespace engine::FallbackFonts
