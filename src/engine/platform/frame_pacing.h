// How often the application runs frames: a frame rate that it sleeps to, or
// vertical sync. With vertical sync on, presenting waits for the display and
// the frame rate is not used. Both return to their defaults when a world ends.
#pragma once

namespace engine::FramePacing {

/// Frames a second that the loop sleeps to; 0 or less runs as fast as it can. 60 by default.
int TargetFrameRate() noexcept;
void SetTargetFrameRate(int framesPerSecond);

/// Vertical blanks to wait for at each present: 0 (the default) presents at once.
int VSyncCount() noexcept;
/// Counts below 0 count as 0; above 4 as 4.
void SetVSyncCount(int count);

} // namespace engine::FramePacing
