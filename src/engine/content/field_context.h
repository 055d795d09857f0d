// What field kinds see while they read content, apply it to new objects and
// copy live objects. Reading reports to the error list and never stops at the
// first error; applying and copying cannot fail.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/content/content_node.h>
#include <engine/content/value.h>
#include <engine/core/ref.h>

namespace engine {

class ContentRegistry;
class DataAsset;
class SceneObject;
class Template;
struct EnumType;

/// The authored rules of one field.
struct FieldRules {
    bool required = false;
    std::optional<double> atLeast;
    std::optional<double> atMost;
    std::vector<std::string> formerNames;
};

/// Data assets and templates by name, for references written in content.
class AssetDirectory {
public:
    virtual DataAsset* FindAsset(std::string_view name) const = 0;
    virtual Template* FindTemplate(std::string_view name) const = 0;

protected:
    ~AssetDirectory() = default;
};

class ReadContext {
public:
    /// A check that needs every template put together first (what a template's root carries).
    using DeferredCheck = std::function<void(ContentErrors&)>;

    ReadContext(const ContentRegistry& registry, const AssetDirectory* directory, ContentErrors& errors,
                std::shared_ptr<const std::string> file, std::vector<DeferredCheck>* deferred = nullptr);

    const ContentRegistry& Registry() const noexcept { return _registry; }
    const AssetDirectory* Directory() const noexcept { return _directory; }
    const std::string& File() const noexcept { return *_file; }
    SourceMark Mark(const ContentNode& node) const { return {_file, node.line}; }

    /// Reports an error at the node, for the field being read.
    void Error(const ContentNode& at, std::string message);
    void Error(int line, std::string field, std::string message);

    /// The field being read, as messages name it ("Torch.recoverTime").
    const std::string& Field() const noexcept { return _field; }
    /// The rules of the field being read; nested numbers obey them too.
    const FieldRules* Rules() const noexcept { return _rules; }

    /// Data assets live outside scenes and may not refer to objects in one.
    bool AllowsSceneReferences() const noexcept { return _sceneReferences; }
    void SetAllowsSceneReferences(bool allows) noexcept { _sceneReferences = allows; }

    void Defer(DeferredCheck check);

    const SchemaBase* RecordSchema(std::type_index type) const;
    const EnumType* Enum(std::type_index type) const;

    /// Names a nested part of the field for as long as it lives: ".min", "[2]".
    class FieldScope {
    public:
        FieldScope(ReadContext& context, std::string_view part, const FieldRules* rules);
        FieldScope(ReadContext& context, std::size_t index);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ReadContext& _context;
        std::size_t _length;
        const FieldRules* _rules;
    };

    /// Starts a new field label (a record's own fields start from its type name).
    class LabelScope {
    public:
        LabelScope(ReadContext& context, std::string label);
        ~LabelScope();
        LabelScope(const LabelScope&) = delete;
        LabelScope& operator=(const LabelScope&) = delete;

    private:
        ReadContext& _context;
        std::string _saved;
        const FieldRules* _rules;
    };

private:
    const ContentRegistry& _registry;
    const AssetDirectory* _directory;
    ContentErrors& _errors;
    std::shared_ptr<const std::string> _file;
    std::vector<DeferredCheck>* _deferred;
    std::string _field;
    const FieldRules* _rules = nullptr;
    bool _sceneReferences = true;
};

/// Maps the depth-first node indices of a template or scene to the objects made for them.
class ApplyContext {
public:
    ApplyContext() = default;
    explicit ApplyContext(std::span<SceneObject* const> objects)
        : _objects(objects) {}
    /// The object made for the node, or nullptr (broken references resolve to none).
    SceneObject* Object(std::uint32_t node) const noexcept {
        return node < _objects.size() ? _objects[node] : nullptr;
    }

private:
    std::span<SceneObject* const> _objects;
};

/// Maps the objects and components of an original to those of its clone.
class CloneContext {
public:
    CloneContext(const std::unordered_map<ObjectId, EngineObject*>& remap, const ContentRegistry& registry)
        : _remap(&remap)
        , _registry(&registry) {}

    /// The schema of a registered record type, or nullptr.
    const SchemaBase* RecordSchema(std::type_index type) const;

    /// The clone's counterpart of a target inside the original; any other target stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        const auto found = _remap->find(ref.Id());
        if (found == _remap->end()) return ref;
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            return Ref<T>(static_cast<T*>(found->second));
        } else {
            return Ref<T>(dynamic_cast<T*>(found->second));
        }
    }
    ObjectId Remap(ObjectId id) const {
        const auto found = _remap->find(id);
        return found == _remap->end() ? id : found->second->Id();
    }

private:
    const std::unordered_map<ObjectId, EngineObject*>* _remap;
    const ContentRegistry* _registry;
};

} // namespace engine
