#include <stdexcept>

#include "hazards_fixture.h"
#include <support/data_folder.h>

#include <engine/audio/audio_source.h>
#include <engine/audio/loopback_fixture.h>
#include <engine/content/instantiate.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/material.h>
#include <engine/render/shader.h>
#include <engine/render/sprite_renderer.h>
#include <foundation/pooling/multi_pool.h>
#include <game/dungeon/hazards/goo_stream_behaviour.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/flow/game_boot.h>

namespace {

using engine::Vector3;
using game::dungeon::GooStreamBehaviour;
using game::dungeon::Hazard;
using game::dungeon::SewerLightController;

class StreamPool final : public foundation::MultiPool<Hazard> {};

/// The game's own goo stream, drawn from a hazard pool, and a sewer opening on the left wall
/// with its spawn point, as the dungeon holds them.
class GooStreamTest : public audio_test::LoopbackTest {
protected:
    GooStreamTest() {
        pool = &Object("Hazards").AddComponent<StreamPool>();
        streams = (*pool)[engine::TemplateRef<Hazard>(Named("hazards/goo_stream"))];
        spawnPoint = &Object("LeftUp");
        spawnPoint->Transform().SetPosition({-17.5f, 3.f, 0.f});
        engine::SceneObject& opening = engine::Instantiate(Named("hazards/sewer_opening"),
                                                           engine::Placement::Under(spawnPoint->Transform()));
        sewer = opening.GetComponent<SewerLightController>();
    }

    /// The game as it starts: its layers, composites, content and string tables.
    engine::ContentLibrary& BootGame() {
        EXPECT_TRUE(game::flow::Boot(world).IsEmpty());
        return engine::ContentLibrary::Current();
    }
    const engine::Template& Named(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("the game has no ") + name);
        return *found;
    }

    /// A stream placed as the scheduler places one: at the pose, then told its spawn point.
    GooStreamBehaviour& Stream(Vector3 at, float degrees, engine::SceneObject* from = nullptr) {
        Hazard& hazard = streams.Get(at, glm::angleAxis(glm::radians(degrees), Vector3(0.f, 0.f, 1.f)));
        auto& stream = *hazard.GetComponent<GooStreamBehaviour>();
        if (from) stream.InitializeSpawnContext(*from);
        return stream;
    }
    static engine::BoxCollider& Body(const GooStreamBehaviour& stream) {
        return *stream.Object().FindChild("Body")->GetComponent<engine::BoxCollider>();
    }
    /// Where the collider begins and ends along the stream.
    static std::pair<float, float> Span(const GooStreamBehaviour& stream) {
        const engine::BoxCollider& body = Body(stream);
        return {body.Offset().x - body.Size().x / 2.f, body.Offset().x + body.Size().x / 2.f};
    }
    float MouthX() const { return sewer->Object().FindChild("Mouth")->Transform().LocalScale().x; }
    /// Seconds of game time at 60 frames a second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    testing_support::TemporaryDataFolder dataFolder;
    engine::ContentLibrary& library = BootGame();
    StreamPool* pool = nullptr;
    StreamPool::Handle streams;
    engine::SceneObject* spawnPoint = nullptr;
    SewerLightController* sewer = nullptr;
};

TEST_F(GooStreamTest, GooStream_LengthIsTheWayThroughTheRoomAlongItsRightAxis) {
    struct Case {
        Vector3 at;
        float degrees;
        float length;
    };
    const Case cases[] = {
        {{-17.5f, 0.f, 0.f}, 0.f, 35.f},     // from the left wall across
        {{0.f, 7.725f, 0.f}, 270.f, 15.45f}, // from the back wall down
        {{10.f, -2.f, 0.f}, 180.f, 27.5f},   // from inside the room to the left wall
        {{20.f, 0.f, 0.f}, 0.f, 35.f},       // outside, pointing away: the room's width
        {{0.f, 9.f, 0.f}, 90.f, 15.45f},     // outside, pointing away upward: the room's height
    };
    for (const Case& c : cases) {
        GooStreamBehaviour& stream = Stream(c.at, c.degrees);
        EXPECT_NEAR(stream.GetScaleFactor(), c.length, 1e-3f)
            << c.at.x << ", " << c.at.y << " at " << c.degrees;
        stream.Object().GetComponent<Hazard>()->Release();
    }
}

