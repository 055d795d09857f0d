// SetSharedMaterial: gives a group of renderers one private copy of a
// material, so that changing the copy (a tint, a dissolve) changes these
// renderers together and no others. It acts when created, before the
// components of the default execution order, and then destroys itself.
//
//   SetSharedMaterial: { _sharedMaterial: materials/glow, _renderers: [Body, Body/Hat] }
//
// Nothing is shared without a material (or one whose shader failed) or without
// renderers. Every listed renderer must exist; one that does not is an error,
// logged, and the others still share the copy.
#pragma once

#include <vector>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/render/material_asset.h>
#include <engine/render/renderer.h>
#include <engine/scene/component.h>

namespace foundation {

class SetSharedMaterial final : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -100;

    static void Describe(engine::Schema<SetSharedMaterial>& schema) {
        schema.Field("_sharedMaterial", &SetSharedMaterial::_sharedMaterial);
        schema.Field("_renderers", &SetSharedMaterial::_renderers);
    }

private:
    void OnCreate() override;

    engine::Ref<engine::MaterialAsset> _sharedMaterial;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

} // namespace foundation
