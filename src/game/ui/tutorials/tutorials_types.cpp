/*
 * Registers a data asset and three components, each under a string equal to its class name.
 * Authored files refer to a type by that string, so a renamed string breaks the files that use it.
 */
#include <engine/content/content_registry.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/try_load_tutorial.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>
#include <game/ui/tutorials/tutorials_types.h>

namespace game::ui {

void RegisterTutorialTypes(engine::ContentRegistry& registry) {
    // One line a type.
    registry.AddDataAsset<TutorialData>("TutorialData");
    registry.AddComponent<TutorialWindow>("TutorialWindow");
    registry.AddComponent<PopupManager>("PopupManager");
    registry.AddComponent<TryLoadTutorial>("TryLoadTutorial");
}

} // namespace game::ui
