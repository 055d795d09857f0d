// Template: a parsed, put-together object tree from which instances are made.
// Its Id() is the key by which pools tell templates apart. TemplateRef<T> is
// the field type that names a template whose root carries a T.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <engine/content/content_type.h>
#include <engine/content/value.h>
#include <engine/core/engine_object.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>

namespace engine {

namespace detail {

struct TemplateComponent {
    const ContentType* type = nullptr;
    ValueRecord fields;
};

/// One object of a template or scene, with everything its bases and nested templates give it.
struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position{0.f};
    Vector3 rotation{0.f}; ///< Euler degrees, so that 270 written reads 270 on the instance.
    Vector3 scale{1.f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    /// While templates are put together: the expansions of files rooted at this node.
    std::vector<std::uint32_t> scopes;
};

} // namespace detail

class Template final : public EngineObject {
public:
    explicit Template(std::string name);
    ~Template() override;

    const detail::TemplateNode& Root() const noexcept { return _root; }
    /// Objects in the tree, the root included.
    std::size_t ObjectCount() const noexcept { return _objectCount; }

    /// True when the root carries a component of a type that `accepts`.
    bool RootCarries(bool (*accepts)(const ContentType& type)) const;
    template <class T>
    bool RootCarries() const {
        return RootCarries(&IsA<T>);
    }

    /// For the content library: the tree, once put together.
    void SetTree(detail::TemplateNode root);

private:
    detail::TemplateNode _root;
    std::size_t _objectCount = 1;
};

template <class T>
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template& target)
        : _template(target) {}

    /// The template, or nullptr when none is set.
    const Template* TryGet() const noexcept { return _template.TryGet(); }
    /// The template; raises DeadReferenceError when none is set.
    const Template& Get() const { return _template.Get(); }
    explicit operator bool() const noexcept { return _template.IsAlive(); }
    bool IsUnset() const noexcept { return _template.IsUnset(); }

    friend bool operator==(const TemplateRef& a, const TemplateRef& b) noexcept {
        return a._template == b._template;
    }

private:
    Ref<const Template> _template;
};

} // namespace engine
