// What the task controller tells the screens that must not open over its popup.
#include "../../ui/menus/screens_fixture.h"

#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace {

using game::progression::TaskFlowController;

class TaskScreenQueries : public screens_testing::ScreensTest {
protected:
    TaskScreenQueries() {
        Load("tests/game/progression/tasks/fixtures");
        // A fresh save: no task started, so nothing hides the window at the start.
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
    }
};

TEST_F(TaskScreenQueries, WithoutAControllerNothingIsOpenOrBusy) {
    EXPECT_FALSE(TaskFlowController::HasInstance());
    EXPECT_FALSE(TaskFlowController::IsTaskPanelOpenNow());
}

TEST_F(TaskScreenQueries, ThePopupIsOpenWhileItsWindowAndItsViewAreActiveInTheHierarchy) {
    engine::SceneObject& root = Make("tasks");
    TaskFlowController* controller = nullptr;
    ASSERT_TRUE(TaskFlowController::TryGetInstance(controller));
    struct Case {
        bool frame, window;
        bool open;
    };
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, true, false}}) {
        Child(root, "Frame").SetActive(c.frame);
        Child(root, "Frame/Popup/Window").SetActive(c.window);
        EXPECT_EQ(controller->IsTaskPanelOpen(), c.open) << c.frame << c.window;
        EXPECT_EQ(TaskFlowController::IsTaskPanelOpenNow(), c.open);
        // A visible window keeps the popups busy even without a running sequence.
        EXPECT_EQ(controller->IsPopupBusy(), c.open);
    }

    // A window that is gone reads as closed.
    Child(root, "Frame").SetActive(true);
    engine::Destroy(Child(root, "Frame/Popup/Window"));
    Frame();
    EXPECT_FALSE(controller->IsTaskPanelOpen());
}

} // namespace
