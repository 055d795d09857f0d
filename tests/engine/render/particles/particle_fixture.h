// A running world in which particle systems and trails are made on the spot,
// their fields written as content would write them and read through the
// types' own Describe:
//
//   engine::ParticleSystem& sparks = MakeSystem("{ looping: false, bursts: [{ count: 12 }] }");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <support/world_fixture.h>

#include <engine/content/content_registry.h>
#include <engine/content/yaml_reader.h>
#include <engine/engine_types.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/particles/trail_renderer.h>

namespace particle_test {

/// Writes a map of authored fields into a live component or record, as content would.
class Author {
public:
    Author() { engine::RegisterEngineTypes(_registry); }

    template <class T>
    void Into(T& target, std::string_view fields) const {
        const engine::ContentErrors errors = Try(target, fields);
        ASSERT_TRUE(errors.IsEmpty()) << errors.Text();
    }

    /// Writes what reads well and returns what does not, as file "test".
    template <class T>
    engine::ContentErrors Try(T& target, std::string_view fields) const {
        engine::ContentErrors errors;
        const std::optional<engine::ContentNode> node = engine::ReadYaml(fields, "test", errors);
        const engine::ContentType* type = _registry.FindType(typeid(T));
        if (!node || !type) return errors;
        engine::ReadContext context(_registry, nullptr, errors, std::make_shared<const std::string>("test"));
        const engine::ReadContext::LabelScope label(context, type->name);
        const engine::ValueRecord record = type->schema->Read(*node, context);
        type->schema->ApplyTo(record, target, engine::ApplyContext());
        return errors;
    }

private:
    engine::ContentRegistry _registry;
};

template <class Base = testing_support::WorldTest>
class ParticleTest : public Base {
protected:
    static constexpr float FRAME_SECONDS = 1.f / 60.f;

    /// A particle system with these authored fields, enabled once they are written.
    engine::ParticleSystem& MakeSystem(std::string_view fields, engine::SceneObject* parent = nullptr,
                                       const char* name = "Particles") {
        engine::SceneObject& object = this->Object(name, parent);
        object.SetActive(false);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        author.Into(system, fields);
        object.SetActive(true);
        return system;
    }

    engine::TrailRenderer& MakeTrail(std::string_view fields, const char* name = "Trail") {
        engine::SceneObject& object = this->Object(name);
        object.SetActive(false);
        auto& trail = object.AddComponent<engine::TrailRenderer>();
        author.Into(trail, fields);
        object.SetActive(true);
        return trail;
    }

    /// Frames that cover this much game time at 60 a second.
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        this->Frames(frames, 1.0 / 60.0);
    }

    Author author;
};

} // namespace particle_test
