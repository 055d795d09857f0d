// The text of a screen resolution, as the video settings list it. The rest of
// StringExtensions lives with the foundation's text helpers.
#pragma once

#include <string>

#include <engine/platform/screen_mode.h>

namespace foundation::StringExtensions {

/// "1920 x 1080 @ 60Hz": the refresh rate taken to the nearest whole number, halves to even.
std::string ToStringRounded(const engine::Resolution& resolution);

} // namespace foundation::StringExtensions
