// The engine's log. Records go to the innermost installed sink (stderr when
// none is installed); tests install one to fail on errors they did not expect.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace engine {

class EngineObject;

enum class LogLevel : std::uint8_t { Info, Warning, Error };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context; ///< The object the record is about, or empty.
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

/// Installs a sink for its lifetime; sinks nest, the innermost receives the records.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* _previous;
};

namespace Log {

void Write(LogLevel level, std::string_view message, std::string_view context = {});
void Write(LogLevel level, std::string_view message, const EngineObject* context);

inline void Info(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Info, message, context);
}
inline void Warning(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Warning, message, context);
}
inline void Error(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Error, message, context);
}
inline void Info(std::string_view message, const EngineObject& context) {
    Write(LogLevel::Info, message, &context);
}
inline void Warning(std::string_view message, const EngineObject& context) {
    Write(LogLevel::Warning, message, &context);
}
inline void Error(std::string_view message, const EngineObject& context) {
    Write(LogLevel::Error, message, &context);
}

/// Logs an error that escaped a callback, listener or task; the frame goes on.
void Exception(const std::exception_ptr& error, const EngineObject* context);
void Exception(const std::exception_ptr& error, std::string_view context = {});

/// The text of an error: its kind and message.
std::string Describe(const std::exception_ptr& error);

} // namespace Log
} // namespace engine
