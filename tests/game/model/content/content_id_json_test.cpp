/*
 * Checks the text form of content identifiers and the JSON dialect that writes them as bare tokens
 * of 32 hexadecimal digits. ReadKey sends a text through the dialect's parser and reads one
 * member, and IdOf gives the identifier to compare with. The tests cover reading bare and quoted
 * tokens, dumping and reading back, malformed input and the nesting limit.
 */
#include <gtest/gtest.h>

#include <game/model/content/content_id_json.h>

namespace {

using foundation::JsonError;
using foundation::JsonValue;
using game::model::ContentId;
namespace ContentIdJson = game::model::ContentIdJson;

// value() throws std::bad_optional_access if the text is no identifier, so a mistyped token cannot
// pass as a zero one.
ContentId IdOf(std::string_view text) {
    return ContentId::Parse(text).value();
}

// Lets a JsonError from the parse or the read pass through, which the failed-read test relies on.
// A Read that merely returns false fails the calling test instead.
ContentId ReadKey(std::string_view text) {
    const JsonValue root = ContentIdJson::Parse(text);
    ContentId id;
    EXPECT_TRUE(root.View().Read("Key", id));
    return id;
}

TEST(ContentId, TextIsThirtyTwoDigitsHighWordFirstInLowerCase) {
    const ContentId id{0x0123456789abcdefull, 0xfedcba9876543210ull};
    EXPECT_EQ(id.ToString(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(ContentId::Parse("0123456789ABCDEFFEDCBA9876543210"), id);
    EXPECT_EQ(ContentId::Parse("0123456789abcdeffedcba987654321"), std::nullopt);   // 31 digits
    EXPECT_EQ(ContentId::Parse("0123456789abcdeffedcba98765432100"), std::nullopt); // 33 digits
    EXPECT_EQ(ContentId::Parse("0123456789abcdeffedcba987654321g"), std::nullopt);
    EXPECT_TRUE(ContentId().IsZero());
}

TEST(ContentIdJson, EveryBareTokenOfThirtyTwoDigitsIsAnIdentifier) {
    // Tokens that strict JSON refuses or would read as numbers.
    for (const std::string_view token : {
             "12345678901234567890123456789012", // all digits: a number to the library
             "00000000000000000000000000000001", // leading zeros
             "1e345678901234567890123456789012", // an exponent
             "3F2A9C0D41B7E6583C1D0F9A2B4E7C61", // upper case
             "3f2a9c0d41b7e6583c1d0f9a2b4e7c61",
         }) {
        SCOPED_TRACE(token);
        EXPECT_EQ(ReadKey("{\"Key\": " + std::string(token) + "}"), IdOf(token));
        EXPECT_EQ(ReadKey("{\"Key\":\"" + std::string(token) + "\"}"), IdOf(token)); // quoted too
    }
}

TEST(ContentIdJson, DumpWritesIdentifiersBareAndTheTextComesBackUnchanged) {
    // The text needs thirty zeros before the ff, so both words have to be padded to their full
    // sixteen digits.
    const ContentId id{0, 0xff};
    JsonValue root = JsonValue::Object();
    root.Set("Key", id);
    root.Set("00000000000000000000000000000abc", 7); // a key stays quoted
    // Here the digits stand between escaped quotes inside a longer text. A writer that stripped
    // the quotes around any 32 digits would damage this value.
    root.Set("note", "say \"00000000000000000000000000000abc\" twice");
    // This is 2^64 - 1. With 20 digits it is no identifier token, and a detour through a double
    // would change it.
    root.Set("count", std::uint64_t{18446744073709551615ull});
    const std::string text = ContentIdJson::Dump(root, {.indent = -1});
    EXPECT_EQ(text, "{\"Key\":000000000000000000000000000000ff,\"00000000000000000000000000000abc\":7,"
                    "\"note\":\"say \\\"00000000000000000000000000000abc\\\" twice\","
                    "\"count\":18446744073709551615}");
    EXPECT_THROW(JsonValue::Parse(text), JsonError); // what a strict reader makes of it

    const JsonValue back = ContentIdJson::Parse(text);
    EXPECT_EQ(ReadKey(text), id);
    EXPECT_EQ(back.View().Find("note")->As<std::string>(), "say \"00000000000000000000000000000abc\" twice");
    EXPECT_EQ(back.View().Find("count")->As<std::uint64_t>(), 18446744073709551615ull);
    // The second dump has to match the first, so member order and the quotes around the key must
    // survive the round trip too.
    EXPECT_EQ(ContentIdJson::Dump(back, {.indent = -1}), text);
}

TEST(ContentIdJson, AnythingButAnIdentifierIsAFailedRead) {
    for (const std::string_view text : {
             "{\"Key\": 5}",
             "{\"Key\": \"3f2a9c0d41b7e6583c1d0f9a2b4e7c6\"}",
             "{\"Key\": 3f2a9c0d41b7e6583c1d0f9a2b4e7c6}",   // 31 digits: not JSON
             "{\"Key\": -3f2a9c0d41b7e6583c1d0f9a2b4e7c61}", // a sign makes it no identifier
             "{\"Key\": 3f2a9c0d41b7e6583c1d0f9a2b4e7c61",   // truncated
             "",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadKey(text), JsonError);
    }
}

TEST(ContentIdJson, NestingDeeperThanTheLimitIsAFailedRead) {
    // nested(2) gives [[]], which is balanced, so in the two checks that use it only the depth can
    // make the parse fail.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ContentIdJson::Parse(nested(ContentIdJson::MAX_DEPTH)));
    EXPECT_THROW(ContentIdJson::Parse(nested(ContentIdJson::MAX_DEPTH + 1)), JsonError);
    // The failure has to arrive as a JsonError, not as an exhausted stack.
    EXPECT_THROW(ContentIdJson::Parse(std::string(100000, '{')), JsonError);
    // Brackets inside texts do not count.
    EXPECT_NO_THROW(ContentIdJson::Parse("[\"" + std::string(1000, '[') + "\"]"));
}

} // namespace
