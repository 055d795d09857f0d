// What a tool under test printed into a temporary file.
#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

/// Everything written to the file so far, read from its start.
inline std::string PrintedTo(std::FILE* out) {
    std::string printed;
    std::rewind(out);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out))
        printed += buffer;
    return printed;
}

} // namespace testing_support
