// A running world with the animation fixture's clips, controllers and
// templates loaded (fixtures/anim), their frames cut from a small atlas of its
// own (fixtures/baked/art/frames: f0 red, f1 green, f2 blue, f3 white).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/animation/animated_property.h>
#include <engine/animation/animator.h>
#include <engine/animation/clip_player.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>

namespace animation_test {

/// Notes what clip events tell it; its Jump sends its object's animator to the state "other".
class Recorder final : public engine::Component {
public:
    static void Describe(engine::Schema<Recorder>& schema) {
        schema.Operation("Note", &Recorder::Note);
        schema.Operation("Jump", &Recorder::Jump);
    }

    void Note(const std::string& what) { notes.push_back(what); }
    void Jump() {
        notes.push_back("jump");
        if (auto* animator = GetComponent<engine::Animator>()) animator->Play("other");
    }

    /// Keyable as "Recorder.fuse"; refuses any value past a half.
    void SetFuse(float value) {
        if (value > 0.5f) throw engine::ArgumentOutOfRangeError("The fuse burnt out.");
        fuse = value;
    }

    std::vector<std::string> notes;
    float fuse = 0.f;
};

/// Points the baked folder at a fixture for as long as it lives.
class BakedFolder {
public:
    explicit BakedFolder(const std::string& folder) {
        if (const char* old = std::getenv("SIMMERDEEP_BAKED")) _old = old;
        ::setenv("SIMMERDEEP_BAKED", folder.c_str(), 1);
    }
    ~BakedFolder() {
        if (_old) {
            ::setenv("SIMMERDEEP_BAKED", _old->c_str(), 1);
        } else {
            ::unsetenv("SIMMERDEEP_BAKED");
        }
    }
    BakedFolder(const BakedFolder&) = delete;
    BakedFolder& operator=(const BakedFolder&) = delete;

private:
    std::optional<std::string> _old;
};

class AnimationTest : public testing_support::WorldTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddComponent<Recorder>("Recorder");
        engine::AnimatedProperties::Add<Recorder>(
            "Recorder", "fuse", [](Recorder& recorder, float value) { recorder.SetFuse(value); });
        return registry;
    }

    static std::string Fixture(const char* name) {
        return testing_support::SourceFolder(std::string("tests/engine/animation/fixtures/") + name)
            .generic_string();
    }

    explicit AnimationTest(const char* content = "anim")
        : library(engine::ContentLibrary::Install(world, Registry()))
        , errors(library.Load(Fixture(content))) {}

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library.FindTemplate(name)); }
    engine::AnimationClip& Clip(const char* name) { return *library.FindAsset<engine::AnimationClip>(name); }

    static std::string Notes(const engine::SceneObject& object) {
        std::string joined;
        for (const std::string& note : object.GetComponent<Recorder>()->notes)
            joined += (joined.empty() ? "" : " ") + note;
        return joined;
    }
    static void ForgetNotes(const engine::SceneObject& object) {
        object.GetComponent<Recorder>()->notes.clear();
    }

    BakedFolder baked{Fixture("baked")};
    engine::ContentLibrary& library;
    const engine::ContentErrors errors;
};

} // namespace animation_test
