// Reading the root's data-border attribute, which librsvg does not report.
#include "temporary_folder.h"
#include <gtest/gtest.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/svg_root.h>

namespace tools::bake {
namespace {

// The child g carries a data-border of its own in both files, so an answer of 1 1 1 1 would show
// that the search went past the root.
TEST(SvgRoot_Attribute, ReadsTheRootPastTheProlog) {
    testing_support::TemporaryFolder folder;
    const auto file =
        folder.Write("panel.svg", "<?xml version=\"1.0\"?>\n<!-- a panel -->\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" data-border=\"8 9 10 11\" "
                                  "viewBox=\"0 0 1 1\"><g data-border=\"1 1 1 1\"/></svg>");
    EXPECT_EQ(RootAttribute(file, "data-border"), "8 9 10 11");
    EXPECT_EQ(RootAttribute(file, "data-pivot"), std::nullopt);

    // A root without the attribute gives nullopt, not an error and not the child's value.
    const auto inner = folder.Write("inner.svg", "<svg><g data-border=\"1 1 1 1\"/></svg>");
    EXPECT_EQ(RootAttribute(inner, "data-border"), std::nullopt);
}

TEST(SvgRoot_Attribute, NamesAFileWithoutARoot) {
    testing_support::TemporaryFolder folder;
    // Three texts without a usable root: nothing at all, no tag, and a tag that is never closed.
    for (const char* text : {"", "just text", "<svg"}) {
        const auto file = folder.Write("odd.svg", text);
        try {
            RootAttribute(file, "data-border");
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const BakeError& error) {
            // rfind from position 0 can match only at the very start, so the message must begin
            // with the file's path.
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
        }
    }
}

TEST(SvgRoot_Borders, TakeFourNumbersBySpacesOrCommas) {
    EXPECT_EQ(ParseBorders("a.svg", "1 2 3 4"), (Borders{1, 2, 3, 4}));
    // Separators may be mixed and may stand at both ends, and an exponent is read: 2e1 gives 20.
    EXPECT_EQ(ParseBorders("a.svg", " 10.5,0, 2e1\t7 "), (Borders{10.5, 0, 20, 7}));
    // Besides a wrong count and plain words, a unit after the last number is refused, and so are
    // nan and inf, which the standard number parsers accept.
    for (const char* text : {"", "1 2 3", "1 2 3 4 5", "a b c d", "1 2 3 4px", "nan 1 2 3", "1 2 inf 3"}) {
        try {
            ParseBorders("ui/panel.svg", text);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const BakeError& error) {
            EXPECT_NE(std::string(error.what()).find("ui/panel.svg: data-border"), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace tools::bake
