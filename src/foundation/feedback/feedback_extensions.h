// Playing a feedback player and waiting until it has finished:
//
//   co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*_pickupFeedback);
//
// The wait tests the player at once and then once a frame, at the given point
// of the frame, and ends in the first test that finds it no longer playing: at
// once when it finished inside the call. It takes no token, so only the player
// ends it: stopping (as deactivating its object does) ends it normally, and
// destroying the player ends it as cancelled (the task belongs to the player).
// Abandoning the task leaves the player playing. An error raised while starting
// the player reaches whoever awaits the task.
#pragma once

#include <engine/core/math_types.h>
#include <engine/feedback/feedback_player.h>
#include <engine/tasks/resume_point.h>
#include <engine/tasks/task.h>

namespace foundation::FeedbackExtensions {

/// Plays the player, then waits while it plays.
engine::Task<> PlayFeedbacksAsync(engine::FeedbackPlayer& player,
                                  engine::ResumePoint point = engine::ResumePoint::Update);
/// Plays the player at a position with an intensity (flipping its direction first when asked),
/// then waits while it plays.
engine::Task<> PlayFeedbacksAsync(engine::FeedbackPlayer& player, engine::Vector3 position, float intensity,
                                  bool changeDirection,
                                  engine::ResumePoint point = engine::ResumePoint::Update);
/// Resumes a player paused at a hold, then waits while it plays.
engine::Task<> ResumeFeedbacksAsync(engine::FeedbackPlayer& player,
                                    engine::ResumePoint point = engine::ResumePoint::Update);
/// Stops the player, then plays it from the start.
void StopAndPlayFeedbacks(engine::FeedbackPlayer& player);

} // namespace foundation::FeedbackExtensions
