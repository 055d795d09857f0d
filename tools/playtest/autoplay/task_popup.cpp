// The bot's answer to the task popup: it reads the window as a player sees it
// and, once the window has had its moment to appear, presses its OK button as
// the device does (the mouse clicks it; the pad submits the selected button).
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/button.h>
#include <tools/playtest/autoplay/bot.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

namespace {
constexpr const char* TASK_POPUP_OK = "Tasks/Popup/Popup/Window/Panel/Ok";
}

bool Bot::AnswerTaskPopup(const View& view, Hands& hands) {
    const engine::SceneObject* ok = _session.Find(TASK_POPUP_OK);
    const engine::Button* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
    if (!ok || !ok->ActiveInHierarchy()) {
        _taskPopupSeenAt.reset();
        return false;
    }
    // A recipe's face has no OK to press: it closes by itself.
    _chores.Stop(hands);
    hands.Walk({0.f, 0.f});
    if (!_taskPopupSeenAt) _taskPopupSeenAt = view.time;
    if (view.time < *_taskPopupSeenAt + SETTLE_SECONDS || view.time < _readyAt) return true;
    if (button && button->IsInteractable()) {
        hands.Choose(*ok);
        _readyAt = view.time + PRESS_SECONDS;
    }
    return true;
}

} // namespace playtest::autoplay
