// A scene file, parsed and put together once; building it makes the scene's
// roots (each inactive until all are ready) and then activates together those
// authored active, so that create and enable run in execution order across the
// whole scene.
#pragma once

#include <string>

#include <engine/content/template.h>
#include <engine/scene/scene.h>

namespace engine::detail {

struct SceneContent {
    std::string name;
    /// Stands for the scene; its children are the roots.
    TemplateNode root;
};

/// Builds the content into the scene, which must be the active one (as it is inside a SceneBuilder).
void BuildScene(const SceneContent& content, Scene& scene);

} // namespace engine::detail
