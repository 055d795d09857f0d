/*
 * Makes the tween types readable from content by pairing text names with members and enum values.
 * The Describe functions bind each record's fields to the keys that content uses, and
 * RegisterTweenTypes adds the enums and then the records to a registry. The strings are the
 * content format: changing one breaks content written with the old name, while a C++ member can be
 * renamed behind its string.
 */
#include <engine/content/content_registry.h>
#include <engine/tween/tween_content.h>
#include <engine/tween/tween_settings.h>

namespace engine {

void CurveKey::Describe(Schema<CurveKey>& schema) {
    schema.Field("time", &CurveKey::time);
    schema.Field("value", &CurveKey::value);
    schema.Field("inTangent", &CurveKey::inTangent);
    schema.Field("outTangent", &CurveKey::outTangent);
}

void TweenSettings::Describe(Schema<TweenSettings>& schema) {
    // Zero is allowed: once the delay has passed, AdvanceValue writes the final value in one step
    // and never divides by the duration.
    schema.Field("duration", &TweenSettings::duration).AtLeast(0.f);
    // Waited out once, before the first loop: delay 0.1, duration 0.4 and 2 loops end at 0.9
    // seconds.
    schema.Field("delay", &TweenSettings::delay).AtLeast(0.f);
    schema.Field("ease", &TweenSettings::ease);
    schema.Field("curve", &TweenSettings::curve);
    // No lower bound, because a negative count is meaningful: the tween loops forever.
    schema.Field("loops", &TweenSettings::loops);
    // Also decides where the tween ends: PingPong with 2 loops finishes back at the start value,
    // with 3 at the end value.
    schema.Field("loopType", &TweenSettings::loopType);
    schema.Field("time", &TweenSettings::time);
    schema.Field("writeStartAtOnce", &TweenSettings::writeStartAtOnce);
}

void RegisterTweenTypes(ContentRegistry& registry) {
    // Written out by hand, so an ease added to the enum also needs an entry here before content
    // can name it.
    registry.AddEnum<Ease>("Ease",
                           {
                               {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
                               {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
                               {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
                               {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
                               {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
                               {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
                               {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
                               {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
                               {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
                               {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
                               {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
                               {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
                               {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
                               {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
                               {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
                               {"InOutBounce", Ease::InOutBounce},
                           });
    registry.AddEnum<LoopType>("LoopType",
                               {{"Restart", LoopType::Restart}, {"PingPong", LoopType::PingPong}});
    registry.AddEnum<TweenTime>("TweenTime", {
                                                 {"Scaled", TweenTime::Scaled},
                                                 {"Real", TweenTime::Real},
                                                 {"PhysicsStep", TweenTime::PhysicsStep},
                                                 {"BeforeLateUpdate", TweenTime::BeforeLateUpdate},
                                             });
    registry.AddRecord<CurveKey>("CurveKey");
    registry.AddRecord<TweenSettings>("TweenSettings");
}

} // namespace engine
