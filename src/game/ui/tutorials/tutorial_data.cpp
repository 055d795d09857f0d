/*
 * Binds a lesson's two authored keys to private members that have no setters in the class.
 */
#include <engine/content/schema.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace game::ui {

void TutorialData::Describe(engine::Schema<TutorialData>& schema) {
    schema.Field("_description", &TutorialData::_description);
    schema.Field("_window", &TutorialData::_window);
}

} // namespace game::ui
