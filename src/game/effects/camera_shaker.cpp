/*
 * Scales a copy of the request, leaving the caller's untouched, and passes it to the engine's
 * shaker.
 */
#include <foundation/math/approximately.h>
#include <game/effects/camera_shaker.h>
#include <game/model/settings/settings_data.h>

namespace game::effects {

void CameraShaker::ShakeCamera(const engine::CameraShakeRequest& request) {
    const model::SettingsData* settings = model::SettingsData::Instance();
    const float factor = settings ? (*settings)[model::SettingFloat::ScreenShake] : 1.f;
    engine::CameraShakeRequest scaled = request;
    scaled.amplitude = request.amplitude * factor;
    // Amplitude 2 at factor 0.5 goes on as 1; at factor 0 the request ends here.
    if (foundation::Approximately(scaled.amplitude, 0.f)) return;
    engine::CameraShaker::ShakeCamera(scaled);
}

} // namespace game::effects
