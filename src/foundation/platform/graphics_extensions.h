// The screen resolutions that the video settings offer, and which of them is
// the current one.
#pragma once

#include <cstddef>
#include <ranges>
#include <span>

#include <engine/platform/screen.h>
#include <engine/platform/screen_mode.h>

namespace foundation::GraphicsExtensions {

/// For exclusive full screen every resolution the screen offers, in the engine's order
/// (largest first); for the other modes only those whose refresh rate equals `refreshRate`
/// as a ratio, which may be none. A view over the one list the screen gives, filtered as it is
/// walked.
inline auto GetResolutions(engine::FullScreenMode mode, engine::RefreshRate refreshRate) {
    const bool every = mode == engine::FullScreenMode::ExclusiveFullScreen;
    return engine::Screen::Resolutions() |
           std::views::filter([every, refreshRate](const engine::Resolution& resolution) {
               return every || resolution.refreshRate == refreshRate;
           });
}

/// The index of the current resolution in the list; else of the entry of the current width
/// and height whose refresh rate is closest to the current one (the first of equals); else
/// the last index. Raises ArgumentError for an empty list.
std::size_t FindResolutionIndexOrDefault(std::span<const engine::Resolution> resolutions);

/// Equal widths and heights; refresh rates do not count.
bool SameDimentions(const engine::Resolution& a, const engine::Resolution& b) noexcept;
/// The width and height of the current resolution.
bool SameDimentions(const engine::Resolution& resolution);

/// Equality and hash by width and height, for sets and maps of resolutions:
/// std::unordered_set<Resolution, SameDimentionsComparer, SameDimentionsComparer>.
struct SameDimentionsComparer {
    bool operator()(const engine::Resolution& a, const engine::Resolution& b) const noexcept {
        return SameDimentions(a, b);
    }
    std::size_t operator()(const engine::Resolution& resolution) const noexcept;
};

} // namespace foundation::GraphicsExtensions
