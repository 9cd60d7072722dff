#pragma once

#include <fmt/core.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/describe/forward.h"
#include "services/sdk/event_parameters.h"
#include "services/sdk/max_sdk.h"

namespace services {

ENGINE_ENUM(LocalFailure, FacebookStart, FirebaseDependencies, RemoteFetch, RemoteThrottle, Topics, AdDisplay,
            ConversionData);

/// The asset "LocalServices": how the stand-ins answer.
struct LocalServices {
    /// Text, which content may also write as a number or a truth value.
    struct Value {
        static void Describe(engine::Fields<Value>& fields);
        std::string text;
    };

    static void Describe(engine::Fields<LocalServices>& fields);
    /// The run's; a change counts from the next answer.
    static LocalServices& Current();

    std::vector<LocalFailure> failures;
    std::map<std::string, Value> remoteValues;
    std::map<std::string, Value> conversionData;

    bool adFill = true;
    bool adsWatchedToEnd = true;
    double adRevenue = 0.01;  ///< US dollars an impression.
    std::string adNetwork = "Local Network";
    bool isTablet = false;
    MaxSdk::ConsentDialogState consentDialogState = MaxSdk::ConsentDialogState::DoesNotApply;
    std::string countryCode = "US";

    std::optional<std::string> openingNotificationData;
};

/// Stands where an outside SDK would: it answers on later frames, sends nothing anywhere, and keeps its calls.
class StandIn : public engine::Tracked {
public:
    static constexpr std::size_t kMostCallsKept = 4096;

    /// The latest calls, oldest first, each as a line such as "LogEvent LevelEvent LevelID='Pool'".
    std::deque<std::string> calls;

protected:
    explicit StandIn(std::string_view serviceName);

    template <class... Args>
    void Record(fmt::format_string<Args...> format, Args&&... args) {
        Keep(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// " name=value" for each: texts in single quotes, floating values always with a point.
    static std::string Listed(const EventParameters& parameters);
    static bool Fails(LocalFailure failure);
    /// An id that is made once for each install.
    static std::string InstallId(std::string_view preferenceKey);
    /// On the next frame, whatever the time scale.
    void Later(std::function<void()> answer);

private:
    void Keep(std::string call);
};

}  // namespace services
