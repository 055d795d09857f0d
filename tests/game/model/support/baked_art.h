// Points the baked art at the test atlases (tests/fixtures/render: the atlas
// "props" with the sprites red_block and blue_block) while it lives, so that
// content can name icons.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <support/fixtures.h>

namespace model_test {

class TestAtlases {
public:
    TestAtlases() {
        if (const char* before = std::getenv(VARIABLE)) _before = before;
        ::setenv(VARIABLE, testing_support::SourceFolder("tests/fixtures/render").c_str(), 1);
    }
    ~TestAtlases() {
        if (_before) {
            ::setenv(VARIABLE, _before->c_str(), 1);
        } else {
            ::unsetenv(VARIABLE);
        }
    }
    TestAtlases(const TestAtlases&) = delete;
    TestAtlases& operator=(const TestAtlases&) = delete;

private:
    static constexpr const char* VARIABLE = "SIMMERDEEP_BAKED";
    std::optional<std::string> _before;
};

} // namespace model_test
