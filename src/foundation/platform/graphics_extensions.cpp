/*
 * Finds the list entry that best matches the screen's current resolution, and compares and hashes
 * resolutions by width and height. An exact match anywhere in the list wins; only without one does
 * a second pass weigh refresh rates. The hash leaves out the refresh rate as the equality does, so
 * equal keys hash alike.
 */
#include <cmath>
#include <cstdint>

#include <engine/core/errors.h>
#include <engine/platform/screen.h>
#include <foundation/platform/graphics_extensions.h>

namespace foundation::GraphicsExtensions {

std::size_t FindResolutionIndexOrDefault(std::span<const engine::Resolution> resolutions) {
    if (resolutions.empty()) throw engine::ArgumentError("There is no resolution to choose from.");
    const engine::Resolution current = engine::Screen::CurrentResolution();
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        if (resolutions[i] == current) return i;
    }
    // The list's size is no valid index, so it marks that no entry of the current width and height
    // has turned up yet.
    std::size_t closest = resolutions.size();
    double closestGap = 0.0;
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        if (!SameDimentions(resolutions[i], current)) continue;
        const double gap = std::fabs(resolutions[i].refreshRate.Value() - current.refreshRate.Value());
        // Strictly less keeps the first of equal gaps: for a current rate of 60, entries at 50, 59
        // and 61 pick 59.
        if (closest == resolutions.size() || gap < closestGap) {
            closest = i;
            closestGap = gap;
        }
    }
    return closest == resolutions.size() ? resolutions.size() - 1 : closest;
}

bool SameDimentions(const engine::Resolution& a, const engine::Resolution& b) noexcept {
    return a.width == b.width && a.height == b.height;
}

bool SameDimentions(const engine::Resolution& resolution) {
    return SameDimentions(resolution, engine::Screen::CurrentResolution());
}

std::size_t SameDimentionsComparer::operator()(const engine::Resolution& resolution) const noexcept {
    // Unsigned arithmetic, so any width and height combine without overflow.
    const auto width = static_cast<std::uint32_t>(resolution.width);
    const auto height = static_cast<std::uint32_t>(resolution.height);
    return static_cast<std::size_t>((std::uint64_t{width} * 397u) ^ height);
}

} // namespace foundation::GraphicsExtensions