TEST_F(GooStreamTest, GooStream_GrowsHoldsRetractsFromTheOpeningAndGivesItselfBack) {
    sewer->BeginWarningCharge(1.f);
    Seconds(1.f);
    sewer->OnStreamErupted();
    GooStreamBehaviour& stream = Stream({-17.5f, 3.f, 0.f}, 0.f, spawnPoint);
    const float grow = stream.ScaleUpDuration();
    const float shrinkStart = grow + stream.LingerDuration();
    const float shrink = stream.ScaleDownDuration();
    ASSERT_EQ(stream.Mode(), GooStreamBehaviour::ScaleDownMode::RetractToExit);
    ASSERT_EQ(stream.SewerLight(), sewer);
    EXPECT_FLOAT_EQ(Body(stream).Size().x, 0.f);

    Seconds(grow / 2.f);
    EXPECT_NEAR(Span(stream).second, 17.5f, 0.6f); // halfway across
    EXPECT_NEAR(Span(stream).first, 0.f, 1e-4f);
    Seconds(grow / 2.f + 0.1f);
    EXPECT_NEAR(Span(stream).second, 35.f, 1e-3f);
    EXPECT_TRUE(stream.Object().FindChild("Start")->ActiveSelf());
    EXPECT_FALSE(stream.Object().FindChild("Tail")->ActiveSelf());
    const float swollen = MouthX();
    EXPECT_GT(swollen, sewer->OriginalScale().x);

    Seconds(shrinkStart + shrink / 2.f - grow - 0.1f); // halfway through the retraction
    EXPECT_NEAR(Span(stream).first, 17.5f, 0.6f);
    EXPECT_NEAR(Span(stream).second, 35.f, 1e-3f);
    EXPECT_FALSE(stream.Object().FindChild("Start")->ActiveSelf()); // the opening piece is gone
    EXPECT_TRUE(stream.Object().FindChild("Tail")->ActiveSelf());   // the cap follows the tail
    EXPECT_LT(MouthX(), swollen);                                   // the opening contracts
    EXPECT_TRUE(stream.Object().ActiveSelf());

    Seconds(shrink / 2.f + 0.05f);
    EXPECT_FALSE(stream.Object().ActiveSelf());
    EXPECT_EQ(streams.CountInactive(), 1);
    Seconds(0.5f);
    EXPECT_NEAR(MouthX(), sewer->OriginalScale().x, 1e-4f);
}

TEST_F(GooStreamTest, GooStream_TheBeamsShaderRepeatsTheGooWithinItsSpriteAndSlidesIt) {
    GooStreamBehaviour& stream = Stream({-17.5f, 3.f, 0.f}, 0.f, spawnPoint);
    auto& beam = *stream.Object().FindChild("Beam")->GetComponent<engine::SpriteRenderer>();
    const engine::Material& material = beam.MaterialInstance();
    for (const char* property : {"uniform vec4 _Tiling;", "uniform vec4 _Offset;", "uniform vec4 _UvRect;"})
        EXPECT_NE(material.GetShader()->Common().find(property), std::string::npos) << property;
    const engine::Vector4 uv = beam.GetSprite().Uv();
    EXPECT_EQ(material.GetVector("_UvRect"), uv) << "the goo repeats within its own sprite of the atlas";
    Seconds(1.f);
    EXPECT_GT(material.GetVector("_Tiling").x, 1.f);
    EXPECT_NE(material.GetVector("_Offset").x, 0.f) << "the goo flows";
}

TEST_F(GooStreamTest, GooStream_TheOpeningHearsOfTheNarrowingOnlyOnceItIsDue) {
    engine::AudioSource& emerge = *sewer->Object().FindChild("Emerge")->GetComponent<engine::AudioSource>();
    sewer->BeginWarningCharge(1.f);
    Seconds(1.f);
    sewer->OnStreamErupted();
    // The scheduler names the spawn point only after the stream has appeared.
    GooStreamBehaviour& stream = Stream({-17.5f, 3.f, 0.f}, 0.f);
    stream.InitializeSpawnContext(*spawnPoint);
    const float shrinkStart = stream.ScaleUpDuration() + stream.LingerDuration();
    Seconds(shrinkStart - 0.1f);
    EXPECT_TRUE(emerge.IsPlaying());
    const float rising = emerge.Volume();
    Seconds(0.2f);
    EXPECT_LT(emerge.Volume(), rising); // fading out as the stream starts to shrink
    Seconds(0.5f);
    EXPECT_FALSE(emerge.IsPlaying());
}

