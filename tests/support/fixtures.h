// Finds a test fixture folder of the source tree from the test program, wherever
// the sources and the build sit.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

/// The folder at this path below the source tree's root, e.g. "tests/engine/content/fixtures/kitchen".
inline std::filesystem::path SourceFolder(const std::filesystem::path& relative) {
    for (std::filesystem::path at = std::filesystem::canonical("/proc/self/exe").parent_path();
         !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (std::filesystem::is_directory(at / relative)) return at / relative;
    }
    throw std::runtime_error("The fixture folder " + relative.string() +
                             " is not found above the test program.");
}

} // namespace testing_support
