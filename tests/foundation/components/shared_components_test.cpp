// The components that authors place to share a material and to switch things
// together, read from content.
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/render/light.h>
#include <engine/render/sprite_renderer.h>
#include <foundation/components/set_shared_material.h>
#include <foundation/components/shared_enable.h>

namespace {

/// Written before the material sharer but created after it: it finds the copy in place.
class Peek final : public engine::Component {
public:
    static void Describe(engine::Schema<Peek>& schema) { schema.Field("renderer", &Peek::renderer); }
    engine::Ref<engine::SpriteRenderer> renderer;
    bool sawCopy = false;

private:
    // Records whether the renderer already had a material at the moment of this component's own
    // creation. Looking later, from the test, could not tell the order of creation apart.
    void OnCreate() override { sawCopy = renderer->SharedMaterial() != nullptr; }
};

// Returned by value so that the fixture can hand the finished registry to Install from a member
// initialiser.
engine::ContentRegistry Registry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.AddComponent<foundation::SharedEnable>("SharedEnable");
    registry.AddComponent<foundation::SetSharedMaterial>("SetSharedMaterial");
    registry.AddComponent<Peek>("Peek");
    return registry;
}

class SharedComponents : public testing_support::WorldTest {
protected:
    // Each test picks its own fixture folder and gets that load's errors back, so the deliberately
    // broken files cannot disturb the tests that use the good ones.
    engine::ContentErrors Load(const char* folder) {
        return library.Load(
            testing_support::SourceFolder(std::string("tests/foundation/components/fixtures/") + folder)
                .generic_string());
    }

    // Neither the child nor its renderer is checked, so the path must name a child that exists and
    // still has a SpriteRenderer.
    static engine::SpriteRenderer& RendererOf(const engine::SceneObject& root, const char* path) {
        return *root.FindChild(path)->GetComponent<engine::SpriteRenderer>();
    }

    // The base class is built before the members, so world is ready when this initialiser installs
    // the library into it.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    testing_support::LogCapture log;
};

TEST_F(SharedComponents, RenderersShareOnePrivateCopyOfTheMaterial) {
    ASSERT_EQ(Load("good").Count(), 0u);
    engine::SceneObject& lamp = engine::Instantiate(*library.FindTemplate("lamp"));
    const auto shared = RendererOf(lamp, "Left").SharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(RendererOf(lamp, "Right").SharedMaterial(), shared);
    // A renderer in the same lamp keeps no material at all, so the sharing does not spread to
    // every renderer below the root.
    EXPECT_EQ(RendererOf(lamp, "Plain").SharedMaterial(), nullptr);
    EXPECT_TRUE(lamp.GetComponent<Peek>()->sawCopy);
    const auto& asset = dynamic_cast<const engine::MaterialAsset&>(*library.FindAsset("materials/glow"));
    // The shared material must be a copy and not the asset's own. Setting _Glow to 5 on the copy
    // therefore leaves the asset at its 2, which a later user of the asset would read.
    EXPECT_NE(shared, asset.Shared());
    EXPECT_EQ(shared->GetFloat("_Glow"), 2.f);
    shared->SetFloat("_Glow", 5.f);
    EXPECT_EQ(asset.Shared()->GetFloat("_Glow"), 2.f);
    // The component's removal only shows after a frame has passed, so the check waits for one.
    Frame();
    EXPECT_EQ(lamp.GetComponent<foundation::SetSharedMaterial>(), nullptr); // it went once done
}

TEST_F(SharedComponents, AMissingRendererIsAnErrorAndTheOthersStillShare) {
    ASSERT_EQ(Load("good").Count(), 0u);
    engine::SceneObject& shelf = Object("Shelf");
    // Under an inactive parent the lamp is instantiated but its components are not yet created.
    // That leaves time to destroy a renderer before the material is shared.
    shelf.SetActive(false);
    engine::SceneObject& lamp =
        engine::Instantiate(*library.FindTemplate("lamp"), engine::Placement::Under(shelf.Transform()));
    engine::Destroy(RendererOf(lamp, "Right")); // before the lamp is ever created
    // Lets the destruction take effect while the shelf is still inactive, so that the renderer is
    // really gone when creation starts.
    Frame();
    // Activating the shelf creates the lamp and so runs the sharing. The lost renderer must log
    // one error without stopping Left from getting its material.
    shelf.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing"), 1u);
    EXPECT_NE(RendererOf(lamp, "Left").SharedMaterial(), nullptr);
}

TEST_F(SharedComponents, SharedEnableSwitchesItsListWithItselfAndSkipsWhatIsGone) {
    ASSERT_EQ(Load("good").Count(), 0u);
    engine::SceneObject& lamp = engine::Instantiate(*library.FindTemplate("lamp"));
    auto& shared = *lamp.GetComponent<foundation::SharedEnable>();
    engine::SceneObject& sparkles = *lamp.FindChild("Sparkles");
    EXPECT_TRUE(sparkles.ActiveSelf()); // authored inactive, switched on with the lamp
    shared.SetEnabled(false);
    EXPECT_FALSE(RendererOf(lamp, "Left").Enabled());
    // Plain stays enabled, which shows that the switch follows its list and not the whole
    // hierarchy.
    EXPECT_TRUE(RendererOf(lamp, "Plain").Enabled());
    EXPECT_FALSE(sparkles.ActiveSelf());
    EXPECT_FALSE(lamp.FindChild("Glow")->ActiveSelf());

    // One listed object is destroyed between switching off and switching on. The entries that
    // remain must still come back on, and the zero error count at the end shows that the gap is
    // passed over silently.
    engine::Destroy(*lamp.FindChild("Glow"));
    Frame();
    shared.SetEnabled(true);
    EXPECT_TRUE(RendererOf(lamp, "Left").Enabled());
    EXPECT_TRUE(sparkles.ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SharedComponents, AComponentIsNamedByObjectAndType) {
    const engine::ContentErrors errors = Load("bad");
    const std::string text = errors.Text();
    // The exact count rules out follow-on errors: each of the four mistakes is reported once, with
    // its file, line and list index, and one bad entry does not hide the next.
    EXPECT_EQ(errors.Count(), 4u) << text;
    EXPECT_NE(text.find("bad_lamp.yaml:4: SharedEnable._behaviours[0]: unknown component type \"Nope\""),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("bad_lamp.yaml:5: SharedEnable._behaviours[1]: expected a map of target and component"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("bad_lamp.yaml:6: SharedEnable._behaviours[2].extra: unknown key"), std::string::npos)
        << text;
    // Here the entry is well formed but its target lacks the named component, so the message names
    // the object and the type.
    EXPECT_NE(text.find("dark_lamp.yaml:3: SharedEnable._behaviours[0]: \"Left\" has no Light"),
              std::string::npos)
        << text;
}

} // namespace
