// The tests' main: an error logged outside a LogCapture fails the running test.
#include <gtest/gtest.h>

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

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    FailOnError sink;
    engine::ScopedLogSink scope(sink);
    return RUN_ALL_TESTS();
}
