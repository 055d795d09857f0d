#include <engine/content/instance_builder.h>
#include <engine/content/scene_content.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/world.h>

namespace engine::detail {

void BuildScene(const SceneContent& content, Scene& scene) {
    World& world = World::Current();
    if (&world.Scenes().ActiveScene() != &scene) {
        throw InvalidOperationError("The scene \"" + content.name +
                                    "\" is built into the active scene only.");
    }
    InstanceBuild build;
    build.objects.push_back(nullptr); // the scene itself
    std::vector<SceneObject*> roots;
    for (const TemplateNode& node : content.root.children) {
        SceneObject& root = BuildObjects(node, nullptr, build);
        if (node.active) roots.push_back(&root);
    }
    ApplyFields(content.root, build);
    world.Runtime().ActivateTogether(roots);
}

} // namespace engine::detail
