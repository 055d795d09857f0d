// TutorialWindow: the window that shows one tutorial. It sits in the middle of
// its parent; each time it is enabled it grows from nothing over the intro
// (real time, so it works while the game is paused). CloseTutorial, the action
// of its close button and of the pause input, shrinks it over the outro and
// then deactivates it; the tutorial queue then destroys it. Only a window
// closed that way counts as dismissed: one that merely goes away (its scene
// unloading, its manager destroyed) leaves its tutorial unseen.
//
//   components:
//     RectTransform: {}
//     TutorialWindow: { _descriptionText: Panel/Description, _introDuration: 0.2 }
//   children:
//     Panel:
//       children:
//         Description: { components: { Text: {} } }
//         Close:
//           components:
//             Button: { onClick: [{ target: ., component: TutorialWindow, operation: CloseTutorial }] }
//             AutoSelectThisButton: {}
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <game/ui/tutorials/tutorial_data.h>

namespace engine {
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class TutorialWindow final : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialWindow>& schema);

    /// The tutorial shown, or nullptr.
    const TutorialData* View() const noexcept { return _tutorialData.TryGet(); }
    /// Shows this tutorial's description.
    void SetView(const TutorialData* tutorial);

    /// Plays the outro, then deactivates the window (fire and forget; it ends with the window).
    /// A second call while the window closes does nothing.
    void CloseTutorial();
    /// CloseTutorial has been asked for.
    bool Dismissed() const noexcept { return _dismissed; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Task<> Close();

    engine::Ref<engine::Text> _descriptionText;
    float _introDuration = 0.2f; ///< seconds of real time
    float _outroDuration = 0.2f; ///< seconds of real time
    engine::Ease _ease = engine::Ease::OutSine;
    engine::Ref<const TutorialData> _tutorialData;
    bool _dismissed = false;
};

} // namespace game::ui
