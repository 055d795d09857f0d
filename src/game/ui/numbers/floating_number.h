// FloatingNumber: the base of the short-lived popups that rise where something
// happened (damage, resources, run buffs, a new recipe). A popup comes from its
// kind's spawner, runs one animation and goes back:
//
//   1. full opacity; a drift of the world x and y to a random offset within
//      `movement` and back (ping-pong, two half durations, z untouched);
//   2. a pop of the local scale's x and y from 1 to the peak scale over one half;
//   3. then a fade to 0 and a shrink to 0 over the second half;
//   4. once shrink, drift and fade are done, ReleaseNumber hands it back.
//
// Scale multipliers and duration multipliers below 0 count as 0. Tweens run on
// scaled game time, so popups freeze while the game is paused. A popup that is
// destroyed mid-animation ends quietly without a release.
//
// The label, every graphic below (inactive ones too, gathered at creation) and
// the config are the template's. Without a config the popup uses the
// animation record's defaults.
#pragma once

#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/graphics/text.h>
#include <game/ui/numbers/floating_number_animation_config.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class FloatingNumber : public engine::Component {
public:
    /// The config's animation, or the defaults without one.
    const FloatingNumberAnimationConfig::Animation& Animation() const;

    /// Starts the animation with this peak scale and half duration (seconds); does not wait.
    void Animate(float scale, float halfDuration);
    /// Peak max(0, scaleMultiplier) x maximumScale, half duration max(0, durationMultiplier) x duration / 2.
    void AnimateWithMultipliers(float scaleMultiplier, float durationMultiplier);
    void Animate() { AnimateWithMultipliers(1.f, 1.f); }
    /// Gives the popup back to its own spawner.
    virtual void ReleaseNumber() = 0;

    /// Every gathered graphic that still exists keeps its colour and takes this alpha.
    void SetAlpha(float alpha);

    engine::Text* Label() const { return _text.TryGet(); }

protected:
    FloatingNumber() = default;
    void OnCreate() override;

    template <class T>
    static void DescribeNumber(engine::Schema<T>& schema) {
        schema.Field("_text", &FloatingNumber::_text);
        schema.Field("_config", &FloatingNumber::_config);
    }

    engine::Ref<engine::Text> _text;
    engine::Ref<FloatingNumberAnimationConfig> _config;

private:
    engine::Task<> AnimateRoutine(float scale, float halfDuration, engine::CancellationToken token);

    std::vector<engine::Ref<engine::Graphic>> _graphics;
};

/// The popup's world x and y become the value; z stays.
void SetWorldXY(engine::SceneObject& target, const engine::Vector2& position);
/// The popup's local scale x and y become the value; z stays.
void SetLocalScaleXY(engine::SceneObject& target, const engine::Vector2& scale);

} // namespace game::ui
