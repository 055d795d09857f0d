/*
 * Keeps the registered types and answers lookups by name or by C++ type. The vectors own the
 * entries on the heap, and two indexes point at the content types, so pointers handed out stay
 * valid as more are added. Enums are in neither index and are searched one by one.
 */
#include <algorithm>

#include <engine/content/content_registry.h>
#include <engine/core/errors.h>

namespace engine {

ContentType::ContentType(std::string typeName, std::type_index typeIndex, Category typeCategory)
    : name(std::move(typeName))
    , type(typeIndex)
    , category(typeCategory) {}

// Defined here because content_type.h only declares SchemaBase, and destroying the schema needs
// the complete type.
ContentType::~ContentType() = default;

ContentRegistry::ContentRegistry() = default;
ContentRegistry::~ContentRegistry() = default;
ContentRegistry::ContentRegistry(ContentRegistry&&) noexcept = default;
ContentRegistry& ContentRegistry::operator=(ContentRegistry&&) noexcept = default;

// All checks come before the first insertion, so a refused type leaves the registry as it was.
void ContentRegistry::Add(std::unique_ptr<ContentType> type) {
    const bool enumNamed = std::any_of(_enums.begin(), _enums.end(),
                                       [&](const auto& entry) { return entry->name == type->name; });
    if (_byName.contains(type->name) || _byType.contains(type->type) || type->name.empty() || enumNamed) {
        throw ArgumentError("The content type \"" + type->name + "\" is registered twice.");
    }
    // The indexes take the raw pointer first; after the move into `_types`, `type` is null.
    _byName.emplace(type->name, type.get());
    _byType.emplace(type->type, type.get());
    _types.push_back(std::move(type));
}

void ContentRegistry::AddEnum(EnumType type) {
    if (_byName.contains(type.name) || FindEnum(type.type)) {
        throw ArgumentError("The enum type \"" + type.name + "\" is registered twice.");
    }
    _enums.push_back(std::make_unique<EnumType>(std::move(type)));
}

// A name registered under another category counts as not found: a component's name given to
// FindDataAsset gives nullptr.
const ContentType* ContentRegistry::FindNamed(std::string_view name, ContentType::Category category) const {
    const auto found = _byName.find(name);
    return found != _byName.end() && found->second->category == category ? found->second : nullptr;
}

const ContentType* ContentRegistry::FindComponent(std::string_view name) const {
    return FindNamed(name, ContentType::Category::Component);
}

const ContentType* ContentRegistry::FindDataAsset(std::string_view name) const {
    return FindNamed(name, ContentType::Category::DataAsset);
}

const ContentType* ContentRegistry::FindRecord(std::string_view name) const {
    return FindNamed(name, ContentType::Category::Record);
}

const ContentType* ContentRegistry::FindType(std::type_index type) const {
    const auto found = _byType.find(type);
    return found != _byType.end() ? found->second : nullptr;
}

const EnumType* ContentRegistry::FindEnum(std::type_index type) const {
    for (const auto& entry : _enums) {
        if (entry->type == type) return entry.get();
    }
    return nullptr;
}

} // namespace engine
