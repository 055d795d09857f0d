/*
 * Resolves dotted field paths to byte offsets, using records that describe their own fields. Shelf
 * contains two Spice members, so a path such as "right.weight" must go from one record into
 * another and add the offsets. The DescribeRecord overloads supply the field tables, and the tests
 * compare the lookups with offsetof.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include <foundation/reflection/reflection.h>

namespace reflection_test {

struct Spice {
    int heat = 0;
    float weight = 0.f;
};

struct Shelf {
    int label = 0;
    Spice left;
    Spice right;
};

// The tag argument carries the type without needing an object. Since Spice is its template
// argument, argument-dependent lookup also finds this overload from templates in other namespaces,
// provided it stays in the same namespace as Spice.
const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Spice>) {
    // Static, like RECORD, because the function returns a reference that must stay valid after the
    // call.
    static const foundation::Reflection::FieldInfo FIELDS[] = {FOUNDATION_REFLECTED_FIELD(Spice, heat),
                                                               FOUNDATION_REFLECTED_FIELD(Spice, weight)};
    static const foundation::Reflection::RecordInfo RECORD{"Spice", &typeid(Spice), FIELDS};
    return RECORD;
}

const foundation::Reflection::RecordInfo& DescribeRecord(std::type_identity<Shelf>) {
    static const foundation::Reflection::FieldInfo FIELDS[] = {FOUNDATION_REFLECTED_FIELD(Shelf, label),
                                                               FOUNDATION_REFLECTED_FIELD(Shelf, left),
                                                               FOUNDATION_REFLECTED_FIELD(Shelf, right)};
    static const foundation::Reflection::RecordInfo RECORD{"Shelf", &typeid(Shelf), FIELDS};
    return RECORD;
}

namespace {

using foundation::Reflection::GetFieldOffsetNested;

TEST(Reflection, NestedPathsAddThePositionsOfEveryLevel) {
    EXPECT_EQ(GetFieldOffsetNested<Shelf>("label"), 0);
    EXPECT_EQ(GetFieldOffsetNested<Shelf>("right"), static_cast<int>(offsetof(Shelf, right)));
    // With 4-byte int and float, right starts at 12 and weight lies 4 bytes into it, which gives
    // 16.
    EXPECT_EQ(GetFieldOffsetNested<Shelf>("right.weight"),
              static_cast<int>(offsetof(Shelf, right) + offsetof(Spice, weight)));
    // The separator can be chosen. Heat is the first field of Spice, so the result is the offset
    // of left alone.
    EXPECT_EQ(GetFieldOffsetNested<Shelf>("left/heat", '/'), static_cast<int>(offsetof(Shelf, left)));

    const auto found =
        foundation::Reflection::FindFieldNested(foundation::Reflection::RecordOf<Shelf>(), "right.weight");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found->field->type, typeid(float));
    // A float has no fields of its own, so its record is null and a path can't go any deeper.
    EXPECT_EQ(found->field->record, nullptr);
}

TEST(Reflection, PathsThatNameNoFieldGiveMinusOne) {
    const int expected = static_cast<int>(offsetof(Shelf, right) + offsetof(Spice, heat));
    EXPECT_EQ(GetFieldOffsetNested<Shelf>("right.heat."), expected) << "a trailing separator is ignored";
    // Fails for an empty path, an empty name at the front or in the middle, and unknown names at
    // either level. It also fails for going into label, which is a plain int, and for wrong letter
    // case.
    for (const char* path :
         {"", ".right", "right..heat", "right.spice", "shelf.heat", "label.heat", "Right"}) {
        // Starts at neither -1 nor a likely offset, so the check below proves that failure writes
        // the output.
        int position = 7;
        EXPECT_FALSE(foundation::Reflection::TryGetFieldOffsetNested<Shelf>(path, position)) << path;
        EXPECT_EQ(position, -1) << path;
    }
}

} // namespace
} // namespace reflection_test
