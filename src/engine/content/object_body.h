// ObjectBody: what one content file says about one object, before its bases
// and nested templates are merged in. A template file is the body of its root:
//
//   extends: props/torch          # optional: start from this template
//   active: true                  # optional, true by default
//   layer: 3                      # optional, 0 to 31
//   position: [0, 1, 0]           # local; optional
//   rotation: [0, 0, 90]          # local Euler degrees; optional
//   scale: [1, 1, 1]              # optional
//   components:
//     Torch: { recoverTime: 3 }   # one component of each type, by its registered name
//   children:
//     Flame:                      # children by name; each is a body too, and may extend a template
//       components:
//         Light: { color: "#7fd4ff" }
//
// A scene file holds one key, `objects`, a map of root objects written like children.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <engine/content/content_node.h>
#include <engine/content/content_type.h>
#include <engine/content/field_context.h>
#include <engine/content/value.h>
#include <engine/core/math_types.h>

namespace engine {

class Template;

namespace detail {

struct ComponentBody {
    const ContentType* type = nullptr;
    ValueRecord fields;
};

struct ObjectBody {
    /// The key it has among its parent's children.
    std::string name;
    SourceMark mark;
    /// The object's path in its file ("torch/Flame"), as messages name it.
    std::string label;
    const Template* base = nullptr;
    int baseLine = 0;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentBody> components;
    std::vector<ObjectBody> children;
};

/// Reads a template file's root, or a child, named `label` in messages.
ObjectBody ReadObjectBody(const ContentNode& map, const std::string& label, ReadContext& context);
/// Reads a scene file: a body whose children are the scene's roots.
ObjectBody ReadSceneBody(const ContentNode& map, const std::string& label, ReadContext& context);

} // namespace detail
} // namespace engine
