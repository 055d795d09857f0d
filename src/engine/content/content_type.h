// What the registry knows of one registered type: its name, its schema, and
// how to make one (components on an object, data assets on their own).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class DataAsset;
class SceneObject;
class SchemaBase;

struct ContentType {
    enum class Category : std::uint8_t { Component, DataAsset, Record };

    ContentType(std::string typeName, std::type_index typeIndex, Category typeCategory);
    ~ContentType();
    ContentType(const ContentType&) = delete;
    ContentType& operator=(const ContentType&) = delete;

    std::string name;
    std::type_index type;
    Category category;
    std::unique_ptr<SchemaBase> schema;

    /// Components: adds one to an object (created and enabled only once the object is active).
    Component& (*add)(SceneObject& object) = nullptr;
    /// Components: the object's first component of this type or one derived from it.
    Component* (*find)(const SceneObject& object) = nullptr;
    /// Data assets: a new one with its fields at their defaults.
    std::unique_ptr<DataAsset> (*make)() = nullptr;

    // Whether one registered type is another or derives from it, asked before any instance exists:
    // `throwPointer` throws a null pointer of the type, and `catches` tells whether a handler for
    // pointers to its type catches it, as the language does for a public, unambiguous base.
    void (*throwPointer)() = nullptr;
    bool (*catches)(void (*thrower)()) = nullptr;

    /// True when this type is `other` or derives from it.
    bool IsA(const ContentType& other) const { return other.catches(throwPointer); }
};

/// True when the registered type is T or derives from it (T may be an interface).
template <class T>
bool IsA(const ContentType& type) {
    try {
        type.throwPointer();
    } catch (const T*) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

/// An enum registered with its value names.
struct EnumType {
    std::string name;
    std::type_index type;
    std::vector<std::pair<std::string, std::int64_t>> values;
};

} // namespace engine
