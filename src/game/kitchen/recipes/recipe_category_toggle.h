// RecipeCategoryToggle: one tab of the recipe book, beside the interface's
// toggle. Turning it on scrolls the book to its group, the tab's position
// among its parent's children; its graphic shows only while it is on, and
// `_disabledObject` only while it is off.
//
//   components:
//     Toggle: { graphic: Tab }
//     RecipeCategoryToggle: { _toggle: ., _image: Tab, _disabledObject: Dim }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Image;
class SceneObject;
class Toggle;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class RecipeCategoryToggle final : public engine::Component {
public:
    static void Describe(engine::Schema<RecipeCategoryToggle>& schema);

    /// The position among the parent's children.
    std::int32_t GroupIndex() const;
    void OnTabClicked(bool state);
    void SetGraphicEnabled(bool state);
    void SetIsOnWithoutNotify(bool value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SceneObject> _disabledObject;
    bool _started = false;
};

} // namespace game::kitchen
