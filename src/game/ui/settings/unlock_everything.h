// UnlockEverything: a developer's panel of the settings screen that has no
// place in a player's game: it deactivates and destroys its own object as soon
// as it is made, and its buttons' operations do nothing.
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace game::ui {

class UnlockEverything final : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockEverything>& schema);

    void OnAddMoneyButtonPressed() {}
    void OnUnlockEverythingButtonPressed() {}

protected:
    void OnCreate() override;
};

} // namespace game::ui
