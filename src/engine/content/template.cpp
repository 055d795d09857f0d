/*
 * Holds a finished object tree and answers questions about it. The object count is taken once,
 * when the tree is set, so reading it later needs no walk.
 */
#include <engine/content/template.h>

namespace engine {
namespace {

std::size_t CountObjects(const detail::TemplateNode& node) {
    std::size_t count = 1;
    for (const detail::TemplateNode& child : node.children)
        count += CountObjects(child);
    return count;
}

} // namespace

Template::Template(std::string name)
    : EngineObject(std::move(name)) {}

Template::~Template() = default;

bool Template::RootCarries(bool (*accepts)(const ContentType& type)) const {
    for (const detail::TemplateComponent& component : _root.components) {
        if (accepts(*component.type)) return true;
    }
    return false;
}

void Template::SetTree(detail::TemplateNode root) {
    _root = std::move(root);
    // Counts the stored tree, because the parameter has been moved from by now.
    _objectCount = CountObjects(_root);
}

} // namespace engine
