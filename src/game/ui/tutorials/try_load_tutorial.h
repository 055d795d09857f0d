// TryLoadTutorial: starts a tutorial from the scene. Placed where a lesson
// belongs, it starts its tutorial before its first frame unless the save has
// it as seen, and then removes itself (the tutorial goes on without it); so a
// lesson under a group that is switched on later starts when the group first
// shows.
//
// The tutorial sequence waits, checking once a frame, until a tutorial may
// show: a PopupManager exists, no task or recipe popup is busy, and the pause
// menu is closed. It then queues the window and waits until the window is
// gone; only a window the player dismissed marks the tutorial as seen in the
// save (written at its next save point). A sequence that is cancelled, or
// whose window goes without a dismissal (its scene left, its manager
// destroyed), leaves the tutorial unseen, so it shows again next time.
//
//   components:
//     TryLoadTutorial: { _tutorial: tutorials/pot }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/ui/tutorials/tutorial_data.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::ui {

class TryLoadTutorial final : public engine::Component {
public:
    static void Describe(engine::Schema<TryLoadTutorial>& schema);

    /// The tutorial is not among the save's seen ones (true without a save).
    bool ShouldLoadTutorial() const;
    /// Starts the tutorial without asking whether it was seen (fire and forget).
    void LoadTutorial();

    /// Starts the tutorial when it is set and not yet seen (fire and forget).
    static void LoadTutorialOnce(engine::Ref<const TutorialData> tutorial, engine::CancellationToken token);
    /// The whole sequence: wait for a free moment, show, wait for the dismissal, mark as seen.
    /// Without a tutorial it ends at once; without a window template it warns and ends.
    static engine::Task<> LoadTutorialAsync(engine::Ref<const TutorialData> tutorial,
                                            engine::CancellationToken token);

    /// The save has the tutorial as seen (false without a save or a tutorial).
    static bool IsSeen(const TutorialData* tutorial);
    /// A tutorial may show now: a manager exists, no task popup is busy, the pause menu is closed.
    static bool MayShowNow();

protected:
    void OnStart() override;

private:
    engine::Ref<const TutorialData> _tutorial;
};

} // namespace game::ui
