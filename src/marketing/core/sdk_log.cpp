#include "marketing/core/sdk_log.h"

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace Vornic::MarketingSDK::Core {
namespace {

void Write(LogLevel level, engine::LogLevel engineLevel, std::string_view word, std::string_view message,
           std::string_view tag) {
    if (*SDKLog::logLevel < level) return;
    engine::Log::Write(engineLevel,
                       fmt::format("[Vornic-{}] [Fr:{}] {} | {}", word, engine::Time::FrameCount(), message, tag));
}

}  // namespace

void SDKLog::Error(std::string_view message, std::string_view tag) {
    Write(LogLevel::Error, engine::LogLevel::Error, "ERROR", message, tag);
}

void SDKLog::Warning(std::string_view message, std::string_view tag) {
    Write(LogLevel::Warning, engine::LogLevel::Warning, "WARNING", message, tag);
}

void SDKLog::Info(std::string_view message, std::string_view tag) {
    Write(LogLevel::Info, engine::LogLevel::Info, "INFO", message, tag);
}

void SDKLog::Debug(std::string_view message, std::string_view tag) {
    Write(LogLevel::Debug, engine::LogLevel::Info, "DEBUG", message, tag);
}

void SDKLog::Exception(const std::exception& error, std::string_view tag) {
    Error(error.what(), tag);
}

}  // namespace Vornic::MarketingSDK::Core
