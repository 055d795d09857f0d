/*
 * Checks how YAML text becomes field values of a component, and what is reported when it cannot.
 * Every schema test goes through Read, which parses the text, reads it into a record by the
 * schema, checks required fields and applies the record to a new component, while errors gather in
 * the fixture. The good cases compare values with the text or with the members' defaults, and the
 * bad ones compare the exact error text. A last test covers the registry that supplies the schema.
 */
#include <cmath>
#include <string>

#include "content_test_types.h"
#include <support/world_fixture.h>

#include <engine/content/yaml_reader.h>
#include <engine/scene/transform.h>

namespace {

using content_test::Everything;
using content_test::Flavour;
using content_test::Range;
using engine::ContentErrors;

/// Reads a component body as the library would, and writes it into a fresh Everything.
class SchemaTest : public testing_support::WorldTest {
protected:
    Everything& Read(const std::string& yaml) {
        const auto file = std::make_shared<const std::string>("everything.yaml");
        const std::optional<engine::ContentNode> node = engine::ReadYaml(yaml, *file, errors);
        engine::ReadContext context(registry, nullptr, errors, file);
        // Puts "Everything" in front of the field names in errors, as in "Everything.speed".
        // Errors from ReadYaml come before this and go without it.
        engine::ReadContext::LabelScope label(context, "Everything");
        const engine::SchemaBase& schema = *registry.FindComponent("Everything")->schema;
        // Text that gives no node is read as an empty one, so the remaining steps still run and
        // the test can look at the errors.
        const engine::ValueRecord record = schema.Read(node ? *node : engine::ContentNode(), context);
        engine::SchemaBase::CheckRequired(record, errors);
        Everything& target = Object().AddComponent<Everything>();
        // Writes only the fields that the record holds; the others keep what the component's
        // initializers gave them.
        schema.ApplyTo(record, target, engine::ApplyContext());
        return target;
    }

