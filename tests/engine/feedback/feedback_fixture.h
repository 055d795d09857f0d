// What the feedback tests share: a step of the game's own kind that writes
// down when its hooks run, and a world with one player on one object.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/feedback/tween_steps.h>

namespace feedback_tests {

struct StepEvent {
    std::string step;
    std::string hook; ///< "init", "play", "stop" or "restore".
    std::uint64_t frame = 0;
    engine::Vector3 position{0.f};
    float intensity = 0.f;
};

/// Every hook of every RecordStep, in the order they ran.
inline std::vector<StepEvent>& Events() {
    static std::vector<StepEvent> events;
    return events;
}

/// A custom step: it takes `length` seconds and, when played, writes itself down and then
/// does what `then` says to its player.
class RecordStep final : public engine::FeedbackStepOf<RecordStep> {
public:
    enum class Then : std::uint8_t { Nothing, StopPlayer, PlayAgainOnce, Fail };

    static void Describe(engine::Schema<RecordStep>& schema) {
        DescribeStep(schema);
        schema.Field("name", &RecordStep::name);
        schema.Field("length", &RecordStep::length);
    }

    RecordStep() = default;
    RecordStep(std::string stepName, float stepDelay, float stepLength = 0.f, Then stepThen = Then::Nothing)
        : name(std::move(stepName))
        , length(stepLength)
        , then(stepThen) {
        delay = stepDelay;
    }

    std::string name;
    float length = 0.f;
    Then then = Then::Nothing;

    float Duration() const override { return length; }

private:
    void Write(const char* hook, const engine::FeedbackPlay& play = {}) const {
        Events().push_back({name, hook, engine::Time::FrameCount(), play.position, play.intensity});
    }
    void OnInitialize(engine::FeedbackPlayer& /*player*/) override { Write("init"); }
    void OnStop(engine::FeedbackPlayer& /*player*/) override { Write("stop"); }
    void OnRestore(engine::FeedbackPlayer& /*player*/) override { Write("restore"); }
    void OnPlay(engine::FeedbackPlayer& player, const engine::FeedbackPlay& play) override {
        Write("play", play);
        switch (then) {
        case Then::StopPlayer:
            player.Stop();
            break;
        case Then::PlayAgainOnce:
            then = Then::Nothing;
            player.Play();
            break;
        case Then::Fail:
            throw std::runtime_error("the step broke");
        case Then::Nothing:
            break;
        }
    }
};

class FeedbackTest : public testing_support::WorldTest {
protected:
    FeedbackTest() { Events().clear(); }

    /// The names of the steps played so far, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const StepEvent& event : Events()) {
            if (event.hook == "play") names.push_back(event.step);
        }
        return names;
    }
    /// The frame in which the step was played, or none.
    static std::uint64_t FrameOf(const std::string& step) {
        for (const StepEvent& event : Events()) {
            if (event.hook == "play" && event.step == step) return event.frame;
        }
        return 0;
    }

    template <class S>
    S& Add(S step) {
        return player.EditSteps().Add(std::move(step));
    }

    static engine::MoveStep Move(float fromX, float toX, float seconds) {
        engine::MoveStep step;
        step.from = engine::Vector3{fromX, 0.f, 0.f};
        step.to = engine::Vector3{toX, 0.f, 0.f};
        step.duration = seconds;
        return step;
    }

    float X() const { return object.Transform().LocalPosition().x; }

    engine::SceneObject& object = Object("Feedback");
    engine::FeedbackPlayer& player = object.AddComponent<engine::FeedbackPlayer>();
};

} // namespace feedback_tests
