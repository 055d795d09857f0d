/*
 * Enlarges a text on small screens by multiplying the sizes it was authored with. The base sizes
 * are captured once, before the first scaling, and each application starts from them, so repeated
 * calls do not compound. Enabling applies the factor, OnUpdate applies it again when the screen's
 * size changes, and disabling puts the base sizes back.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <game/ui/screen/small_screen_text_scaler.h>

namespace game::ui {

void SmallScreenTextScaler::Describe(engine::Schema<SmallScreenTextScaler>& schema) {
    schema.Field("_text", &SmallScreenTextScaler::_text);
    schema.Field("_smallScreenMultiplier", &SmallScreenTextScaler::_smallScreenMultiplier);
    schema.Field("_smallScreenMaxHeight", &SmallScreenTextScaler::_smallScreenMaxHeight);
    schema.Field("_smallScreenMaxSmallestSide", &SmallScreenTextScaler::_smallScreenMaxSmallestSide);
}

void SmallScreenTextScaler::OnCreate() {
    EnsureText();
    CaptureBaseValues();
}

void SmallScreenTextScaler::OnEnable() {
    EnsureText();
    CaptureBaseValues();
    ApplyForCurrentScreen();
}

void SmallScreenTextScaler::OnUpdate() {
    const engine::Vector2Int size = engine::Screen::Size();
    if (size.x != _lastScreenWidth || size.y != _lastScreenHeight) ApplyForCurrentScreen();
}

void SmallScreenTextScaler::OnDisable() {
    RestoreBaseValues();
}

void SmallScreenTextScaler::EnsureText() {
    // An authored text is kept; the one on this object is only the fallback.
    if (!_text.IsAlive()) _text = GetComponent<engine::Text>();
}

void SmallScreenTextScaler::CaptureBaseValues() {
    const engine::Text* text = _text.TryGet();
    // A second capture after scaling would take enlarged sizes for the base, turning 20 at a
    // factor of 1.5 into 30 and then 45.
    if (_hasBaseValues || !text) return;
    const engine::TextStyle& style = text->Style();
    _baseFontSize = style.size;
    _baseFontSizeMin = style.minSize;
    _baseFontSizeMax = style.maxSize;
    _hasBaseValues = true;
}

// One passing test is enough: a mobile platform counts as small whatever its size, then the height
// and the shorter side are tried, both bounds inclusive.
bool SmallScreenTextScaler::IsSmallScreen() const {
    if (engine::Platform::IsMobile()) return true;
    const engine::Vector2Int size = engine::Screen::Size();
    if (size.y <= _smallScreenMaxHeight) return true;
    return std::min(size.x, size.y) <= _smallScreenMaxSmallestSide;
}

void SmallScreenTextScaler::ApplyForCurrentScreen() {
    engine::Text* text = _text.TryGet();
    if (!text) return;
    CaptureBaseValues();
    // A multiplier below 1 counts as 1, so the text is not shrunk: 0.8 leaves size 20 alone, while
    // 1.5 makes it 30.
    const float factor = IsSmallScreen() ? std::max(_smallScreenMultiplier, 1.f) : 1.f;
    engine::TextStyle style = text->Style();
    style.size = _baseFontSize * factor;
    // With automatic sizing the bounds take the same factor, so the range keeps its proportions.
    if (style.autoSize) {
        style.minSize = _baseFontSizeMin * factor;
        style.maxSize = _baseFontSizeMax * factor;
    }
    if (!(style == text->Style())) text->SetStyle(style);
    const engine::Vector2Int size = engine::Screen::Size();
    _lastScreenWidth = size.x;
    _lastScreenHeight = size.y;
}

void SmallScreenTextScaler::RestoreBaseValues() {
    engine::Text* text = _text.TryGet();
    if (!text || !_hasBaseValues) return;
    // Starting from the present style puts back only the three sizes and keeps whatever else has
    // changed in it.
    engine::TextStyle style = text->Style();
    style.size = _baseFontSize;
    style.minSize = _baseFontSizeMin;
    style.maxSize = _baseFontSizeMax;
    text->SetStyle(style);
}

} // namespace game::ui
