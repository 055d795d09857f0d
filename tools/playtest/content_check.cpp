#include <string>

#include <fmt/format.h>

#include <engine/core/log.h>
#include <engine/text/localization.h>
#include <game/model/content/content_lookup.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/task_objective_text.h>
#include <tools/playtest/content_check.h>

namespace playtest {

namespace {

/// What a scene's task list needs that the files alone do not show: each task's counter names
/// registered content or a biome, and the "Tasks" table holds its objective. Building the
/// sentence reports names that cannot be resolved.
void CheckTasks() {
    using namespace game::progression;
    const TaskFlowController* controller = TaskFlowController::Instance();
    const TaskList* list = controller ? controller->OrderedTaskList() : nullptr;
    if (!list) return;
    const game::model::ContentLookup* lookup = game::model::ContentLookup::Instance();
    for (std::int32_t i = 0; i < list->Count(); ++i) {
        const TaskDefinition* task = (*list)[i];
        if (!task) {
            engine::Log::Error(fmt::format("The task list's entry {} is missing.", i));
            continue;
        }
        const game::model::StatKey key = task->BuildKey();
        if (key.HasId()) {
            const game::model::ContentDefinition* content = key.Content();
            if (!content || !lookup || !lookup->ContainsKey(content->Id()))
                engine::Log::Error("The task's counter names no registered content.", *task);
        } else if (key.HasBiome()) {
            const auto biome = static_cast<int>(key.Biome());
            if (biome < 1 || biome > 4) engine::Log::Error("The task's counter names no biome.", *task);
        }
        if (lookup && !lookup->ContainsKey(task->Id()))
            engine::Log::Error("The task is not in the content registry.", *task);
        const engine::LocalizedString entry{std::string(TaskObjectiveText::TASKS_TABLE),
                                            std::string(TaskObjectiveText::GetObjectiveKey(task->Stat()))};
        if (engine::Localization::Current().Resolve(entry).starts_with("No translation found"))
            engine::Log::Error(fmt::format("The \"Tasks\" table has no entry '{}'.", entry.Entry()), *task);
        static_cast<void>(TaskObjectiveText::BuildObjectiveText(task));
    }
    fmt::print("tasks: {} checked\n", list->Count());
}

} // namespace

void CheckContent(const SessionOptions& options, Report& report) {
    Session session(options);
    fmt::print("content: {} error(s) in the files\n", session.ContentErrorCount());
    // Building a scene resolves what only a live object can: its wiring and its references.
    for (int index = 0; index < session.SceneCount(); ++index) {
        session.LoadScene(index);
        session.Frame();
        CheckTasks();
        fmt::print("scene {} ({}) built\n", index, session.SceneName(index));
    }
    report.frames = session.Frames();
    report.gameSeconds = session.GameSeconds();
    report.stateHash = session.StateHash();
}

} // namespace playtest
