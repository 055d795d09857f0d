// Puts templates and scenes together: a body's base template first, then the
// body's own settings over it (components merge field by field, children by
// name), with nested templates expanded where a child extends one. Then every
// reference to an object inside the tree is resolved against the file where it
// was written, and required fields are checked.
#pragma once

#include <unordered_map>

#include <engine/content/content_errors.h>
#include <engine/content/object_body.h>
#include <engine/content/template.h>

namespace engine::detail {

/// The body of each template's file.
using TemplateDocuments = std::unordered_map<const Template*, const ObjectBody*>;

/// The whole tree of a template; its root is named after the last part of the template's name.
TemplateNode ExpandTemplate(const Template& target, const TemplateDocuments& documents,
                            ContentErrors& errors);

/// The tree of a scene: its root stands for the scene and is no object; its children are the roots.
TemplateNode ExpandScene(const ObjectBody& body, const TemplateDocuments& documents, ContentErrors& errors);

} // namespace engine::detail
