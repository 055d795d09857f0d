/*
 * Turns presses on the main menu into save operations and scene-changing sequences. NewGame, its
 * confirmed variant and Continue first test IsSequenceRunning, whose flag comes from the sequence
 * last started and is kept in _existingTask. Whether a save exists is asked afresh at each
 * decision, while _saveFoundUnreadable remembers the outcome of a failed load. RefreshButtonsState
 * combines the two, so it has to run again whenever either changes.
 */
#include <engine/core/log.h>
#include <engine/platform/application.h>
#include <engine/ui/events/event_system.h>
#include <game/model/save/data_persistence_handler_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/text_box.h>

namespace game::ui {

namespace Persistence = model::DataPersistenceHandlerExtensions;

// The strings are the names that authored scenes use for these members, so changing one breaks the
// scenes that mention it. _existingTask and _saveFoundUnreadable are runtime state and are not
// listed.
void MainMenuButtons::Describe(engine::Schema<MainMenuButtons>& schema) {
    schema.Field("_ui", &MainMenuButtons::_ui);
    schema.Field("_backgroundMusic", &MainMenuButtons::_backgroundMusic);
    schema.Field("_hideDuringCutscene", &MainMenuButtons::_hideDuringCutscene);
    schema.Field("_continue", &MainMenuButtons::_continue);
    schema.Field("_saveUnreadable", &MainMenuButtons::_saveUnreadable);
    schema.Field("_startGameTitle", &MainMenuButtons::_startGameTitle);
    schema.Field("_startGameBody", &MainMenuButtons::_startGameBody);
    schema.Field("_startCutscene", &MainMenuButtons::_startCutscene);
    schema.Operation("NewGame", &MainMenuButtons::NewGame);
    schema.Operation("Continue", &MainMenuButtons::Continue);
    schema.Operation("ExitGame", &MainMenuButtons::ExitGame);
    schema.Operation("DeleteExistingSaveAndStartNewGame",
                     &MainMenuButtons::DeleteExistingSaveAndStartNewGame);
    schema.Operation("RefreshButtonsState", &MainMenuButtons::RefreshButtonsState);
}

bool MainMenuButtons::SaveExists() {
    const model::SaveDataHandler* handler = model::SaveDataHandler::Instance();
    return handler && Persistence::SaveExistsOrCanBeMigrated(*handler);
}

void MainMenuButtons::RefreshButtonsState() {
    const bool exists = SaveExists();
    // With a save present and the flag set, the button goes off and the notice on. Without a save
    // both go off, whatever the flag says.
    if (engine::SceneObject* button = _continue.TryGet()) button->SetActive(exists && !_saveFoundUnreadable);
    if (engine::SceneObject* notice = _saveUnreadable.TryGet())
        notice->SetActive(exists && _saveFoundUnreadable);
}

void MainMenuButtons::NewGame() {
    // Dropped before the question too: a confirmation could only be dropped later.
    if (IsSequenceRunning()) return;
    if (SaveExists()) {
        TextBox* box = TextBox::Instance();
        if (!box) {
            engine::Log::Warning("There is no confirmation box to ask before the save is overwritten.",
                                 *this);
            return;
        }
        // The box keeps this callback until it is answered, and the menu may be gone by then. A
        // Ref, unlike a raw pointer, then resolves to null and the confirmation does nothing.
        const engine::Ref<MainMenuButtons> self(this);
        box->Show(_startGameTitle, _startGameBody, [self] {
            if (MainMenuButtons* menu = self.TryGet()) menu->DeleteExistingSaveAndStartNewGame();
        });
        return;
    }
    // Reached only when SaveExists was false, so there is nothing to confirm. That includes a
    // missing handler, and the sequence then starts all the same.
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance()) handler->Init();
    StartNewGameSequence();
}

void MainMenuButtons::DeleteExistingSaveAndStartNewGame() {
    // Tested again because time passes between the question and its answer, and because this
    // operation can also be wired directly.
    if (IsSequenceRunning()) return;
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance())
        Persistence::ResetProgress(*handler);
    // Started after the reset, so that the old progress is gone before the game scene begins to
    // load.
    StartNewGameSequence();
}

void MainMenuButtons::StartNewGameSequence() {
    _existingTask = MainMenuSequences::StartNewGame({
        .ui = _ui,
        .music = _backgroundMusic,
        .hideDuringCutscene = _hideDuringCutscene,
        .cutscene = _startCutscene,
    });
}

void MainMenuButtons::Continue() {
    if (IsSequenceRunning()) return;
    model::SaveDataHandler* handler = model::SaveDataHandler::Instance();
    if (!handler) return;
    if (!handler->TryLoad()) {
        // The loader has said why in the log; the player is told in the menu. The files stay as
        // they are, so the save is neither replaced by a blank record nor written over.
        _saveFoundUnreadable = SaveExists();
        // Has to come before the selection check below, since hiding the continue button is what
        // makes the selected object inactive.
        RefreshButtonsState();
        // Keys and pads go on from the menu's first button rather than the hidden one.
        if (engine::EventSystem* events = engine::EventSystem::Current()) {
            const engine::SceneObject* selected = events->SelectedObject();
            if (selected && !selected->ActiveInHierarchy())
                events->SetSelectedObject(events->FirstSelected());
        }
        return;
    }
    // Reached only after TryLoad succeeded; the sequence itself loads no save.
    _existingTask = MainMenuSequences::StartContinue();
}

void MainMenuButtons::ExitGame() {
    engine::Application::RequestQuit();
}

} // namespace game::ui
