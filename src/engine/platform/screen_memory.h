// The screen mode and resolution chosen last, kept between launches in a small
// file of the engine's own, screen.yaml in the user's data folder:
//
//   mode: Windowed
//   width: 1280
//   height: 720
//   refreshRate: [60, 1]
#pragma once

#include <filesystem>
#include <optional>

#include <engine/platform/screen_mode.h>

namespace engine {

struct RememberedScreen {
    FullScreenMode mode = FullScreenMode::Windowed;
    int width = 0;
    int height = 0;
    RefreshRate refreshRate;

    friend bool operator==(const RememberedScreen&, const RememberedScreen&) = default;
};

namespace ScreenMemory {

/// The file; empty when there is no data folder.
std::filesystem::path File();
/// What was remembered; none without a file. A file that cannot be read is logged as a
/// warning and counts as none.
std::optional<RememberedScreen> Read();
/// Writes through a temporary file, so a failed write leaves the last choice; a failure is
/// logged as a warning.
void Write(const RememberedScreen& screen);

} // namespace ScreenMemory
} // namespace engine
