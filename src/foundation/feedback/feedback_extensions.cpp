/*
 * Starts, resumes or restarts a player; the three tasks then test IsPlaying and suspend one frame
 * at a time, holding the player by reference, while the restart returns without waiting.
 */
#include <engine/tasks/waits.h>
#include <foundation/feedback/feedback_extensions.h>

namespace foundation::FeedbackExtensions {

engine::Task<> PlayFeedbacksAsync(engine::FeedbackPlayer& player, engine::ResumePoint point) {
    player.Play();
    // The test comes before the first suspension, so a player that is already done costs no frame.
    while (player.IsPlaying())
        co_await engine::NextFrame(point);
}

engine::Task<> PlayFeedbacksAsync(engine::FeedbackPlayer& player, engine::Vector3 position, float intensity,
                                  bool changeDirection, engine::ResumePoint point) {
    player.Play(position, intensity, changeDirection);
    while (player.IsPlaying())
        co_await engine::NextFrame(point);
}

engine::Task<> ResumeFeedbacksAsync(engine::FeedbackPlayer& player, engine::ResumePoint point) {
    player.Resume();
    while (player.IsPlaying())
        co_await engine::NextFrame(point);
}

void StopAndPlayFeedbacks(engine::FeedbackPlayer& player) {
    player.Stop();
    player.Play();
}

} // namespace foundation::FeedbackExtensions
