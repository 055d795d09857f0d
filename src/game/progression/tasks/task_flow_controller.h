// TaskFlowController: the scene-wide task controller. Other screens ask it
// whether the task popup is open (kitchen panels and the pause menu refuse to
// act) and whether a task or recipe popup sequence runs (tutorials wait).
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::progression {

class PopupView;

class TaskFlowController final : public engine::SceneSingleton<TaskFlowController> {
public:
    static void Describe(engine::Schema<TaskFlowController>& schema);

    static bool HasInstance() noexcept { return Exists(); }
    static bool TryGetInstance(TaskFlowController*& controller) noexcept {
        controller = Instance();
        return controller != nullptr;
    }

    /// The popup window exists and shows.
    bool IsTaskPanelOpen() const;
    /// A popup sequence runs, or the popup window shows.
    bool IsPopupBusy() const { return _popupBusy || IsTaskPanelOpen(); }

    /// A controller exists and its task popup is open.
    static bool IsTaskPanelOpenNow() {
        const TaskFlowController* controller = Instance();
        return controller && controller->IsTaskPanelOpen();
    }

private:
    engine::Ref<PopupView> _popupView;
    bool _popupBusy = false;
};

} // namespace game::progression
