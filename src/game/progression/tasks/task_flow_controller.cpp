#include <engine/content/schema.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace game::progression {

void TaskFlowController::Describe(engine::Schema<TaskFlowController>& schema) {
    schema.Field("_popupView", &TaskFlowController::_popupView);
}

bool TaskFlowController::IsTaskPanelOpen() const {
    const PopupView* view = _popupView.TryGet();
    return view && view->IsVisible();
}

} // namespace game::progression
