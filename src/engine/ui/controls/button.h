// Button: a control that is pressed by a click (left button, pointer still on
// it, no drag in between) or by submit while selected, which needs no pointer
// event. Each press raises OnClick, then calls the authored `onClick` wiring.
//
//   components:
//     Button: { onClick: [{ target: ., component: PauseMenu, operation: BackButtonCallback }] }
#pragma once

#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/ui/controls/selectable.h>

namespace engine {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Schema<Button>& schema);

    /// Raised on every press.
    Event<> OnClick;

    /// Presses the button as a click would, when it is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    Wiring _onClick;
};

} // namespace engine
