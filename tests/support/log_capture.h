// Test support for the log: every error fails the running test unless the test
// said it expects it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <engine/core/log.h>

namespace testing_support {

/// Collects the records written while it lives, instead of failing on errors.
class LogCapture final : public engine::LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const engine::LogRecord& record) override;

    const std::vector<engine::LogRecord>& Records() const noexcept { return _records; }
    /// Records of this level whose message contains the text.
    std::size_t Count(engine::LogLevel level, std::string_view text = {}) const;
    bool Contains(engine::LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear() { _records.clear(); }

private:
    std::vector<engine::LogRecord> _records;
    engine::ScopedLogSink _scope;
};

} // namespace testing_support
