// ResetProgress: the main menu's button that deletes the save after asking
// through the scene's TextBox. It shows only while a save exists (checked when
// it is enabled) and hides once the save is gone. The continue button keeps its
// state until the menu is enabled again.
//
//   components:
//     ResetProgress: { _deleteSaveTitle: Menu/Delete.Title, _deleteSaveBody: Menu/Delete.Body }
//     Button: { onClick: [{ target: ., component: ResetProgress, operation: DeleteSave }] }
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/text/localized_string.h>

namespace game::ui {

class ResetProgress final : public engine::Component {
public:
    static void Describe(engine::Schema<ResetProgress>& schema);

    /// Asks whether to delete the save.
    void DeleteSave();
    /// The confirmed deletion: the save's folder goes, a fresh record takes its place.
    void OnResetProgress();

protected:
    void OnEnable() override;

private:
    engine::LocalizedString _deleteSaveTitle;
    engine::LocalizedString _deleteSaveBody;
};

} // namespace game::ui
