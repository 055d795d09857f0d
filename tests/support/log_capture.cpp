/*
 * Stores a copy of each record, then searches the copies by level and message text.
 */
#include <support/log_capture.h>

namespace testing_support {

LogCapture::LogCapture()
    : _scope(*this) {}

LogCapture::~LogCapture() = default;

void LogCapture::Write(const engine::LogRecord& record) {
    _records.push_back(record);
}

// An empty text is found in every message, so it counts by level alone.
std::size_t LogCapture::Count(engine::LogLevel level, std::string_view text) const {
    std::size_t count = 0;
    for (const engine::LogRecord& record : _records) {
        if (record.level == level && record.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

} // namespace testing_support
