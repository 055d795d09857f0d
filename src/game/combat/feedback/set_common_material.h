// SetCommonMaterial: gives a group of renderers one material of their own,
// apart from everyone else's, so that a change made to it (a flash, a
// dissolve) reaches the whole group and nothing beyond. When created it copies
// the first renderer's shared material, hands the copy to every listed
// renderer and removes itself. Without a first renderer or its material it
// changes nothing.
//
//   components:
//     SetCommonMaterial: { _renderers: [Body, Body/Hat] }
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/render/renderer.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class SetCommonMaterial final : public engine::Component {
public:
    static void Describe(engine::Schema<SetCommonMaterial>& schema);

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

} // namespace game::combat
