/*
 * Keeps one process-wide table of keyable floats, looked up by the pair of component and property
 * name. Adding goes through the general Add, which replaces a matching entry or appends a new one,
 * and Find hands out pointers into the table.
 */
#include <memory>
#include <vector>

#include <engine/animation/animated_property.h>
#include <engine/scene/scene_object.h>

namespace engine::AnimatedProperties {
namespace {

/// In the order added; entries never move, so that clips may keep pointers to them.
std::vector<std::unique_ptr<AnimatedProperty>>& Table() {
    static std::vector<std::unique_ptr<AnimatedProperty>> table;
    return table;
}

} // namespace

void Add(AnimatedProperty property) {
    // Changing the existing entry means a pointer handed out earlier uses the new setter from then
    // on.
    for (const auto& entry : Table()) {
        if (entry->component == property.component && entry->property == property.property) {
            // Replaced in place: clips read before keep a valid entry.
            entry->find = property.find;
            entry->set = std::move(property.set);
            return;
        }
    }
    Table().push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

void AddTransform(std::string property, std::function<void(engine::Transform&, float)> set) {
    // The cast in the setter holds because this entry's `find` returns the object itself; pass it
    // no other owner.
    Add(AnimatedProperty{"Transform", std::move(property),
                         [](SceneObject& object) -> EngineObject* { return &object; },
                         [set = std::move(set)](EngineObject& owner, float value) {
                             set(static_cast<SceneObject&>(owner).Transform(), value);
                         }});
}

const AnimatedProperty* Find(std::string_view component, std::string_view property) {
    // Both names must match exactly; the first match is the only one, since Add admits no
    // duplicates.
    for (const auto& entry : Table()) {
        if (entry->component == component && entry->property == property) return entry.get();
    }
    return nullptr;
}

std::string KnownNames() {
    std::string names;
    for (const auto& entry : Table()) {
        if (!names.empty()) names += ", ";
        names += entry->component + "." + entry->property;
    }
    return names;
}

} // namespace engine::AnimatedProperties
