/*
 * Changes one component of a rotation or colour by reading the whole, replacing that part and
 * setting it back.
 */
#include <engine/feedback/tween_steps.h>

namespace engine {

void RotateStep::Write(SceneObject& object, const float& degrees) {
    Vector3 euler = object.Transform().LocalEulerAngles();
    euler.z = degrees;
    object.Transform().SetLocalEulerAngles(euler);
}

void OpacityStep::Write(SpriteRenderer& renderer, const float& alpha) {
    Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

} // namespace engine
