// Camera shakes asked for by feedback steps, and a game's shaker that changes
// the request.
#include <algorithm>

#include "feedback_fixture.h"
#include <glm/geometric.hpp>

#include <engine/feedback/action_steps.h>
#include <engine/feedback/camera_shaker.h>
#include <engine/render/camera.h>

namespace feedback_tests {
namespace {

/// The game's kind of shaker: it scales every request, as a screen-shake setting does.
class ScaledShaker final : public engine::CameraShaker {
public:
    void ShakeCamera(const engine::CameraShakeRequest& request) override {
        engine::CameraShakeRequest scaled = request;
        scaled.amplitude *= factor;
        // Returns before the base class hears of the request, so a factor of zero starts no shake
        // at all.
        if (scaled.amplitude == 0.f) return;
        CameraShaker::ShakeCamera(scaled);
    }
    float factor = 1.f;
};

class CameraShake : public FeedbackTest {
protected:
    // The step is in the player before each test body runs. A test adds its own shaker to the
    // view, either the engine's or the scaled one.
    CameraShake() {
        engine::CameraShakeStep shake;
        shake.duration = 0.5f;
        shake.amplitude = 0.2f;
        Add(shake);
    }

    float Offset() const { return glm::length(camera.ShakeOffset()); }

    /// The largest offset over these frames.
    float Largest(int frames, double seconds = FRAME) {
        float largest = 0.f;
        for (int i = 0; i < frames; ++i) {
            Frame(seconds);
            // Sampled after each frame, as a shake wanders and a single look could catch it near
            // zero.
            largest = std::max(largest, Offset());
        }
        return largest;
    }

    // Must stay declared before the camera, whose initializer adds a component to it.
    engine::SceneObject& view = Object("Camera");
    engine::Camera& camera = view.AddComponent<engine::Camera>();
};

TEST_F(CameraShake, AShakeStepWandersTheViewWithinItsAmplitudeAndFadesOut) {
    view.AddComponent<engine::CameraShaker>();
    player.Play(engine::Vector3{0.f}, 0.5f); // half the amplitude: 0.1
    const float largest = Largest(20);
    EXPECT_GT(largest, 0.01f);
    // The amplitude bounds each axis, so the length can reach 0.1 * sqrt(2), about 0.1414, when
    // both are at their limit.
    EXPECT_LE(largest, 0.1f * 1.4143f);
    EXPECT_TRUE(player.IsPlaying()); // the step lasts as long as the shake
    Frames(20);
    EXPECT_EQ(camera.ShakeOffset(), engine::Vector2{0.f});
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(CameraShake, AShakeRunsOnThePlayersClock) {
    view.AddComponent<engine::CameraShaker>();
    // The player starts on the game's clock, which a scale of zero stops.
    engine::Time::SetScale(0.f);
    player.Play();
    Frame();
    // Taken after one frame, so the later comparisons are against an offset the shake has already
    // set.
    const engine::Vector2 held = camera.ShakeOffset();
    Frames(10);
    EXPECT_EQ(camera.ShakeOffset(), held); // paused with the game
    player.SetTime(engine::FeedbackTime::Real);
    player.Play();
    Frames(10);
    // Game time is still stopped here; the offset moves because the player now runs on real time.
    EXPECT_NE(camera.ShakeOffset(), held);
    Frames(30);
    EXPECT_EQ(camera.ShakeOffset(), engine::Vector2{0.f});
}

TEST_F(CameraShake, AGamesShakerChangesTheRequestAndADisabledOneHearsNone) {
    auto& shaker = view.AddComponent<ScaledShaker>();
    player.Play();
    Frame(0.1);
    const engine::Vector2 full = camera.ShakeOffset();
    shaker.factor = 0.5f;
    player.Play();
    // Sampled as long after Play as the full shake was, so the two can be compared axis by axis.
    // This relies on a shake following the same path each time.
    Frame(0.1);
    EXPECT_NEAR(camera.ShakeOffset().x, full.x * 0.5f, 1e-6f);
    EXPECT_NEAR(camera.ShakeOffset().y, full.y * 0.5f, 1e-6f);

    shaker.factor = 0.f;
    // The half-strength shake may still be running, and would make IsShaking true whatever the new
    // request did.
    shaker.StopShake();
    player.Play();
    EXPECT_FALSE(shaker.IsShaking());
    shaker.factor = 1.f;
    shaker.SetEnabled(false);
    player.Play();
    // Play is still called, but a disabled shaker takes no request, so the view stays put.
    EXPECT_EQ(Largest(5), 0.f);
}

} // namespace
} // namespace feedback_tests
