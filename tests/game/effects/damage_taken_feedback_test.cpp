/*
 * Plays the hit feedback on an instantiated slime and reads the body's scale and the sprite's tint
 * at chosen moments. The fixture installs a library, loads the templates and keeps pointers into
 * the one slime it creates. Tests advance time by explicit steps, so the expected values don't
 * depend on a default frame length.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/render/sprite_renderer.h>
#include <foundation/math/closed_range.h>
#include <game/effects/damage_taken_feedback.h>

namespace {

using game::effects::DamageTakenFeedback;

class DamageTakenFeedbackTest : public testing_support::WorldTest {
protected:
    DamageTakenFeedbackTest()
        : library(engine::ContentLibrary::Install(world, Registry())) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/effects/hit_fixtures"));
        // An EXPECT, since the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        feedback =
            engine::Instantiate(*library.FindTemplate("hits/slime")).GetComponent<DamageTakenFeedback>();
        body = feedback->Object().FindChild("Body");
        sprite = body->GetComponent<engine::SpriteRenderer>();
    }

    // Static because it runs in the initializer list, before the members exist. The types have to
    // be registered before the library loads templates that name them.
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddRecord<foundation::MinMax>("MinMax");
        registry.AddComponent<DamageTakenFeedback>("DamageTakenFeedback");
        return registry;
    }

    float ScaleX() const { return body->Transform().LocalScale().x; }
    float ScaleY() const { return body->Transform().LocalScale().y; }

    engine::ContentLibrary& library;
    DamageTakenFeedback* feedback = nullptr;
    engine::SceneObject* body = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(DamageTakenFeedbackTest, DamageTakenFeedback_SquashesAndFlashesThenReturnsToRest) {
    feedback->PlayFeedbacks();
    Frame(0.125); // half the squash, the whole way to the tint
    EXPECT_NEAR(ScaleX(), 1.3f, 1e-4f);
    EXPECT_NEAR(ScaleY(), 1.15f, 1e-4f);
    // White has a green of 1, so 0 means the tint has fully replaced the rest colour.
    EXPECT_NEAR(sprite->GetColor().g, 0.f, 1e-4f);

    // 0.325 s after the hit, both the squash and the flash are over.
    Frame(0.2);
    EXPECT_NEAR(ScaleX(), 1.f, 1e-4f);
    EXPECT_NEAR(ScaleY(), 1.f, 1e-4f);
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
    EXPECT_FALSE(feedback->IsPlaying());
}

TEST_F(DamageTakenFeedbackTest, DamageTakenFeedback_ASecondHitStartsOverFromRest) {
    feedback->PlayFeedbacks();
    Frame(0.1);
    // Makes sure the body is visibly stretched, otherwise the return to exactly 1 below would
    // prove nothing.
    ASSERT_GT(ScaleX(), 1.1f);

    feedback->PlayFeedbacks();
    EXPECT_EQ(ScaleX(), 1.f);
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
    // The same 0.125 s as after a first hit gives the same 1.3, so the stretch did not build on
    // the interrupted one.
    Frame(0.125);
    EXPECT_NEAR(ScaleX(), 1.3f, 1e-4f);
}

TEST_F(DamageTakenFeedbackTest, DamageTakenFeedback_ResetPutsTheNeutralLookBack) {
    feedback->PlayFeedbacks();
    Frame(0.1);
    feedback->ResetFeedbackState();
    // No frame runs after the reset: the look is restored within the call.
    EXPECT_FALSE(feedback->IsPlaying());
    EXPECT_EQ(body->Transform().LocalScale(), engine::Vector3(1.f));
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
}

TEST_F(DamageTakenFeedbackTest, DamageTakenFeedback_ADisabledOneShowsNothing) {
    feedback->SetEnabled(false);
    feedback->PlayFeedbacks();
    Frame(0.125);
    EXPECT_EQ(ScaleX(), 1.f);
    EXPECT_FALSE(feedback->IsPlaying());
}

} // namespace
