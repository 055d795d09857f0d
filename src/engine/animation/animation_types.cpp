/*
 * Registers what content may author for animation, and fills the animated property table with the
 * engine's own entries. Each entry pairs a name with a setter that changes one float of a
 * transform, sprite colour or light. The transform and colour setters read the whole value, change
 * one part and write it back, so curves on different parts of one value can work side by side.
 */
#include <utility>

#include <engine/animation/animated_property.h>
#include <engine/animation/animation_clip.h>
#include <engine/animation/animation_types.h>
#include <engine/animation/animator.h>
#include <engine/animation/animator_controller.h>
#include <engine/animation/clip_player.h>
#include <engine/content/content_registry.h>
#include <engine/render/light.h>
#include <engine/render/sprite_renderer.h>

namespace engine {
namespace {

// Adds fourteen properties: nine for the pose, four colour channels and one light intensity.
void AddEngineProperties() {
    constexpr const char* AXES[] = {"x", "y", "z"};
    // With i = 1 the suffix is ".y", which gives "localPosition.y", "localScale.y" and
    // "localEulerAngles.y". The setters capture `i` by value because they are called long after
    // this loop has ended.
    for (glm::length_t i = 0; i < 3; ++i) {
        const std::string axis = std::string(".") + AXES[i];
        AnimatedProperties::AddTransform("localPosition" + axis, [i](engine::Transform& transform, float v) {
            // Starting from the current position keeps the other two axes as they are.
            Vector3 position = transform.LocalPosition();
            position[i] = v;
            transform.SetLocalPosition(position);
        });
        AnimatedProperties::AddTransform("localScale" + axis, [i](engine::Transform& transform, float v) {
            Vector3 scale = transform.LocalScale();
            scale[i] = v;
            transform.SetLocalScale(scale);
        });
        AnimatedProperties::AddTransform("localEulerAngles" + axis,
                                         [i](engine::Transform& transform, float v) {
                                             Vector3 angles = transform.LocalEulerAngles();
                                             angles[i] = v;
                                             transform.SetLocalEulerAngles(angles);
                                         });
    }
    // Member pointers let one setter body serve all four channels. Each lambda copies its pointer,
    // so nothing refers to this local array once the function returns.
    const std::pair<const char*, float Color::*> channels[] = {
        {"color.r", &Color::r}, {"color.g", &Color::g}, {"color.b", &Color::b}, {"color.a", &Color::a}};
    for (const auto& [name, channel] : channels) {
        AnimatedProperties::Add<SpriteRenderer>("SpriteRenderer", name,
                                                [channel](SpriteRenderer& renderer, float v) {
                                                    Color color = renderer.GetColor();
                                                    color.*channel = v;
                                                    renderer.SetColor(color);
                                                });
    }
    AnimatedProperties::Add<Light>("Light", "intensity",
                                   [](Light& light, float v) { light.SetIntensity(v); });
}

} // namespace

// The property table accepts repeated names by replacing the entry, but the registry does not
// accept a type twice, so call this once for each registry.
void RegisterAnimationTypes(ContentRegistry& registry) {
    AddEngineProperties();
    // These strings are the spellings that content uses for the values; renaming one breaks the
    // assets that name it.
    registry.AddEnum<AnimatorParameterType>("AnimatorParameterType",
                                            {{"Float", AnimatorParameterType::Float},
                                             {"Bool", AnimatorParameterType::Bool},
                                             {"Trigger", AnimatorParameterType::Trigger}});
    registry.AddEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                            {{"If", AnimatorConditionMode::If},
                                             {"IfNot", AnimatorConditionMode::IfNot},
                                             {"Greater", AnimatorConditionMode::Greater},
                                             {"Less", AnimatorConditionMode::Less}});
    registry.AddRecord<ClipCurve>("ClipCurve");
    registry.AddRecord<AnimatorParameter>("AnimatorParameter");
    registry.AddRecord<AnimatorCondition>("AnimatorCondition");
    registry.AddRecord<AnimatorTransition>("AnimatorTransition");
    registry.AddRecord<AnimatorState>("AnimatorState");
    registry.AddDataAsset<AnimationClip>("AnimationClip");
    registry.AddDataAsset<AnimatorController>("AnimatorController");
    registry.AddComponent<Animator>("Animator");
    registry.AddComponent<ClipPlayer>("ClipPlayer");
}

} // namespace engine
