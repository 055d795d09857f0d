// Feedback players as content: every step authored, the game's own steps,
// total durations read from templates, clones and errors.
#include "feedback_fixture.h"
#include <support/fixtures.h>
#include <support/log_capture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/feedback/action_steps.h>
#include <engine/render/sprite_renderer.h>

namespace feedback_tests {
namespace {

/// What a call step calls.
class Counter final : public engine::Component {
public:
    // Makes Add callable from content under that name; the call step in the fixture finds it
    // through this schema.
    static void Describe(engine::Schema<Counter>& schema) { schema.Operation("Add", &Counter::Add); }
    void Add() { ++count; }
    int count = 0;
};

// The names given here are those the content files use. The engine's types come first, then the
// test's own component and step, so that one file can mix them.
engine::ContentRegistry Registry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.AddComponent<Counter>("Counter");
    engine::RegisterFeedbackStep<RecordStep>(registry, "RecordStep");
    return registry;
}

class FeedbackContent : public FeedbackTest {
protected:
    // Returns the errors instead of failing, so the same helper serves the good folder and the bad
    // one.
    engine::ContentErrors Load(const char* folder) {
        return library.Load(
            testing_support::SourceFolder(std::string("tests/engine/feedback/fixtures/") + folder)
                .generic_string());
    }

    // Installed into the base fixture's world, which already exists when this member is
    // initialized. The reference is to the installed library, not a copy.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    testing_support::LogCapture log;
};

TEST_F(FeedbackContent, EveryStepIsAuthoredAndPlays) {
    ASSERT_EQ(Load("good").Count(), 0u);
    engine::SceneObject& pop = engine::Instantiate(*library.FindTemplate("pop"));
    auto& authored = *pop.GetComponent<engine::FeedbackPlayer>();
    engine::SceneObject& body = *pop.FindChild("Body");
    EXPECT_EQ(authored.Time(), engine::FeedbackTime::Real);
    // Stops the test on a mismatch, as the lines below index the steps up to 12.
    ASSERT_EQ(authored.Steps().Count(), 13u);
    // A cast to a reference throws on the wrong type, so each of these casts also checks that the
    // step was built as the authored type.
    const auto& scale = dynamic_cast<const engine::ScaleStep&>(authored.Steps().At(0));
    EXPECT_EQ(scale.target.TryGet(), &body);
    EXPECT_EQ(scale.ease, engine::Ease::OutBack);
    EXPECT_EQ(dynamic_cast<const engine::TintStep&>(authored.Steps().At(3)).loopType,
              engine::LoopType::PingPong);
    EXPECT_FALSE(authored.Steps().At(4).active);
    EXPECT_EQ(dynamic_cast<const engine::SoundStep&>(authored.Steps().At(5)).clip.Name(), "sounds/hit");
    EXPECT_EQ(dynamic_cast<const RecordStep&>(authored.Steps().At(9)).name, "custom");
    EXPECT_TRUE(authored.Steps().At(10).IsHold());
    const auto& particles = dynamic_cast<const engine::ParticlesStep&>(authored.Steps().At(12));
    EXPECT_EQ(particles.action, engine::ParticlesAction::StopAndClear);
    EXPECT_FALSE(particles.withChildren);

    authored.Play();
    // Already at the start of the scale with no frame run: Play applies the first values itself.
    // The call step and the custom step have run by now too.
    EXPECT_EQ(body.Transform().LocalScale(), (engine::Vector3{0.f, 0.f, 1.f}));
    EXPECT_TRUE(pop.FindChild("Body/Spark")->ActiveSelf());
    EXPECT_EQ(pop.GetComponent<Counter>()->count, 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"custom"}));
    Frames(50);
    // The hold at index 10 keeps the player paused until Resume; the steps after it wait.
    EXPECT_TRUE(authored.IsPaused());
    EXPECT_NEAR(body.Transform().LocalEulerAngles().z, 90.f, 1e-3f);
    authored.Resume();
    Frame();
    // One frame after resuming, the body is gone, so the spark below it has to be checked earlier.
    EXPECT_EQ(pop.FindChild("Body"), nullptr);
    EXPECT_FALSE(authored.IsPlaying());
}

TEST_F(FeedbackContent, TotalDurationIsReadFromATemplateWithoutAnInstance) {
    ASSERT_EQ(Load("good").Count(), 0u);
    const engine::Template& pop = *library.FindTemplate("pop");
    // Compared again after the duration is read, to show that no hidden instance was made for it.
    const std::size_t objects = engine::ObjectRegistry::LiveCount();
    EXPECT_EQ(engine::FeedbackPlayer::TotalDuration(pop), 0.75f);
    EXPECT_EQ(engine::ObjectRegistry::LiveCount(), objects);
    // No value at all, which callers can tell from a duration of zero.
    EXPECT_EQ(engine::FeedbackPlayer::TotalDuration(*library.FindTemplate("plain")), std::nullopt);
    EXPECT_EQ(engine::Instantiate(pop).GetComponent<engine::FeedbackPlayer>()->TotalDuration(), 0.75f);
}

TEST_F(FeedbackContent, AClonePlaysOnItsOwnObjects) {
    ASSERT_EQ(Load("good").Count(), 0u);
    engine::SceneObject& original = engine::Instantiate(*library.FindTemplate("pop"));
    auto& source = *original.GetComponent<engine::FeedbackPlayer>();
    // Cloned while playing, to show that the copy gets the steps but not the running state.
    source.Play();
    // Cloning the component brings its whole object along, children included, so the copy has a
    // Body of its own for the step to target.
    auto& copy = engine::Clone(source);
    ASSERT_EQ(copy.Steps().Count(), source.Steps().Count());
    const auto& scale = dynamic_cast<const engine::ScaleStep&>(copy.Steps().At(0));
    EXPECT_EQ(scale.target.TryGet(), copy.Object().FindChild("Body"));
    EXPECT_FALSE(copy.IsPlaying());

    copy.Play();
    copy.Stop(); // stops the copy's tweens, not the original's
    Frames(10);
    // The original's tween has gone on for ten frames, while the copy's body still has the start
    // scale that its own Play set.
    EXPECT_NE(original.FindChild("Body")->Transform().LocalScale(), (engine::Vector3{0.f, 0.f, 1.f}));
    EXPECT_EQ(copy.Object().FindChild("Body")->Transform().LocalScale(), (engine::Vector3{0.f, 0.f, 1.f}));
}

TEST_F(FeedbackContent, BadStepsAreReportedWithFileAndLine) {
    const engine::ContentErrors errors = Load("bad");
    const std::string text = errors.Text();
    EXPECT_EQ(errors.Count(), 4u) << text;
    EXPECT_NE(text.find("broken.yaml:4: FeedbackPlayer.steps[0]: unknown feedback step \"WiggleStep\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("broken.yaml:5: FeedbackPlayer.steps[1]"), std::string::npos) << text;
    EXPECT_NE(text.find("broken.yaml:6: FeedbackPlayer.steps[2].duration"), std::string::npos) << text;
    EXPECT_NE(text.find("broken.yaml:7: FeedbackPlayer.steps[3].delay: unknown field"), std::string::npos)
        << text;
}

} // namespace
} // namespace feedback_tests
