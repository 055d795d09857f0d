// MovementJoystickAreaScaler: the movement stick's touch area is smaller in
// the kitchen than in a run, so that the kitchen's own buttons stay free for
// fingers. Outside runs the area takes kitchenPadding, during a run
// originalPadding; it switches as runs start and end.
//
// A padding is (left, bottom, right, top) in canvas units that the area gives
// up at each edge (negative reaches further out). The engine's images have no
// hit padding of their own, so the padding moves the area's rectangle from
// the place it was authored at; the area's image is not drawn.
//
//   components:
//     MovementJoystickAreaScaler: { joystickArea: Touch/MoveArea, kitchenPadding: [0, 0, 0, 360] }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/graphics/image.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class MovementJoystickAreaScaler final : public engine::Component {
public:
    static void Describe(engine::Schema<MovementJoystickAreaScaler>& schema);

    void UpdatePadding();
    /// The padding the area has now.
    engine::Vector4 CurrentPadding() const noexcept { return _currentPadding; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplyPadding(engine::Vector4 padding);

    engine::Ref<engine::Image> joystickArea;
    engine::Vector4 kitchenPadding{0.f};
    engine::Vector4 originalPadding{0.f};

    engine::Vector2 _authoredOffsetMin{0.f};
    engine::Vector2 _authoredOffsetMax{0.f};
    engine::Vector4 _currentPadding{0.f};
    bool _hasAuthoredOffsets = false;
};

} // namespace game::ui
