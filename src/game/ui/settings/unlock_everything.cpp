/*
 * Removes the object it sits on at creation, while its two empty operations stay described under
 * the names that buttons can call.
 */
#include <engine/scene/scene_object.h>
#include <game/ui/settings/unlock_everything.h>

namespace game::ui {

void UnlockEverything::Describe(engine::Schema<UnlockEverything>& schema) {
    schema.Operation("OnAddMoneyButtonPressed", &UnlockEverything::OnAddMoneyButtonPressed);
    schema.Operation("OnUnlockEverythingButtonPressed", &UnlockEverything::OnUnlockEverythingButtonPressed);
}

void UnlockEverything::OnCreate() {
    Object().SetActive(false);
    engine::Destroy(Object());
}

} // namespace game::ui
