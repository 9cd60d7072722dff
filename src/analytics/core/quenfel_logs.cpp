/*
 * Drops messages beyond a threshold and writes the rest with the seconds since the run began. The
 * level functions share Write, while Exception checks the same threshold but goes straight to the
 * engine's log, without tag or time. Init has to run first, since the times count from the start
 * it stores.
 */
#include "analytics/core/quenfel_logs.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace Vornic::Quenfel::QuenfelLogs {
namespace {

// Not run statics, since the flush loop reads them. Init sets both for each run.
std::atomic<LogLevel> threshold = LogLevel::Error;
std::atomic<std::int64_t> startTicks = 0;

void Write(LogLevel level, std::string_view message, std::string_view tag) {
    if (!Writes(level)) return;
    const double seconds = engine::TotalSeconds(engine::DateTime::UtcNow() - engine::DateTime{startTicks});
    marketing::WriteTaggedLine("Quenfel", level, seconds, message, tag);
}

}  // namespace

void Init(LogLevel level, double startTime) {
    // Works back to the moment the run began: called at 12:00:10 with 4 seconds, it stores
    // 12:00:06, and a line written at 12:00:15 shows 9.
    startTicks = (engine::DateTime::UtcNow() - engine::SpanFromSeconds(startTime)).ticks;
    SetLogLevel(level);
}

LogLevel GetLogLevel() {
    return threshold;
}

void SetLogLevel(LogLevel level) {
    threshold = level;
}

bool Writes(LogLevel level) {
    // A level passes when its value is no higher than the threshold's.
    return GetLogLevel() >= level;
}

void Debug(std::string_view message, std::string_view tag) {
    Write(LogLevel::Debug, message, tag);
}

void Info(std::string_view message, std::string_view tag) {
    Write(LogLevel::Info, message, tag);
}

void Warning(std::string_view message, std::string_view tag) {
    Write(LogLevel::Warning, message, tag);
}

void Error(std::string_view message, std::string_view tag) {
    Write(LogLevel::Error, message, tag);
}

void Editor(std::string_view message, std::string_view tag) {
    Write(LogLevel::None, message, tag);
}

void Exception(const std::exception& error) {
    if (Writes(LogLevel::Error)) engine::Log::Write(engine::LogLevel::Error, error.what());
}

}  // namespace Vornic::Quenfel::QuenfelLogs
