/*
 * Shapes events for services that know only a name and parameters, and holds the parameter helpers
 * shared by the analytics platforms. Plain, level and ad events all come down to Send, which the
 * derived class supplies. Lists are checked for emptiness on the way, and ToEventParameters turns
 * them into the types the services take.
 */
#include "marketing/production/analytics/named_event_platform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vornic::MarketingSDK::Production::Analytics {

using Core::SDKLog;
using Core::Analytics::AdMoment;
using Core::Analytics::Parameter;

// Puts the four fixed fields before the caller's. The order matters: WithUniqueNames keeps the
// first of a name, so a caller's "LevelID" cannot replace the real one.
Parameters LevelParameters(int levelProgressIndex, const std::string& levelID, std::string_view statusName,
                           std::optional<float> time, const std::optional<Parameters>& more) {
    Parameters all{{"LevelProgressIndex", levelProgressIndex},
                   {"LevelID", levelID},
                   {"LevelStatus", std::string(statusName)},
                   {"LevelTime"}};
    // Finds LevelTime as the last element, so that field must stay at the end of the list above.
    // Without a time it has no value, and ToEventParameters drops it.
    if (time) all.back().value = *time;
    if (more) all.insert(all.end(), more->begin(), more->end());
    return all;
}

services::EventParameters ToEventParameters(const Parameters& parameters) {
    services::EventParameters converted;
    for (const Parameter& parameter : parameters) {
        // Chooses the sent type at compile time from the stored one. Integers widen to 64 bits and
        // floats to double, so 3 stays a whole number; other values, flags among them, go as text,
        // and a parameter without a value is left out.
        const auto add = [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
                converted.emplace_back(parameter.name, std::int64_t{value});
            } else if constexpr (std::is_floating_point_v<T>) {
                converted.emplace_back(parameter.name, double{value});
            } else if constexpr (!std::is_same_v<T, std::monostate>) {
                converted.emplace_back(parameter.name, parameter.Text());
            }
        };
        std::visit(add, parameter.value);
    }
    return converted;
}

Parameters WithUniqueNames(const Parameters& parameters) {
    Parameters unique;
    for (const Parameter& parameter : parameters) {
        // The first of a name wins and the order is kept: a=1, b=2, a=3 gives a=1, b=2. Each name
        // is searched for in the whole result, which suits short lists.
        if (std::ranges::count(unique, parameter.name, &Parameter::name) == 0) unique.push_back(parameter);
    }
    return unique;
}

// Returns false after logging an error when the list is empty; callers then send nothing.
bool RequireParameters(const Core::PlatformBase& platform, const Parameters& parameters, std::string_view tag) {
    if (!parameters.empty()) return true;
    SDKLog::Error(platform.PlatformID() + ", no parameters found to send with event, use LogGenericEvent instead.",
                  tag);
    return false;
}

void NamedEventPlatform::LogGenericEvent(Text key) {
    // Calls Send directly, because the method with parameters would refuse an empty list.
    Send(key, {});
    SDKLog::Info(fmt::format("{}, log event with key '{}' sent.", PlatformID(), key));
}

void NamedEventPlatform::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    if (!RequireParameters(*this, parameters)) return;
    Send(key, parameters);
    SDKLog::Info(fmt::format("{}, parametered log event with key '{}' sent.", PlatformID(), key));
}

void NamedEventPlatform::LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status,
                                       std::optional<float> time, const std::optional<Parameters>& parameters) {
    LogGenericEventWithParams(kLevelEventName,
                              LevelParameters(levelProgressIndex, levelID, engine::NameOf(status), time, parameters));
}

void NamedEventPlatform::LogAdEvent(const AdReport& report) {
    // Impressions carry revenue, which each service records in its own way, so they leave the
    // common path here.
    if (report.moment == AdMoment::Impression) return LogAdImpression(report.info);

    Parameters parameters;
    if (report.IsOfRewardedOffer()) parameters.push_back({"AdOrigin", report.origin});
    if (report.moment == AdMoment::ShowFailed) {
        parameters.push_back({"AdFailReason", std::string(engine::NameOf(report.failReason))});
    }
    // Most moments add no parameters and must go as a plain event, or RequireParameters would
    // reject them. A failed show of a rewarded offer sends both AdOrigin and AdFailReason.
    if (parameters.empty()) return LogGenericEvent(report.EventName());
    LogGenericEventWithParams(report.EventName(), parameters);
}

}  // namespace Vornic::MarketingSDK::Production::Analytics
