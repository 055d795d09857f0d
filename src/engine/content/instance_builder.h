// The steps that instantiating a template and building a scene share.
#pragma once

#include <span>
#include <vector>

#include <engine/content/instantiate.h>
#include <engine/content/template.h>

namespace engine::detail {

/// What one build has made, in the depth-first order of the tree's nodes.
struct InstanceBuild {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components; ///< Node by node, in each node's order.
};

/// Makes the node's object (with its components and children) under the parent, or as an
/// inactive root of the active scene when there is none. No callback runs.
SceneObject& BuildObjects(const TemplateNode& node, SceneObject* parent, InstanceBuild& build);
/// Writes every node's component fields; `build` holds what BuildObjects made for the tree.
void ApplyFields(const TemplateNode& root, const InstanceBuild& build);
/// Sets the root's parent, then its pose.
void Place(SceneObject& root, const Placement& placement);

} // namespace engine::detail
