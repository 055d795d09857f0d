// MainMenuButtons: the main menu's buttons. New game asks first when a save
// exists (through the scene's TextBox) and then starts afresh: the intro
// cutscene plays while the game scene loads behind it. Continue loads the save
// and moves to the game scene. One of these sequences runs at a time; a press
// while one runs is dropped. The sequences belong to the application, not to
// the menu, since the game scene replaces the menu while they run.
//
// The continue button shows only when there is a save; the menu checks when it
// is enabled. A save that cannot be read (nor its backup) is kept as it is: the
// press loads nothing and writes nothing, and the menu shows its notice in place
// of the continue button for as long as the files are there. New game still
// asks before it replaces them.
//
//   components:
//     MainMenuButtons:
//       _ui: Canvas
//       _backgroundMusic: Music
//       _hideDuringCutscene: Backdrop
//       _continue: Canvas/Buttons/Continue
//       _saveUnreadable: Canvas/Buttons/SaveUnreadable
//       _startGameTitle: Menu/Overwrite.Title
//       _startGameBody: Menu/Overwrite.Body
//       _startCutscene: cutscenes/intro
#pragma once

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/text/localized_string.h>
#include <game/effects/cutscene_player.h>
#include <game/ui/menus/main_menu_buttons_sequences.h>

namespace game::ui {

class MainMenuButtons final : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuButtons>& schema);

    /// A save exists at the profile's path, or one can be taken over; false without a save handler.
    static bool SaveExists();

    void NewGame();
    void Continue();
    void ExitGame();
    /// The confirmed new game: deletes the save's folder, then starts afresh.
    void DeleteExistingSaveAndStartNewGame();
    /// Shows the continue button exactly when a save exists that was not found unreadable, and
    /// the notice exactly when one was.
    void RefreshButtonsState();

    /// A new-game or continue sequence started here still runs.
    bool IsSequenceRunning() const noexcept { return _existingTask && *_existingTask; }

protected:
    void OnEnable() override { RefreshButtonsState(); }

private:
    void StartNewGameSequence();

    engine::Ref<engine::SceneObject> _ui;
    engine::Ref<engine::AudioSource> _backgroundMusic;
    engine::Ref<engine::SceneObject> _hideDuringCutscene;
    engine::Ref<engine::SceneObject> _continue;
    engine::Ref<engine::SceneObject> _saveUnreadable;
    engine::LocalizedString _startGameTitle;
    engine::LocalizedString _startGameBody;
    engine::TemplateRef<effects::CutscenePlayer> _startCutscene;
    MainMenuSequences::RunningFlag _existingTask;
    /// A continue found the save unreadable.
    bool _saveFoundUnreadable = false;
};

} // namespace game::ui
