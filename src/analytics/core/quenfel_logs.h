#pragma once

#include "marketing/core/sdk_log.h"

namespace Vornic::Quenfel {

using LogLevel = marketing::LogLevel;

/// The analytics client's log. It may be written from any thread.
namespace QuenfelLogs {

/// `startTime` is the seconds that the run has lasted so far.
void Init(LogLevel level, double startTime);
LogLevel GetLogLevel();
void SetLogLevel(LogLevel level);
/// For a caller whose message is costly to make.
bool Writes(LogLevel level);

void Debug(std::string_view message, std::string_view tag);
void Info(std::string_view message, std::string_view tag);
void Warning(std::string_view message, std::string_view tag);
void Error(std::string_view message, std::string_view tag);
void Editor(std::string_view message, std::string_view tag);
void Exception(const std::exception& error);

}  // namespace QuenfelLogs
}  // namespace Vornic::Quenfel
