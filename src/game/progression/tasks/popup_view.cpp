#include <engine/content/schema.h>
#include <game/progression/tasks/popup_view.h>

namespace game::progression {

void PopupView::Describe(engine::Schema<PopupView>& schema) {
    schema.Field("_root", &PopupView::_root);
}

} // namespace game::progression
