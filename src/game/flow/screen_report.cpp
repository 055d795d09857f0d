#include <cstdio>
#include <cstdlib>

#include <engine/scene/world.h>
#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>
#include <engine/ui/events/event_system.h>
#include <game/flow/screen_report.h>
#include <game/ui/menus/pause_menu.h>

namespace game::flow::ScreenReport {

namespace {

constexpr int MAIN_MENU_SCENE_INDEX = 0;

void Tell(const char* line) {
    // A tool reads these as they come, through a pipe.
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// The main menu scene is in and its selection is live: a key press would act on it.
bool MainMenuAnswers() {
    if (engine::World::Current().Scenes().ActiveScene().Index() != MAIN_MENU_SCENE_INDEX) return false;
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    return selected && selected->ActiveInHierarchy();
}

// The first parameter makes this the application's coroutine. Every check is at the end of the
// frame, after its picture was drawn and just before it is shown.
engine::Task<> Report(engine::TaskOwner& /*application*/) {
    co_await engine::WaitUntil(MainMenuAnswers, engine::ResumePoint::EndOfFrame);
    Tell("main menu ready");
    for (bool paused = false;;) {
        co_await engine::WaitUntil([&paused] { return ui::PauseMenu::IsOpenNow() != paused; },
                                   engine::ResumePoint::EndOfFrame);
        paused = !paused;
        Tell(paused ? "paused" : "resumed");
    }
}

} // namespace

void StartIfAsked(engine::World& world) {
    const char* value = std::getenv(VARIABLE);
    if (value && *value) Start(world);
}

void Start(engine::World& world) {
    Report(world.ApplicationTasks()).Forget();
}

} // namespace game::flow::ScreenReport