TEST_F(GooStreamTest, GooStream_ReleasedMidStreamAndUsedAgainLivesItsOwnFullLife) {
    sewer->OnStreamErupted();
    GooStreamBehaviour& stream = Stream({-17.5f, 3.f, 0.f}, 0.f, spawnPoint);
    const float life = stream.ScaleUpDuration() + stream.LingerDuration() + stream.ScaleDownDuration();
    Seconds(1.f);
    const float swollen = MouthX();
    stream.Object().GetComponent<Hazard>()->Release(); // the room changed
    EXPECT_EQ(stream.WidthScale(), 1.f);
    Seconds(0.5f);
    EXPECT_LT(MouthX(), swollen); // its opening was told to contract

    // Taken again at once, away from every spawn point: it grows from nothing, keeps no
    // opening of its earlier use, and the earlier use's end does not cut it short.
    GooStreamBehaviour& again = Stream({0.f, 7.725f, 0.f}, 270.f);
    ASSERT_EQ(&again, &stream);
    EXPECT_EQ(again.SewerLight(), nullptr);
    EXPECT_FLOAT_EQ(Body(again).Size().x, 0.f);
    Seconds(life - 1.f);
    EXPECT_TRUE(again.Object().ActiveSelf());
    EXPECT_NEAR(Span(again).second, 15.45f, 1e-3f);
    Seconds(1.f + 0.1f);
    EXPECT_FALSE(again.Object().ActiveSelf());
    EXPECT_EQ(streams.CountInactive(), 1);
}

TEST_F(GooStreamTest, GooStream_FramesRoundHalvesToEven) {
    GooStreamBehaviour& stream = Stream({-17.5f, 0.f, 0.f}, 0.f);
    EXPECT_EQ(stream.Frames(1.25f), 12); // 12.5 frames at ten a second
    EXPECT_EQ(stream.Frames(1.35f), 14);
    EXPECT_EQ(stream.Frames(3.f), 30);
}

/// A stream that narrows to nothing (fixtures/: one second each of growth, hold and narrowing,
/// no sprites) out of the fixture's sewer opening.
class NarrowingStreamTest : public hazards_test::HazardsTest {};

TEST_F(NarrowingStreamTest, GooStream_ANarrowingStreamKeepsItsLengthWhileItsThicknessAndItsOpeningShrink) {
    hazards_test::HazardPool& pool = AddPool();
    engine::SceneObject& spawnPoint = Object("RightDown");
    engine::SceneObject& opening =
        engine::Instantiate(Named("hazards/sewer"), engine::Placement::Under(spawnPoint.Transform()));
    auto& sewer = *opening.GetComponent<SewerLightController>();
    engine::Transform& mouth = opening.FindChild("Mouth")->Transform();
    sewer.OnStreamErupted();
    Frames(30);
    ASSERT_FLOAT_EQ(mouth.LocalScale().x, sewer.ExpandedScale().x);

    Hazard& hazard = PoolOf(pool, "hazards/narrow_goo").Get(Vector3(-17.5f, 0.f, 0.f));
    auto& stream = *hazard.GetComponent<GooStreamBehaviour>();
    stream.InitializeSpawnContext(spawnPoint);
    auto& body = *hazard.GetComponent<engine::BoxCollider>();
    Frames(120); // 2 s: held at full length and thickness
    EXPECT_NEAR(body.Size().x, 35.f, 1e-3f);
    EXPECT_NEAR(body.Size().y, 0.8f, 1e-4f);
    Frames(30); // halfway through the narrowing, on its ease
    EXPECT_NEAR(body.Size().x, 35.f, 1e-3f);
    EXPECT_NEAR(body.Size().y, 0.8f * (1.f - 0.875f), 0.02f); // cubic ease-out at one half
    EXPECT_LT(mouth.LocalScale().x, sewer.ExpandedScale().x);
    EXPECT_GT(mouth.LocalScale().x, sewer.OriginalScale().x);
    Frames(32);
    EXPECT_FALSE(hazard.IsActive());
    EXPECT_NEAR(mouth.LocalScale().x, sewer.OriginalScale().x, 1e-3f);
}

} // namespace
