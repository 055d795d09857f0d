/*
 * Checks splitting a string at its first separator and writing a number of seconds as minutes and
 * seconds.
 */
#include <gtest/gtest.h>

#include <foundation/text/string_extensions.h>

namespace {

namespace StringExtensions = foundation::StringExtensions;

TEST(StringExtensions, SplitAtTheFirstSeparator) {
    struct Case {
        std::string_view source, before, after;
    };
    for (const Case& c : {Case{"a.b.c", "a", "b.c"}, Case{"abc", "abc", ""}, Case{"", "", ""},
                          Case{".a", "", "a"}, Case{"a.", "a", ""}}) {
        // Both start non-empty, so an expected empty part shows that Split wrote it.
        std::string_view before = "x", after = "y";
        StringExtensions::Split(c.source, before, after, '.');
        EXPECT_EQ(before, c.before) << c.source;
        EXPECT_EQ(after, c.after) << c.source;
    }
}

TEST(StringExtensions, TimeToMMSSHasNoHours) {
    for (const auto& [seconds, text] :
         {std::pair{75, "01:15"}, std::pair{0, "00:00"}, std::pair{3600, "60:00"}, std::pair{6000, "100:00"},
          std::pair{-75, "-01:-15"}}) {
        EXPECT_EQ(StringExtensions::TimeToMMSS(seconds), text) << seconds;
    }
    // Division truncates towards zero, so both parts carry the sign: 35791394 x 60 is 2147483640,
    // which leaves -8. Negating this value first would overflow.
    EXPECT_EQ(StringExtensions::TimeToMMSS(INT32_MIN), "-35791394:-08");
}

} // namespace
