// UiInputModule: connects the input module to the interface. Each frame,
// before the event system runs, it feeds UiInput (ui_input.h) with
//   - the mouse (the one used last): its position, left button and wheel, as
//     the pointer PointerEventData::MOUSE_POINTER_ID;
//   - every touch of the touch screen as a pointer of its own, its id the
//     touch's id (touches make no mouse pointer);
//   - from the "UI" map of its action asset: "Navigate" (a held Vector2),
//     "Submit" and "Cancel" (presses).
// Pointers are read from the devices themselves and the "UI" map is enabled
// by the module, so the interface works whatever the game does with its own
// maps (gameplay input switched off included). Without an asset, or without
// those actions, only pointers come in.
//
//   components:
//     UiInputModule: { actions: input/game }
#pragma once

#include <cstdint>
#include <vector>

#include <engine/content/schema.h>
#include <engine/input/input_action_asset.h>
#include <engine/scene/component.h>

namespace engine {

class UiInput;
struct InputActionContext;

class UiInputModule final : public Component {
public:
    /// The map whose actions it reads.
    static constexpr const char* MAP_NAME = "UI";

    static void Describe(Schema<UiInputModule>& schema);

    /// The enabled module, or nullptr.
    static UiInputModule* Current();

    InputActionAsset* ActionAsset() const { return _actions.TryGet(); }
    void SetActionAsset(InputActionAsset* asset);

    /// Puts this frame's devices into the interface's input (the interface system calls it).
    void Feed(UiInput& input);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(bool on);
    void OnSubmit(const InputActionContext& context);
    void OnCancel(const InputActionContext& context);

    Ref<InputActionAsset> _actions;
    Ref<InputActionMap> _map;
    bool _enabledMap = false;
    std::vector<std::int32_t> _touches; ///< The touch pointers fed last frame.
    std::vector<std::int32_t> _seen;
    int _submits = 0;
    int _cancels = 0;
};

} // namespace engine
