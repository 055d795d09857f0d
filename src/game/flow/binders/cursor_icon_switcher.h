// CursorIconSwitcher: the pointer's picture. From its first frame on the system
// cursor shows the default sprite, and while the "UI" map's Click reads as
// pressed it shows the clicked one. A release shows the default again only when
// the action reports it as a performed release. A sprite left empty shows the
// system's own arrow.
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/input/input_action.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>

namespace game::flow {

class InputListener;

class CursorIconSwitcher final : public engine::Component {
public:
    static void Describe(engine::Schema<CursorIconSwitcher>& schema);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnClick(const engine::InputActionContext& context);
    void Show(const engine::Sprite& sprite) const;

    /// Unset: the hub on the same object.
    engine::Ref<InputListener> _inputListener;
    engine::Sprite defaultCursor;
    engine::Sprite clickedCursor;
    /// The pixel that points, from the picture's top left.
    engine::Vector2 hotspot{0.f};

    engine::Ref<engine::InputAction> _click;
    bool _started = false;
};

} // namespace game::flow
