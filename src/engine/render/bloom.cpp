/*
 * Binds Bloom's settings to their names in content and sets their limits there; the setters in the
 * header apply no limits.
 */
#include <engine/render/bloom.h>

namespace engine {

void Bloom::Describe(Schema<Bloom>& schema) {
    schema.Field("intensity", &Bloom::_intensity).AtLeast(0.f);
    schema.Field("threshold", &Bloom::_threshold).AtLeast(0.f);
    schema.Field("scatter", &Bloom::_scatter).AtLeast(0.f).AtMost(1.f);
    schema.Field("tint", &Bloom::_tint);
    schema.Field("highQualityFiltering", &Bloom::_highQualityFiltering);
}

} // namespace engine
