/*
 * Copies the timer's progress to the image once per frame, holding no state besides the two
 * references.
 */
#include <engine/content/schema.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/weapons/bind_fire_rate_to_image_fill.h>

namespace game::combat {

void BindFireRateToImageFill::Describe(engine::Schema<BindFireRateToImageFill>& schema) {
    schema.Field("_attackTimer", &BindFireRateToImageFill::_attackTimer);
    schema.Field("_image", &BindFireRateToImageFill::_image);
}

void BindFireRateToImageFill::OnLateUpdate() {
    const IAttackTimer* timer = _attackTimer.TryGet();
    engine::Image* image = _image.TryGet();
    // At 0.5 seconds of a 2 second cycle the fill is 0.25. If either reference is empty, the image
    // keeps its last fill.
    if (timer && image) image->SetFillAmount(AttackTimerExtensions::Percentage(*timer));
}

} // namespace game::combat
