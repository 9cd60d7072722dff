/*
 * Finds out whether GDPR applies to the player, either from a web service or from the MAX SDK. The
 * web path runs from Fetch through OnResponse to Complete, which reads the JSON body. The MAX path
 * has no request of its own and waits for the SDK's initialization event. Both end in
 * SendGdprComplianceResult with a result and a country.
 */
#include "marketing/production/data_collection/consent_platforms.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/net/http.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::DataCollection {
namespace {

using Core::SDKLog;
using Core::DataCollection::GDPRComplianceResult;

constexpr std::string_view kStatusPath = "/gdpr";
constexpr double kTimeoutSeconds = 3;

// Accepts the address with or without a closing slash or the path: "host", "host/" and
// "host/gdpr/" all give "host/gdpr". A missing asset or an empty url gives an empty string, to
// which no path is added.
std::string StatusAddress() {
    const auto service = engine::Content::FindAsset<GDPRServiceSettings>("GDPRServiceSettings");
    std::string url = service ? service->url : "";
    if (url.ends_with('/')) url.pop_back();
    return url.empty() || url.ends_with(kStatusPath) ? url : url.append(kStatusPath);
}

}  // namespace

void GDPRServiceSettings::Describe(engine::Fields<GDPRServiceSettings>& fields) {
    ENGINE_FIELDS(fields, url);
}

void VornicGDPRPlatform::Fetch() {
    if (!IsInitialized()) return;
    SDKLog::Info("VornicGDPRPlatform - fetch gdpr status");
    engine::Http::SendAsync(this, {.url = StatusAddress(), .timeoutSeconds = kTimeoutSeconds},
                            [this](const engine::Http::Response& response) { OnResponse(response); });
}

void VornicGDPRPlatform::OnResponse(const engine::Http::Response& response) {
    if (response.IsSuccess()) {
        SDKLog::Info("VornicGDPRPlatform - Response Success - Success: " + response.body);
        return Complete(response.body);
    }
    // Tells a server that answered with a failing status, logged by its HTTP code, from a request
    // that got no answer, logged by its error text.
    const bool answered = response.outcome == engine::Http::Outcome::Answered;
    SDKLog::Error(
        "VornicGDPRPlatform - Response Error - " +
        (answered ? fmt::format("ProtocolError: HTTP {}", response.status) : "ConnectionError: " + response.error));
    // An empty body is not valid JSON, so Complete reports Unknown with kUnknownCountry.
    Complete("");
}

void VornicGDPRPlatform::Complete(const std::string& body) {
    auto result = GDPRComplianceResult::Unknown;
    std::string country = kUnknownCountry;
    auto answer = nlohmann::json::parse(body, nullptr, false);
    // On a non-const object, operator[] adds a null for a missing key, so the type check simply
    // fails. The country is read only once gdpr_applies has proved to be a boolean; without it, a
    // country in the answer is ignored.
    if (answer.is_object() && answer["gdpr_applies"].is_boolean()) {
        result =
            answer["gdpr_applies"].get<bool>() ? GDPRComplianceResult::Applies : GDPRComplianceResult::DoesNotApply;
        if (answer["country_code"].is_string()) country = answer["country_code"];
    }
    SDKLog::Info(fmt::format("VornicGDPRPlatform - GDPR Status - {}", engine::NameOf(result)));
    SendGdprComplianceResult(result, country);
}

ApplovinMaxGDPRPlatform::ApplovinMaxGDPRPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : GDPRPlatformBase(monoHandler, sdkSettings) {
    // The event is this platform's only source of a result, so it subscribes on creation and not
    // at a later fetch.
    services::Get<services::MaxSdk>().onInitialized.Subscribe(this, &ApplovinMaxGDPRPlatform::OnSdkInitialized);
}

void ApplovinMaxGDPRPlatform::OnSdkInitialized(const services::MaxSdk::Configuration& configuration) {
    const std::string_view state = engine::NameOf(configuration.consentDialogState);
    SDKLog::Info(fmt::format("Applovin Max GDPR, Consent dialog state : {}", state));
    // The two enums are matched by the names of their values, so renaming one on either side would
    // turn that state into Unknown.
    SendGdprComplianceResult(engine::EnumFromName<GDPRComplianceResult>(state).value_or(GDPRComplianceResult::Unknown),
                             configuration.countryCode);
}

}  // namespace Vornic::MarketingSDK::Production::DataCollection
