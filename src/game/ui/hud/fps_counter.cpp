/*
 * Measures frame rate over two sliding windows of real time and writes both averages to a label.
 * OnUpdate adds each frame to both windows, trims them to their lengths, and refreshes the text
 * when the countdown runs out.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/text.h>
#include <game/ui/hud/fps_counter.h>

namespace game::ui {

void FpsCounter::Describe(engine::Schema<FpsCounter>& schema) {
    schema.Field("_text", &FpsCounter::_text);
}

std::int32_t FpsCounter::GetAverageFps(std::int32_t frames, float duration) {
    // Written as a negation so that a NaN duration also gives 0.
    if (frames < 1 || !(duration > 0.f)) return 0;
    // In the default rounding mode halves go to the even number: 5 frames in 2 seconds, 2.5, read
    // as 2.
    const float average = std::nearbyint(static_cast<float>(frames) / duration);
    return static_cast<std::int32_t>(std::clamp(average, 0.f, 99.f));
}

void FpsCounter::Window::Add(float dt) {
    samples.push_back({dt});
    duration += dt;
    ++frames;
}

void FpsCounter::Window::Trim(float length) {
    // Drops the oldest frames until the rest fit. A single frame longer than the window is dropped
    // too, leaving no frames and an average of 0.
    while (duration > length && !samples.empty()) {
        duration -= samples.front().DeltaTime;
        --frames;
        samples.pop_front();
    }
}

void FpsCounter::Window::Clear() {
    samples.clear();
    duration = 0.f;
    frames = 0;
}

void FpsCounter::OnCreate() {
    if (!_text) _text = Object().GetComponent<engine::Text>();
}

void FpsCounter::OnEnable() {
    _short.Clear();
    _long.Clear();
    // Zero makes the first measured frame refresh the text at once instead of after a second.
    _timeUntilRefresh = 0.f;
    UpdateText();
}

void FpsCounter::OnUpdate() {
    const float dt = engine::Time::RealDeltaTime();
    if (!(dt > 0.f)) return;
    _short.Add(dt);
    _long.Add(dt);
    _short.Trim(SHORT_AVERAGE_SECONDS);
    _long.Trim(LONG_AVERAGE_SECONDS);
    _timeUntilRefresh -= dt;
    if (_timeUntilRefresh <= 0.f) {
        _timeUntilRefresh = 1.f;
        UpdateText();
    }
}

void FpsCounter::UpdateText() {
    engine::Text* label = _text.TryGet();
    if (!label) return;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "FPS: %02d\nAVG(15s): %02d",
                  GetAverageFps(_short.frames, _short.duration), GetAverageFps(_long.frames, _long.duration));
    label->SetText(buffer);
}

} // namespace game::ui
