/*
 * Sends each log record to the current sink, or to standard error when none is set. The overloads
 * that take an object or an exception first turn it into text and then end in the same Write.
 * ScopedLogSink replaces the current sink for its own lifetime.
 */
#include <cstdio>
#include <typeinfo>

#include <engine/core/engine_object.h>
#include <engine/core/log.h>
#include <engine/core/type_name.h>

namespace engine {
namespace {

// Returns a reference to the pointer so that ScopedLogSink can replace it as well as read it.
LogSink*& CurrentSink() {
    static LogSink* sink = nullptr;
    return sink;
}

void WriteToStandardError(const LogRecord& record) {
    const char* level = record.level == LogLevel::Error     ? "error"
                        : record.level == LogLevel::Warning ? "warning"
                                                            : "info";
    if (record.context.empty()) {
        std::fprintf(stderr, "[%s] %s\n", level, record.message.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s (%s)\n", level, record.message.c_str(), record.context.c_str());
    }
}

} // namespace

// Scopes nest, each restoring the sink it found, so they must end in the reverse order of their
// start.
ScopedLogSink::ScopedLogSink(LogSink& sink)
    : _previous(CurrentSink()) {
    CurrentSink() = &sink;
}

ScopedLogSink::~ScopedLogSink() {
    CurrentSink() = _previous;
}

namespace Log {

void Write(LogLevel level, std::string_view message, std::string_view context) {
    LogRecord record{level, std::string(message), std::string(context)};
    if (LogSink* sink = CurrentSink()) {
        sink->Write(record);
    } else {
        WriteToStandardError(record);
    }
}

void Write(LogLevel level, std::string_view message, const EngineObject* context) {
    // The temporary name lives until the call returns, so the view of it stays valid. No object
    // gives an empty context, which standard error prints without parentheses.
    Write(level, message, context ? context->LogName() : std::string());
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) return "no error";
    // The error behind the pointer can only be examined by throwing it again; catching by
    // reference keeps its actual type for typeid.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown error";
    }
}

void Exception(const std::exception_ptr& error, const EngineObject* context) {
    Write(LogLevel::Error, Describe(error), context);
}

void Exception(const std::exception_ptr& error, std::string_view context) {
    Write(LogLevel::Error, Describe(error), context);
}

} // namespace Log
} // namespace engine
