// The foundation's authored types read from content.
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <foundation/math/closed_range.h>
#include <foundation/math/transforms/transform_2d.h>
#include <foundation/springs/position_spring.h>
#include <foundation/springs/rotation_spring.h>

namespace {

/// A component with the range and pose kinds that hazards and spawners author.
class Tuning final : public engine::Component {
public:
    // The three keys are the names content uses for these members, so renaming one here breaks the
    // fixtures that author it.
    static void Describe(engine::Schema<Tuning>& schema) {
        schema.Field("count", &Tuning::count);
        schema.Field("area", &Tuning::area);
        schema.Field("pose", &Tuning::pose);
    }
    foundation::MinMaxInt count;
    foundation::MinMax2 area;
    foundation::Transform2D pose;
};

class Authoring : public testing_support::WorldTest {
protected:
    // The registry is filled completely before Install, because it is moved into the library and
    // cannot be added to here afterwards. Load comes last, since it can only read types the
    // library already knows.
    Authoring() {
        engine::ContentRegistry registry;
        registry.AddRecord<foundation::MinMaxInt>("MinMaxInt");
        registry.AddRecord<foundation::MinMax2>("MinMax2");
        registry.AddRecord<foundation::Transform2D>("Transform2D");
        registry.AddRecord<foundation::Spring::Parameters>("SpringParameters");
        registry.AddRecord<foundation::Spring::Parameters2>("SpringParameters2");
        registry.AddRecord<foundation::SpringExtensions::Spring1>("Spring1");
        registry.AddRecord<foundation::SpringExtensions::Spring2>("Spring2");
        registry.AddComponent<foundation::PositionSpring>("PositionSpring");
        registry.AddComponent<foundation::RotationSpring>("RotationSpring");
        registry.AddComponent<Tuning>("Tuning");
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        errors = library->Load(testing_support::SourceFolder("tests/foundation/authoring/fixtures"));
    }

    // Being a member, the capture exists before the constructor body runs, so it is already in
    // place while the content loads.
    testing_support::LogCapture log;
    engine::ContentLibrary* library = nullptr;
    // Holds what the constructor's load reported. The fixture is built anew for each test, so each
    // one sees the errors of its own load.
    engine::ContentErrors errors;
};

TEST_F(Authoring, SpringsRangesAndPosesReadTheirFields) {
    // FindTemplate is dereferenced unchecked, so the swing template must have loaded even though
    // the same folder also holds a file with an error.
    engine::SceneObject& swing = engine::Instantiate(*library->FindTemplate("swing"));
    const Tuning& tuning = *swing.GetComponent<Tuning>();
    EXPECT_EQ(tuning.count, (foundation::MinMaxInt{2, 5}));
    EXPECT_EQ(tuning.area.max, engine::Vector2(1.f, 2.f));
    EXPECT_EQ(tuning.pose, foundation::Transform2D({1.f, 2.f}, 0.5f));
    // The rest angle is the one the object has when created, whatever was authored.
    EXPECT_EQ(swing.GetComponent<foundation::RotationSpring>()->spring.parameters.rigidness, 0.1f);
    EXPECT_EQ(swing.GetComponent<foundation::RotationSpring>()->spring.destination, 0.f);
}

TEST_F(Authoring, ASensitivityAboveOneIsAnError) {
    // Exactly one error also shows that the other fixtures in the folder loaded without complaint.
    EXPECT_EQ(errors.Count(), 1u);
    // The text must name the file, the line and the component's field, so that an author can find
    // the bad value.
    EXPECT_NE(errors.Text().find("bad_swing.yaml:3: PositionSpring.sensitivity"), std::string::npos)
        << errors.Text();
}

} // namespace
