// RunTime: the run's own clock beside game time. It runs at game time's pace
// times its own scale, so that the run manager can freeze the hunger timer, the
// run's elapsed time and timed run effects while the screen changes rooms and
// after a run ended, while animations, fades and the kitchen go on. Pausing the
// game (engine time scale 0) stops it too, since it is built on scaled time.
//
// Only RunTimeDriver steps it; the run manager writes its scale and restarts it.
// Its state is reset with the world, like every other static.
#pragma once

namespace game::flow::RunTime {

/// Run-clock seconds since the last restart.
float Time();
/// 1 while the clock runs, 0 while it is frozen.
float TimeScale();
void SetTimeScale(float scale);
/// Run-clock length of the current frame: game time's frame times the scale.
float DeltaTime();
/// Run-clock length of the current physics step.
float FixedDeltaTime();

/// Time 0, scale 1, both deltas 0.
void Restart();
/// Adds seconds to Time; the deltas stay as they are.
void SkipForward(float seconds);

namespace detail {
// The driver's side of the clock: once a frame and once a physics step.
void StepFrame();
void StepPhysics();
} // namespace detail

} // namespace game::flow::RunTime
