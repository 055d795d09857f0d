// FpsCounter: the debug overlay of frames per second, "FPS: 60\nAVG(15s): 59":
// the average over the last second and over the last 15 seconds of real time,
// rewritten once a second, two digits at most (0 to 99).
#pragma once

#include <cstdint>
#include <deque>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class FpsCounter final : public engine::Component {
public:
    static constexpr float SHORT_AVERAGE_SECONDS = 1.f;
    static constexpr float LONG_AVERAGE_SECONDS = 15.f;

    static void Describe(engine::Schema<FpsCounter>& schema);

    /// Frames over seconds, halves to even, within 0 to 99; 0 without a frame or time.
    static std::int32_t GetAverageFps(std::int32_t frames, float duration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct FrameSample {
        float DeltaTime = 0.f;
    };
    struct Window {
        std::deque<FrameSample> samples;
        float duration = 0.f;
        std::int32_t frames = 0;

        void Add(float dt);
        void Trim(float length);
        void Clear();
    };

    void UpdateText();

    engine::Ref<engine::Text> _text;
    Window _short;
    Window _long;
    float _timeUntilRefresh = 0.f;
};

} // namespace game::ui
