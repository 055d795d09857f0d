/*
 * Checks that values built in code survive being written as JSON text and read back, and that bad
 * text, unfitting values and misuse raise the right errors. Data runs from Set or Append through
 * Dump to text, then through Parse and a view into typed C++ values. A small struct with its own
 * pair of conversion functions shows that nested types and lists of them take the same path. Text
 * and error messages are compared exactly, so a change in wording or number format fails here.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <foundation/persistence/json_value.h>

namespace json_test {

using foundation::JsonError;
using foundation::JsonSettings;
using foundation::JsonValue;
using foundation::JsonView;

/// A nested value with its own codec, found by argument-dependent lookup.
struct Jar {
    std::string spice;
    std::uint64_t grams = 0;
    friend bool operator==(const Jar&, const Jar&) = default;
};

// Must stay in the namespace of Jar, or the lookup by argument type will not find it. The members
// are written in the order they are set, spice before grams.
JsonValue ToJson(const Jar& jar) {
    JsonValue value = JsonValue::Object();
    value.Set("spice", jar.spice).Set("grams", jar.grams);
    return value;
}

void FromJson(JsonView view, Jar& jar) {
    // A missing member leaves the field as it was, so a jar without grams in the text keeps its 0.
    view.Read("spice", jar.spice);
    view.Read("grams", jar.grams);
}

namespace {

// An indent of -1 puts everything on one line, while 2 gives line breaks and two spaces per level.
constexpr JsonSettings ONE_LINE{-1};

TEST(JsonValue, WritesMembersInTheirOrderAndReadsThemBack) {
    JsonValue root = JsonValue::Object();
    // The key zeta is set again at the end of the chain: the text must show the new value 8 in the
    // first place, with no second member.
    root.Set("zeta", -7)
        .Set("alpha", std::numeric_limits<std::uint64_t>::max())
        .Set("lowest", std::numeric_limits<std::int64_t>::min())
        .Set("volume", 0.1f)
        .Set("on", true)
        .Set("name", "\"Chef\" \xc3\xa9")
        .Set("jars", std::vector<Jar>{{"salt", 3}, {"pepper", 0}})
        .Set("zeta", 8); // replaces the member in its place
    const std::string text = root.Dump(ONE_LINE);
    // Both 64-bit limits must appear digit for digit; passing them through a double, which has 53
    // bits of precision, would round the larger one. The float is written in its short form, 0.1,
    // and the accented letter as plain UTF-8.
    EXPECT_EQ(text, R"({"zeta":8,"alpha":18446744073709551615,"lowest":-9223372036854775808,"volume":0.1,)"
                    R"("on":true,"name":"\"Chef\" é","jars":[{"spice":"salt","grams":3},)"
                    R"({"spice":"pepper","grams":0}]})");
    EXPECT_EQ(JsonValue::Object().Set("a", 1).Dump(JsonSettings{2}), "{\n  \"a\": 1\n}");

    const JsonValue parsed = JsonValue::Parse(text);
    const JsonView view = parsed.View();
    EXPECT_EQ(view.Find("zeta")->As<int>(), 8);
    EXPECT_EQ(view.Find("alpha")->As<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(view.Find("lowest")->As<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(view.Find("volume")->As<float>(), 0.1f);
    EXPECT_TRUE(view.Find("on")->As<bool>());
    EXPECT_EQ(view.Find("name")->As<std::string>(), "\"Chef\" \xc3\xa9");
    EXPECT_EQ(view.Find("jars")->As<std::vector<Jar>>(), (std::vector<Jar>{{"salt", 3}, {"pepper", 0}}));
    EXPECT_FALSE(view.Find("missing"));

    // An absent member is reported by the result false, not by an error, and the variable keeps
    // its value.
    int kept = 5;
    EXPECT_FALSE(view.Read("missing", kept));
    EXPECT_EQ(kept, 5);
}

TEST(JsonValue, FloatsRoundTripExactly) {
    const float values[] = {0.1f,
                            -0.f,
                            1e-45f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float value : values) {
        const std::string text = JsonValue::Array().Append(value).Dump(ONE_LINE);
        const float read = JsonValue::Parse(text).View()[0].As<float>();
        // NaN never equals itself, so it needs its own check.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << text;
        } else {
            EXPECT_EQ(read, value) << text;
            // Negative zero compares equal to zero, so only the sign bit shows whether the minus
            // was kept.
            EXPECT_EQ(std::signbit(read), std::signbit(value)) << text;
        }
    }
    // JSON has no number for infinity, so it is written as a string, which reading as a float
    // turns back.
    EXPECT_EQ(JsonValue::Array().Append(std::numeric_limits<float>::infinity()).Dump(ONE_LINE),
              R"(["Infinity"])");
}

TEST(JsonView, RejectsWhatDoesNotFitAndSaysWhere) {
    struct Case {
        const char* text;
        std::function<void(JsonView)> read;
        const char* message;
    };
    // These start values serve as markers: after all the failed reads they must be unchanged.
    std::uint8_t byte = 9;
    int number = 9;
    bool flag = false;
    std::vector<int> list{9};
    // The place in a message is counted from the view that Read was called on: reading b from the
    // view of a gives b[1], while reading a from the root gives a[0].spice. The value 1e39 fits a
    // double but exceeds the float maximum of about 3.4e38.
    const Case cases[] = {
        {R"({"a": 300})", [&](JsonView v) { v.Read("a", byte); },
         "a: expected an integer from 0 to 255, found the integer 300"},
        {R"({"a": -1})", [&](JsonView v) { v.Read("a", byte); },
         "a: expected an integer from 0 to 255, found the integer -1"},
        {R"({"a": 1.5})", [&](JsonView v) { v.Read("a", number); },
         "a: expected an integer from -2147483648 to 2147483647, found the number 1.5"},
        {R"({"a": "yes"})", [&](JsonView v) { v.Read("a", flag); }, "a: expected a boolean, found a string"},
        {R"({"a": {"b": [1, "two"]}})", [&](JsonView v) { v.Find("a")->Read("b", list); },
         "b[1]: expected an integer from -2147483648 to 2147483647, found a string"},
        {R"({"a": [{"spice": 4}]})",
         [&](JsonView v) {
             std::vector<Jar> jars;
             v.Read("a", jars);
         },
         "a[0].spice: expected a string, found the integer 4"},
        {R"([1])", [&](JsonView v) { v.Read("a", number); }, "expected an object, found an array"},
        {R"({"a": 1e39})",
         [&](JsonView v) {
             float f = 0;
             v.Read("a", f);
         },
         "a: expected a number within the range of a float, found the number 1e+39"},
    };
    for (const Case& c : cases) {
        const JsonValue root = JsonValue::Parse(c.text);
        try {
            c.read(root.View());
            // Reached only when the read raised nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(number, 9);
    EXPECT_FALSE(flag);
    // The list [1, "two"] fails at its second element, after the 1 was read, yet the target still
    // holds only its 9: a list is replaced as a whole or not at all.
    EXPECT_EQ(list, std::vector<int>{9});
}

TEST(JsonValue, ParseRejectsEmptyTruncatedAndTrailingText) {
    for (const char* text : {"", " \n\t", R"({"a": 1)", R"({"a": 1} x)", R"({"a": tru})"}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
    }
    // The loop above already requires this text to throw, so this block only has to look at the
    // message.
    try {
        JsonValue::Parse(R"({"a": 1)");
    } catch (const JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos) << error.what();
    }
}

TEST(JsonValue, MisuseRaisesEngineErrors) {
    JsonValue array = JsonValue::Array();
    // Calling an operation on the wrong kind of value is an error in the calling code, so it
    // raises an engine error, not the JsonError used for bad text.
    EXPECT_THROW(array.Set("a", 1), engine::InvalidOperationError);
    EXPECT_THROW(JsonValue::Object().Append(1), engine::InvalidOperationError);
    // The refused Set added nothing, so the array is still empty and index 0 is already out of
    // range.
    EXPECT_THROW(array.View()[0], engine::IndexOutOfRangeError);
}

} // namespace
} // namespace json_test
