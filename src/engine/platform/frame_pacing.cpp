/*
 * Keeps the wanted frame rate and vertical blank count in one shared state; nothing here sleeps or
 * presents.
 */
#include <algorithm>

#include <engine/core/static_state.h>
#include <engine/platform/frame_pacing.h>

namespace engine::FramePacing {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr int MAXIMUM_VSYNC_COUNT = 4;

struct State {
    int targetFrameRate = DEFAULT_FRAME_RATE;
    int vSyncCount = 0;
};

Static<State>& TheState() {
    static Static<State> state;
    return state;
}

} // namespace

int TargetFrameRate() noexcept {
    return TheState().Get().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, since 0 and below have a meaning of their own.
    TheState().Get().targetFrameRate = framesPerSecond;
}

int VSyncCount() noexcept {
    return TheState().Get().vSyncCount;
}

void SetVSyncCount(int count) {
    // Callers read back the clamped count: 7 becomes 4.
    TheState().Get().vSyncCount = std::clamp(count, 0, MAXIMUM_VSYNC_COUNT);
}

} // namespace engine::FramePacing
