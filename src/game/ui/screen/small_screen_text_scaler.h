// SmallScreenTextScaler: makes one text larger on phones and tablets and on
// small screens (at most _smallScreenMaxHeight pixels high, or a shorter side
// of at most _smallScreenMaxSmallestSide), by _smallScreenMultiplier (below 1
// counts as 1): the font size, and an auto-sized text's smallest and largest
// size. It follows the screen's size and always scales from the sizes the
// text was authored with; disabling it puts those back.
//
//   components:
//     Text: { style: { size: 40 } }
//     SmallScreenTextScaler: { _smallScreenMultiplier: 1.25 }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/graphics/text.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class SmallScreenTextScaler final : public engine::Component {
public:
    static void Describe(engine::Schema<SmallScreenTextScaler>& schema);

    bool IsSmallScreen() const;
    void ApplyForCurrentScreen();
    void RestoreBaseValues();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void EnsureText();
    void CaptureBaseValues();

    engine::Ref<engine::Text> _text;
    float _smallScreenMultiplier = 1.2f;
    int _smallScreenMaxHeight = 900;
    int _smallScreenMaxSmallestSide = 800;

    float _baseFontSize = 0.f;
    float _baseFontSizeMin = 0.f;
    float _baseFontSizeMax = 0.f;
    bool _hasBaseValues = false;
    int _lastScreenWidth = -1;
    int _lastScreenHeight = -1;
};

} // namespace game::ui
