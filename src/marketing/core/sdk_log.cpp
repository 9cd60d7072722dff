/*
 * Filters the marketing layer's log lines by level, gives them one form and hands them to the
 * engine's log. The methods of SDKLog go through Write, which applies the threshold.
 * WriteTaggedLine does not look at the threshold, so whoever calls it directly decides whether the
 * line is wanted.
 */
#include "marketing/core/sdk_log.h"

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace Vornic::MarketingSDK::Core {
namespace {

void Write(LogLevel level, std::string_view message, std::string_view tag) {
    // The levels are compared by size, not tested as bits: with the threshold at Warning (2),
    // Error (1) passes and Info (4) is dropped.
    if (*SDKLog::logLevel < level) return;
    WriteTaggedLine("Vornic", level, static_cast<double>(engine::Time::FrameCount()), message, tag);
}

std::pair<std::string_view, engine::LogLevel> WordAndSeverity(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return {"ERROR", engine::LogLevel::Error};
        case LogLevel::Warning: return {"WARNING", engine::LogLevel::Warning};
        case LogLevel::Info: return {"INFO", engine::LogLevel::Info};
        // Debug and editor lines reach the engine with the severity Info, so only the word in the
        // line tells them apart.
        case LogLevel::Debug: return {"DEBUG", engine::LogLevel::Info};
        default: return {"EDITOR", engine::LogLevel::Info};
    }
}

}  // namespace

void WriteTaggedLine(std::string_view source, LogLevel level, double moment, std::string_view message,
                     std::string_view tag) {
    const auto [word, severity] = WordAndSeverity(level);
    engine::Log::Write(severity, fmt::format("[{0}-{1}] [Fr:{2}] {3} | {4}", source, word, moment, message, tag));
}

void SDKLog::Error(std::string_view message, std::string_view tag) {
    Write(LogLevel::Error, message, tag);
}

void SDKLog::Warning(std::string_view message, std::string_view tag) {
    Write(LogLevel::Warning, message, tag);
}

void SDKLog::Info(std::string_view message, std::string_view tag) {
    Write(LogLevel::Info, message, tag);
}

void SDKLog::Debug(std::string_view message, std::string_view tag) {
    Write(LogLevel::Debug, message, tag);
}

void SDKLog::Exception(const std::exception& error, std::string_view tag) {
    // The tag is handed on so that the line names the function that reported the exception;
    // Error's default would name this one.
    Error(error.what(), tag);
}

}  // namespace Vornic::MarketingSDK::Core
