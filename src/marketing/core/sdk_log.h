#pragma once

#include <exception>
#include <string_view>

#include "engine/core/run_static.h"
#include "engine/describe/enum.h"

namespace Vornic::MarketingSDK::Core {

ENGINE_ENUM(LogLevel, None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8);

/// Writes a line in the form that the marketing layer and the analytics client share. `moment` says when; the level
/// None is for lines meant for the editor.
void WriteTaggedLine(std::string_view source, LogLevel level, double moment, std::string_view message,
                     std::string_view tag);

/// The marketing layer's log. A line's tag is the name of the function that writes it, unless another is given.
class SDKLog {
public:
    static inline engine::RunStatic<LogLevel> logLevel{LogLevel::Error};

    /// Whether lines of the level are written, so that one need not be made for nothing.
    static bool Writes(LogLevel level) { return !(*logLevel < level); }

    static void Error(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Warning(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Info(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Debug(std::string_view message, std::string_view tag = __builtin_FUNCTION());
    static void Exception(const std::exception& error, std::string_view tag = __builtin_FUNCTION());
};

}  // namespace Vornic::MarketingSDK::Core

namespace marketing = Vornic::MarketingSDK::Core;
