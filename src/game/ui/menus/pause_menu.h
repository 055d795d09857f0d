// PauseMenu: the game scene's one pause panel, opened and closed by the "UI"
// map's "Pause" action and its own back button. The same press first serves as
// a back action: while a kitchen panel, the recipe book or a tutorial window is
// open, it closes that one instead, and while the task popup waits for an
// answer it does nothing. A dialog open inside the menu's own panel that takes
// the back input itself (InvokeCancelButtonOnBackInput, as the settings screen
// does) keeps the press: it goes back to the menu, which stays open. Opening stops the game clock (time scale
// 0) and switches the outline of targets off; closing starts both again, and so does the menu's destruction
// for the outline. The first menu created wins; the input hub must exist when it is made.
//
// The component itself starts disabled; the panel's authored wiring (a
// SharedEnable on the panel) enables it while the panel shows, which switches
// the "Player" map off and raises OnOpenMenu, and disables it again, which
// switches the map back on, hides the skill tooltip and raises OnCloseMenu.
#pragma once

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace engine {
class Button;
struct InputActionContext;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::ui {

class PauseMenu final : public engine::Component {
public:
    static void Describe(engine::Schema<PauseMenu>& schema);

    /// The scene's menu, or nullptr.
    static PauseMenu* Instance() noexcept { return s_instance.Get().TryGet(); }
    /// True while the panel object's own active flag is set.
    bool IsOpen() const noexcept { return _pauseMenu && _pauseMenu->ActiveSelf(); }
    /// The menu exists and is open.
    static bool IsOpenNow() noexcept {
        const PauseMenu* menu = Instance();
        return menu && menu->IsOpen();
    }

    /// The pause action, the back button and the pause input all come here.
    void TogglePause();
    void BackButtonCallback() { TogglePause(); }
    void EndLevelButtonCallback();
    /// Closes at most one open panel; true when it found one.
    bool TryClosingCurrentlyActivePanel();

    engine::Event<> OnOpenMenu;
    engine::Event<> OnCloseMenu;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPauseInput(const engine::InputActionContext& context);

    engine::Ref<engine::SceneObject> _pauseMenu;
    engine::Ref<engine::SceneObject> _endLevelButton;
    engine::Ref<flow::InputListener> _input;
    engine::Ref<engine::InputAction> _pauseAction; ///< The "UI" map's "Pause", listened to until destroyed.

    inline static engine::Static<engine::Ref<PauseMenu>> s_instance;
};

namespace PauseMenuExtensions {
/// Completes at the first per-frame check at which the menu is gone or closed.
engine::Task<> WaitUntillClose(engine::Ref<PauseMenu> menu, engine::CancellationToken token);
} // namespace PauseMenuExtensions

/// The interface's way to the pause menu.
namespace UIManager {
inline PauseMenu* Instance() noexcept {
    return PauseMenu::Instance();
}
} // namespace UIManager

} // namespace game::ui
