// SkillTreeStation: the skill tree's lectern in the kitchen. Until the first
// dish is ever sold it waits; the first sale shows its exclamation mark, which
// then stays (nothing here hides it again). A save that has already earned
// money never shows it.
//
//   components:
//     SkillTreeStation: { _exclamationMark: Mark }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class SkillTreeStation final : public engine::Component {
public:
    static void Describe(engine::Schema<SkillTreeStation>& schema);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFirstSale();

    engine::Ref<engine::SceneObject> _exclamationMark;
};

} // namespace game::kitchen
