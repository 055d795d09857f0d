/*
 * Holds the parts of the content test types that are not written inline, and the registry that
 * makes those types known to the content library. Callbacks write to one journal or to fields of
 * their own, which the tests compare after loading or activation. Each call of MakeRegistry builds
 * a new registry, while the journal is one list for the whole program.
 */
#include "content_test_types.h"

#include <support/fixtures.h>

#include <engine/content/content_library.h>

namespace content_test {

std::vector<std::string>& Journal() {
    // Made on first use and kept until the program ends, so entries pass from one test to the next
    // unless a fixture clears them.
    static std::vector<std::string> journal;
    return journal;
}

void Spawner::OnEnable() {
    // The base call comes first so that the label's ".enable" entry stands before its ".spawned"
    // entry.
    Recorder::OnEnable();
    spawned = engine::Instantiate(torch, engine::Placement::Under(Transform()));
    Journal().push_back(label + ".spawned");
}

void Recipe::OnEnable() {
    titleWhenEnabled = title;
    // Without a next recipe both flags keep their initial false.
    if (const Recipe* linked = next.TryGet()) {
        nextFoundWhenEnabled = engine::ContentLibrary::Current().FindAsset(linked->Name()) == linked;
        nextEnabledFirst = linked->IsEnabled();
    }
}

void Everything::Describe(Schema<Everything>& schema) {
    schema.Field("flag", &Everything::flag);
    schema.Field("small", &Everything::small);
    schema.Field("byte", &Everything::byte);
    schema.Field("big", &Everything::big);
    schema.Field("count", &Everything::count);
    schema.Field("speed", &Everything::speed).AtLeast(0).AtMost(10);
    schema.Field("precise", &Everything::precise);
    schema.Field("title", &Everything::title).FormerName("name");
    schema.Field("flavour", &Everything::flavour);
    schema.Field("v2", &Everything::v2);
    schema.Field("v3", &Everything::v3);
    schema.Field("v4", &Everything::v4);
    schema.Field("i2", &Everything::i2);
    schema.Field("i3", &Everything::i3);
    schema.Field("turn", &Everything::turn);
    schema.Field("tint", &Everything::tint);
    schema.Field("range", &Everything::range);
    // The limit holds for each element: in [1, -2] the error names weights[1].
    schema.Field("weights", &Everything::weights).AtLeast(0);
    schema.Field("ranges", &Everything::ranges);
    schema.Field("limit", &Everything::limit);
    schema.Field("switches", &Everything::switches);
}

engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry registry;
    registry.AddEnum<Flavour>(
        "Flavour", {{"Sweet", Flavour::Sweet}, {"Sour", Flavour::Sour}, {"Bitter", Flavour::Bitter}});
    registry.AddRecord<Range>("Range");
    registry.AddComponent<Light>("Light");
    registry.AddComponent<Torch>("Torch");
    registry.AddComponent<Recorder>("Recorder");
    registry.AddComponent<EarlyRecorder>("EarlyRecorder");
    registry.AddComponent<Counter>("Counter");
    registry.AddComponent<Spawner>("Spawner");
    registry.AddComponent<Button>("Button");
    registry.AddComponent<Everything>("Everything");
    // Data assets are registered apart from components, so FindComponent("Recipe") gives null.
    registry.AddDataAsset<Recipe>("Recipe");
    return registry;
}

std::filesystem::path Fixture(const char* name) {
    return testing_support::SourceFolder(std::filesystem::path("tests/engine/content/fixtures") / name);
}

} // namespace content_test