    engine::ContentRegistry registry = content_test::MakeRegistry();
    ContentErrors errors;
};

TEST_F(SchemaTest, LeftOutFieldsKeepTheMembersInitialValues) {
    const Everything& read = Read("{ flag: true }");
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    EXPECT_TRUE(read.flag);
    // These values come from the initializers in Everything, not from the schema.
    EXPECT_EQ(read.byte, 7);
    EXPECT_EQ(read.speed, 1.5f);
    EXPECT_EQ(read.title, "none");
    EXPECT_EQ(read.limit, 3);
}

TEST_F(SchemaTest, ReadsEveryKind) {
    const Everything& read = Read(R"(
small: -128
byte: 0xff
big: -9223372036854775808
count: 18446744073709551615
speed: 2.5
precise: .inf
title: "12"
flavour: Bitter
v2: [1, 2]
v3: [1, 2, 3]
v4: [1, 2, 3, 4]
i2: [-1, 2]
i3: [1, 2, 3]
turn: [0, 0, 90]
tint: "#ff000080"
range: { min: 2, max: 4 }
weights: [0.5, 1]
ranges: [{ min: 1 }, { min: 3, max: 5 }]
limit: ~
switches: [true, false, true]
)");
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    // The lowest value of its type, as is the one for big, while count has the highest.
    // 18446744073709551615 fits neither a signed 64-bit number nor a double exactly, so it must be
    // parsed as unsigned.
    EXPECT_EQ(read.small, -128);
    EXPECT_EQ(read.byte, 255);
    EXPECT_EQ(read.big, INT64_MIN);
    EXPECT_EQ(read.count, UINT64_MAX);
    EXPECT_EQ(read.speed, 2.5f);
    EXPECT_TRUE(std::isinf(read.precise));
    // The quotes matter: they mark the value as text, though it looks like a number.
    EXPECT_EQ(read.title, "12");
    EXPECT_EQ(read.flavour, Flavour::Bitter);
    EXPECT_EQ(read.v2, engine::Vector2(1.f, 2.f));
    EXPECT_EQ(read.v4, engine::Vector4(1.f, 2.f, 3.f, 4.f));
    EXPECT_EQ(read.i2, engine::Vector2Int(-1, 2));
    // The three numbers are angles in degrees. They are turned into a quaternion and back, hence
    // the tolerance.
    EXPECT_NEAR(engine::Rotation::ToEuler(read.turn).z, 90.f, 1e-4f);
    // The last two digits are the alpha: hexadecimal 80 is 128, so it reads as 128/255.
    EXPECT_EQ(read.tint, (engine::Color{1.f, 0.f, 0.f, 128.f / 255.f}));
    EXPECT_EQ(read.range.min, 2.f);
    EXPECT_EQ(read.range.max, 4.f);
    ASSERT_EQ(read.ranges.size(), 2u);
    EXPECT_EQ(read.ranges[0].max, 1.f); // the record's own default
    EXPECT_EQ(read.ranges[1].max, 5.f);
    EXPECT_EQ(read.weights, (std::vector<float>{0.5f, 1.f}));
    // The tilde is YAML's null. It empties the optional, whereas leaving the field out would keep
    // its default of 3.
    EXPECT_FALSE(read.limit.has_value());
    EXPECT_EQ(read.switches, (std::vector<bool>{true, false, true}));
}

struct BadValue {
    // One line of YAML, placed by the test after a line of its own.
    const char* yaml;
    const char* error; ///< The whole text after the file name.
};

class SchemaBadValue : public SchemaTest, public testing::WithParamInterface<BadValue> {};

TEST_P(SchemaBadValue, IsReportedWithLineAndFieldAndKeepsTheDefault) {
    const Everything& read = Read(std::string("flag: true\n") + GetParam().yaml);
    ASSERT_EQ(errors.Count(), 1u) << errors.Text();
    EXPECT_EQ(errors.All()[0].Text(), std::string("everything.yaml:2: ") + GetParam().error);
    // In the duplicate key case this shows too that the first value wins over the later false.
    EXPECT_TRUE(read.flag); // the good field around it still reads
    EXPECT_EQ(read.byte, 7);
    EXPECT_EQ(read.speed, 1.5f);
}

// Each case must raise exactly one error. Some fail by a narrow margin: 256 and -129 are one step
// outside their types, and 1e39 is a valid double but above the largest float, about 3.4e38. A
// .nan is refused by the lower bound, since no comparison with it holds. The duplicate key has no
// "Everything." in front because the YAML reader finds it before the label is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemaBadValue,
    testing::Values(
        BadValue{"speed: soon", "Everything.speed: expected a number, got \"soon\""},
        BadValue{"speed: \"2\"", "Everything.speed: expected a number, got \"2\""},
        BadValue{"speed: 11", "Everything.speed: expected at most 10, got \"11\""},
        BadValue{"speed: .nan", "Everything.speed: expected at least 0, got \".nan\""},
        BadValue{"speed: 1e39", "Everything.speed: \"1e39\" is out of range for a single-precision number"},
        BadValue{"byte: 256", "Everything.byte: expected a whole number from 0 to 255, got \"256\""},
        BadValue{"byte: -1", "Everything.byte: expected a whole number from 0 to 255, got \"-1\""},
        BadValue{"byte: 1.5", "Everything.byte: expected a whole number, got \"1.5\""},
        BadValue{"small: +-5", "Everything.small: expected a whole number, got \"+-5\""},
        BadValue{"small: -129", "Everything.small: expected a whole number from -128 to 127, got \"-129\""},
        BadValue{"switches: [yes]", "Everything.switches[0]: expected true or false, got \"yes\""},
        BadValue{"flavour: Salty", "Everything.flavour: expected one of Sweet, Sour, Bitter, got \"Salty\""},
        BadValue{"v3: [1, 2]", "Everything.v3: expected a list of 3 numbers, got a list of 2"},
        BadValue{"weights: [1, -2]", "Everything.weights[1]: expected at least 0, got \"-2\""},
        BadValue{"tint: red",
                 "Everything.tint: expected a colour \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 "
                 "numbers, got \"red\""},
        BadValue{"range: { min: 1, mx: 2 }", "Everything.range.mx: unknown field"},
        BadValue{"ranges: [{ max: 2 }]", "Everything.ranges[0].min: missing required field"},
        BadValue{"title: [a]", "Everything.title: expected a text, got a list"},
        BadValue{"speeed: 2", "Everything.speeed: unknown field"},
        BadValue{"flag: false", "flag: duplicate key (first given at line 1)"}));

TEST_F(SchemaTest, FormerNamesStillLoad) {
    // "name" is the former name that the schema gives for title.
    const Everything& read = Read("name: Pot");
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    EXPECT_EQ(read.title, "Pot");
}

TEST_F(SchemaTest, AFieldGivenUnderItsNameAndAFormerNameIsAnError) {
    const Everything& read = Read("name: Pot\ntitle: Pan");
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.All()[0].Text(),
              "everything.yaml:2: Everything.title: given twice (also as \"name\" at line 1)");
    // The value given first stays, and the error is placed at the second one.
    EXPECT_EQ(read.title, "Pot");
}

TEST_F(SchemaTest, EveryErrorOfAMapIsReported) {
    // One mistake a line: a word for a number, 300 for a byte, an unknown flavour and a range
    // without its required min. Reading must go on after each of them to reach four.
    Read("speed: soon\nbyte: 300\nflavour: Salty\nrange: { max: 2 }");
    EXPECT_EQ(errors.Count(), 4u) << errors.Text();
}

TEST(ContentRegistry, RejectsANameOrTypeRegisteredTwice) {
    engine::ContentRegistry registry = content_test::MakeRegistry();
    // The name is new but the type is already registered as "Light", and a type can have only one
    // name.
    EXPECT_THROW(registry.AddComponent<content_test::Light>("Lamp"), engine::ArgumentError);
    EXPECT_THROW(registry.AddComponent<content_test::Counter>("Light"), engine::ArgumentError);
    // The refused calls leave the first registration in place.
    EXPECT_NE(registry.FindComponent("Light"), nullptr);
    EXPECT_EQ(registry.FindComponent("Recipe"), nullptr); // a data asset, not a component
}

} // namespace
