/*
 * Answers from the open display when there is one and from the platform description otherwise. The
 * safe area's insets and a fixed orientation come from the description even with a display open.
 * Nothing is cached, so each call reflects the window and description of that moment.
 */
#include <algorithm>

#include <engine/platform/display.h>
#include <engine/platform/screen.h>

namespace engine::Screen {

Vector2Int Size() {
    if (const Display* display = Display::TryCurrent()) return display->DrawableSize();
    return Platform::Description().screenSize;
}

Rect SafeArea() {
    const Vector2Int size = Size();
    const ScreenInsets& insets = Platform::Description().safeAreaInsets;
    const int left = std::clamp(insets.left, 0, size.x);
    const int bottom = std::clamp(insets.bottom, 0, size.y);
    // The right and top insets get only what the left and bottom ones leave, so the area never has
    // a negative size: on a 1280 wide screen, insets of 1000 and 500 become 1000 and 280, with
    // width 0.
    const int right = std::clamp(insets.right, 0, size.x - left);
    const int top = std::clamp(insets.top, 0, size.y - bottom);
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(size.x - left - right),
            static_cast<float>(size.y - bottom - top)};
}

ScreenOrientation Orientation() {
    if (const auto& orientation = Platform::Description().orientation) return *orientation;
    const Vector2Int size = Size();
    return size.x >= size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

FullScreenMode Mode() {
    const Display* display = Display::TryCurrent();
    return display ? display->Mode() : FullScreenMode::Windowed;
}

Resolution CurrentResolution() {
    if (const Display* display = Display::TryCurrent()) return display->CurrentResolution();
    const PlatformDescription& description = Platform::Description();
    return {description.screenSize.x, description.screenSize.y, description.refreshRate};
}

std::vector<Resolution> Resolutions() {
    if (const Display* display = Display::TryCurrent()) return display->Resolutions();
    // Works on a copy, so adding the current resolution does not change the description.
    std::vector<Resolution> resolutions = Platform::Description().resolutions;
    const Resolution current = CurrentResolution();
    if (std::ranges::find(resolutions, current) == resolutions.end()) resolutions.push_back(current);
    return resolutions;
}

void SetMode(FullScreenMode mode) {
    if (Display* display = Display::TryCurrent()) display->SetMode(mode);
}

void SetResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate) {
    if (Display* display = Display::TryCurrent()) display->SetResolution(width, height, mode, refreshRate);
}

} // namespace engine::Screen
