/*
 * Deletes the save after a confirmation and keeps its button hidden when there is none to delete.
 * DeleteSave only asks; the reset happens in OnResetProgress, which the box's callback reaches.
 */
#include <engine/core/log.h>
#include <game/model/save/data_persistence_handler_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/reset_progress.h>
#include <game/ui/menus/text_box.h>

namespace game::ui {

void ResetProgress::Describe(engine::Schema<ResetProgress>& schema) {
    schema.Field("_deleteSaveTitle", &ResetProgress::_deleteSaveTitle);
    schema.Field("_deleteSaveBody", &ResetProgress::_deleteSaveBody);
    schema.Operation("DeleteSave", &ResetProgress::DeleteSave);
    schema.Operation("OnResetProgress", &ResetProgress::OnResetProgress);
}

void ResetProgress::OnEnable() {
    // Switching the object off here also disables this component, so the check runs again only
    // after something else activates the object.
    Object().SetActive(MainMenuButtons::SaveExists());
}

void ResetProgress::DeleteSave() {
    TextBox* box = TextBox::Instance();
    // Without a box nobody can confirm, so the press deletes nothing.
    if (!box) {
        engine::Log::Warning("There is no confirmation box to ask before the save is deleted.", *this);
        return;
    }
    const engine::Ref<ResetProgress> self(this);
    box->Show(_deleteSaveTitle, _deleteSaveBody, [self] {
        if (ResetProgress* button = self.TryGet()) button->OnResetProgress();
    });
}

void ResetProgress::OnResetProgress() {
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance())
        model::DataPersistenceHandlerExtensions::ResetProgress(*handler);
    // Runs without a save handler too, so the button hides in either case.
    Object().SetActive(false);
}

} // namespace game::ui
