// The tests' main: an error logged outside a LogCapture fails the running test,
// and the user's own data folder is never touched.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <engine/core/log.h>

namespace {

class FailOnError final : public engine::LogSink {
public:
    void Write(const engine::LogRecord& record) override {
        if (record.level == engine::LogLevel::Error) {
            ADD_FAILURE() << "Unexpected error logged: " << record.message
                          << (record.context.empty() ? "" : " (" + record.context + ")");
        }
    }
};

} // namespace

/// Points the data folder's default (XDG_DATA_HOME) at a folder of the test run's own, so
/// that a test which forgets its temporary folder cannot reach a player's saves.
class PrivateDataHome {
public:
    PrivateDataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "simmerdeep-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            _path = pattern;
            ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        }
    }
    ~PrivateDataHome() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    PrivateDataHome(const PrivateDataHome&) = delete;
    PrivateDataHome& operator=(const PrivateDataHome&) = delete;

private:
    std::filesystem::path _path;
};

int main(int argc, char** argv) {
    PrivateDataHome dataHome;
    testing::InitGoogleTest(&argc, argv);
    FailOnError sink;
    engine::ScopedLogSink scope(sink);
    return RUN_ALL_TESTS();
}
