// The screen as the game sees it: its size in pixels, the safe area, the
// orientation, and the screen modes and resolutions. It reads the open display
// and the platform's description; without a display (tests) the description's
// screen size stands in and mode changes do nothing.
#pragma once

#include <vector>

#include <engine/core/math_types.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen_mode.h>

namespace engine::Screen {

/// The screen's size in pixels: the display's drawable surface.
Vector2Int Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}

/// The part of the screen clear of notches, rounded corners and system bars, in pixels,
/// origin bottom left; the whole screen on a desktop.
Rect SafeArea();
ScreenOrientation Orientation();

/// Windowed without a display.
FullScreenMode Mode();
/// The game's resolution (see Display::CurrentResolution); the description's without a display.
Resolution CurrentResolution();
/// The resolutions offered, always with the current one among them: the display's largest
/// first, or without a display the description's in its order, the current one last if missing.
std::vector<Resolution> Resolutions();
void SetMode(FullScreenMode mode);
void SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate = {});

} // namespace engine::Screen
