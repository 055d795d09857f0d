// What a tool under test printed into a temporary file.
#pragma once

#include <cstdio>
#include <memory>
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

/// A temporary file for a tool to print into, closed (and gone) when the test leaves its scope,
/// also when an assertion returns early.
class TemporaryOutput {
public:
    TemporaryOutput()
        : _file(std::tmpfile()) {}

    std::FILE* get() const { return _file.get(); }
    std::string Printed() const { return PrintedTo(_file.get()); }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> _file;
};

} // namespace testing_support
