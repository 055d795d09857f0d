/*
 * Turns authored bodies into one tree in two phases. Expansion applies a base before the body that
 * extends it, and gives every file it expands a scope number, put both on the node where the file
 * is rooted and on the inner references written in it. Finish then runs over the complete tree,
 * turns scope and path into a depth-first index and checks required fields. An Expander serves a
 * single tree, since its scope counter and its stack of open templates belong to that tree.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/content/template_expander.h>

namespace engine::detail {
namespace {

class Expander {
public:
    Expander(const TemplateDocuments& documents, ContentErrors& errors)
        : _documents(documents)
        , _errors(errors) {}

    /// Builds the node from the template's file and, before it, its bases'.
    void ExpandDocument(const Template& target, TemplateNode& node) {
        const auto found = _documents.find(&target);
        if (found == _documents.end()) return; // its file could not be read; that was reported
        const ObjectBody& body = *found->second;
        // The template stays on the stack while its base and its children expand, so Enters sees a
        // cycle through either. Popping it afterwards lets the same template appear again
        // elsewhere in the tree.
        _stack.push_back(&target);
        if (body.base && Enters(*body.base, body)) ExpandDocument(*body.base, node);
        const std::uint32_t scope = NewScope();
        // A node collects one scope per file rooted at it. If B extends A and neither nests
        // templates, A's expansion records 1 and B's records 2 on the same node, so paths from
        // both files start here.
        node.scopes.push_back(scope);
        ApplyBody(body, node, scope);
        _stack.pop_back();
    }

    void ApplyBody(const ObjectBody& body, TemplateNode& node, std::uint32_t scope) {
        if (body.active) node.active = *body.active;
        if (body.layer) node.layer = *body.layer;
        if (body.position) node.position = *body.position;
        if (body.rotation) node.rotation = *body.rotation;
        if (body.scale) node.scale = *body.scale;
        for (const ComponentBody& component : body.components) {
            ValueRecord fields = component.fields;
            // The stamp goes on a copy, so the body itself stays at LOCAL_SCOPE and can be
            // expanded again under another scope.
            ForEachInnerRef(fields, [scope](InnerRef& ref) { ref.scope = scope; });
            auto existing =
                std::find_if(node.components.begin(), node.components.end(),
                             [&](const TemplateComponent& c) { return c.type == component.type; });
            // Types are compared for identity, so a component of a derived type is added beside
            // the inherited one instead of merging with it.
            if (existing != node.components.end()) {
                MergeRecord(existing->fields, fields);
            } else {
                node.components.push_back({component.type, std::move(fields)});
            }
        }
        for (const ObjectBody& childBody : body.children) {
            auto existing =
                std::find_if(node.children.begin(), node.children.end(),
                             [&](const TemplateNode& child) { return child.name == childBody.name; });
            if (existing != node.children.end()) {
                // The inherited child is already built, so a new base is reported and skipped,
                // while the body's other settings still apply.
                if (childBody.base) {
                    _errors.Add(childBody.mark.File(), childBody.baseLine, childBody.label + ".extends",
                                "an inherited child keeps the template it has");
                }
                ApplyBody(childBody, *existing, scope);
                continue;
            }
            TemplateNode child;
            if (childBody.base && Enters(*childBody.base, childBody)) ExpandDocument(*childBody.base, child);
            // Expansion does not name the node it fills; the name comes from the body that places
            // the child, and extending bodies find the child by it.
            child.name = childBody.name;
            // These settings are written in the enclosing file, so they take its scope: their
            // paths start at that file's root, not at this child.
            ApplyBody(childBody, child, scope);
            node.children.push_back(std::move(child));
        }
    }

    std::uint32_t NewScope() { return ++_lastScope; }

    /// Resolves the tree's inner references and checks its required fields.
    void Finish(TemplateNode& root, bool isScene) {
        std::vector<TemplateNode*> flat;
        // The pointers lead into the children vectors, so no node may be added, removed or moved
        // until Finish is done.
        Flatten(root, flat);
        std::unordered_map<const TemplateNode*, std::uint32_t> indexOf;
        // Indexed by scope number, hence the extra slot. Slot 0 is LOCAL_SCOPE, which NewScope
        // skips by counting from 1, so it stays at NO_NODE.
        std::vector<std::uint32_t> scopeRoot(_lastScope + 1, InnerRef::NO_NODE);
        for (std::uint32_t i = 0; i < flat.size(); ++i) {
            indexOf.emplace(flat[i], i);
            for (std::uint32_t scope : flat[i]->scopes)
                scopeRoot[scope] = i;
        }
        const char* where = isScene ? "this scene" : "this template";
        for (TemplateNode* node : flat) {
            for (TemplateComponent& component : node->components) {
                ForEachInnerRef(component.fields, [&](InnerRef& ref) {
                    ref.node = InnerRef::NO_NODE;
                    const std::uint32_t start =
                        ref.scope < scopeRoot.size() ? scopeRoot[ref.scope] : InnerRef::NO_NODE;
                    const TemplateNode* target =
                        start == InnerRef::NO_NODE ? nullptr : Follow(*flat[start], ref.path);
                    // The path "." written in a scene's own file lands on the scene root and is
                    // reported like a missing object.
                    if (!target || (isScene && target == &root)) {
                        Report(ref, "no object \"" + ref.path + "\" in " + where);
                    } else if (!Carries(*target, ref)) {
                        Report(ref, "\"" + ref.path + "\" has no " + ref.targetName);
                    } else {
                        ref.node = indexOf.at(target);
                    }
                });
                // Checked only now, because a field that a base leaves out may be filled in by a
                // body that extends it.
                SchemaBase::CheckRequired(component.fields, _errors);
            }
            // scopeRoot already holds what the scopes said, so clearing them does not affect the
            // nodes still to be resolved.
            node->scopes.clear();
        }
    }

private:
    /// False, after reporting it, when the body's base is being expanded already.
    bool Enters(const Template& base, const ObjectBody& body) {
        // With A open and its base B open above it, a child in B that extends A is refused; the
        // caller then goes on without that base.
        if (std::find(_stack.begin(), _stack.end(), &base) == _stack.end()) return true;
        _errors.Add(body.mark.File(), body.baseLine, body.label + ".extends",
                    "\"" + base.Name() + "\" contains or extends itself");
        return false;
    }

    // Parents come before their children: a root with children a and b, where a holds c, gives
    // root 0, a 1, c 2 and b 3.
    static void Flatten(TemplateNode& node, std::vector<TemplateNode*>& flat) {
        flat.push_back(&node);
        for (TemplateNode& child : node.children)
            Flatten(child, flat);
    }

    // Takes one name per turn: "arm/hand" finds arm under the start, then hand under arm. A
    // missing name ends the walk with null, an empty path ends at the start, and among siblings of
    // the same name the first is taken.
    static const TemplateNode* Follow(const TemplateNode& start, std::string_view path) {
        if (path == ".") return &start;
        const TemplateNode* current = &start;
        while (current && !path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            const auto next = std::find_if(current->children.begin(), current->children.end(),
                                           [&](const TemplateNode& child) { return child.name == name; });
            current = next == current->children.end() ? nullptr : &*next;
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return current;
    }

    static bool Carries(const TemplateNode& node, const InnerRef& ref) {
        if (!ref.accepts && !ref.component) return true;
        return std::any_of(node.components.begin(), node.components.end(), [&](const TemplateComponent& c) {
            return ref.component ? c.type->IsA(*ref.component) : ref.accepts(*c.type);
        });
    }

    void Report(const InnerRef& ref, std::string message) {
        _errors.Add(ref.mark.File(), ref.mark.line, ref.field, std::move(message));
    }

    const TemplateDocuments& _documents;
    ContentErrors& _errors;
    std::vector<const Template*> _stack;
    std::uint32_t _lastScope = InnerRef::LOCAL_SCOPE;
};

// "enemies/orc" gives "orc"; a name without a slash comes back whole.
std::string LastPart(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

TemplateNode ExpandTemplate(const Template& target, const TemplateDocuments& documents,
                            ContentErrors& errors) {
    Expander expander(documents, errors);
    TemplateNode root;
    expander.ExpandDocument(target, root);
    root.name = LastPart(target.Name());
    expander.Finish(root, false);
    return root;
}

TemplateNode ExpandScene(const ObjectBody& body, const TemplateDocuments& documents, ContentErrors& errors) {
    Expander expander(documents, errors);
    TemplateNode root;
    // The body is passed in directly instead of being looked up by template, so the scope that
    // ExpandDocument would open is opened here.
    const std::uint32_t scope = expander.NewScope();
    root.scopes.push_back(scope);
    expander.ApplyBody(body, root, scope);
    expander.Finish(root, true);
    return root;
}

} // namespace engine::detail
