// ContentRegistry: the types that content may name, registered explicitly at
// start-up (no static registration): components, data assets, the plain
// records used as field values, and enums with their value names.
//
//   engine::ContentRegistry registry;
//   registry.AddComponent<Torch>("Torch");
//   registry.AddDataAsset<BiomeConfig>("BiomeConfig");
//   registry.AddRecord<MinMax>("MinMax");
//   registry.AddEnum<ResourceType>("ResourceType", {{"Ingredient", ResourceType::Ingredient}, ...});
//
// Each type's schema comes from its `static void Describe(engine::Schema<T>&)`;
// a type without one has no authored fields. Registering a name or a type twice
// raises ArgumentError.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <engine/content/content_type.h>
#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/scene/data_asset.h>
#include <engine/scene/scene_object.h>

namespace engine {

class ContentRegistry {
public:
    ContentRegistry();
    ~ContentRegistry();
    ContentRegistry(ContentRegistry&&) noexcept;
    ContentRegistry& operator=(ContentRegistry&&) noexcept;

    template <class C>
    void AddComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, C> && std::is_default_constructible_v<C>);
        auto type = Make<C>(std::move(name), ContentType::Category::Component);
        type->add = [](SceneObject& object) -> Component& { return object.AddComponent<C>(); };
        type->find = [](const SceneObject& object) -> Component* { return object.GetComponent<C>(); };
        Add(std::move(type));
    }

    template <class A>
    void AddDataAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, A> && std::is_default_constructible_v<A>);
        auto type = Make<A>(std::move(name), ContentType::Category::DataAsset);
        type->make = []() -> std::unique_ptr<DataAsset> { return std::make_unique<A>(); };
        Add(std::move(type));
    }

    template <class R>
    void AddRecord(std::string name) {
        static_assert(!std::is_base_of_v<EngineObject, R> && Described<R>,
                      "A record is a plain struct with a Describe");
        Add(Make<R>(std::move(name), ContentType::Category::Record));
    }

    template <class E>
        requires std::is_enum_v<E>
    void AddEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
        std::vector<std::pair<std::string, std::int64_t>> named;
        for (const auto& [valueName, value] : values)
            named.emplace_back(std::string(valueName), static_cast<std::int64_t>(value));
        AddEnum(EnumType{std::move(name), typeid(E), std::move(named)});
    }

    const ContentType* FindComponent(std::string_view name) const;
    const ContentType* FindDataAsset(std::string_view name) const;
    /// A plain record type by its registered name, for fields that hold records of several types.
    const ContentType* FindRecord(std::string_view name) const;
    /// Any registered type but enums, by its C++ type.
    const ContentType* FindType(std::type_index type) const;
    const EnumType* FindEnum(std::type_index type) const;

private:
    template <class T>
    static std::unique_ptr<ContentType> Make(std::string name, ContentType::Category category) {
        // A Describe inherited from a base takes the base's schema and would leave this one empty.
        static_assert(
            Described<T> || !requires { &T::Describe; },
            "A type derived from a described one declares its own Describe(Schema<Derived>&)");
        auto type = std::make_unique<ContentType>(name, typeid(T), category);
        auto schema = std::make_unique<Schema<T>>(std::move(name));
        if constexpr (Described<T>) T::Describe(*schema);
        schema->Validate();
        type->schema = std::move(schema);
        type->throwPointer = [] { throw static_cast<T*>(nullptr); };
        type->catches = [](void (*thrower)()) {
            try {
                thrower();
            } catch (const T*) {
                return true;
            } catch (...) {
                return false;
            }
            return false;
        };
        return type;
    }

    void Add(std::unique_ptr<ContentType> type);
    void AddEnum(EnumType type);
    const ContentType* FindNamed(std::string_view name, ContentType::Category category) const;

    std::vector<std::unique_ptr<ContentType>> _types;
    std::map<std::string, const ContentType*, std::less<>> _byName;
    std::unordered_map<std::type_index, const ContentType*> _byType;
    std::vector<std::unique_ptr<EnumType>> _enums;
};

} // namespace engine
