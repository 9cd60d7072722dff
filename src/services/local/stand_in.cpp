#include "services/local/stand_in.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/tasks.h"

namespace services {

void LocalServices::Value::Describe(engine::Fields<Value>& fields) {
    fields.ReadWith([](Value& value, const engine::ContentValue& written) {
        if (written.IsText()) {
            value.text = written.Text();
        } else {
            value.text = written.IsNumber() ? fmt::to_string(written.As<double>()) : fmt::to_string(written.As<bool>());
        }
    });
}

void LocalServices::Describe(engine::Fields<LocalServices>& fields) {
    ENGINE_FIELDS(fields, failures, remoteValues, conversionData, adFill, adsWatchedToEnd, adRevenue, adNetwork,
                  isTablet, consentDialogState, countryCode, openingNotificationData);
}

LocalServices& LocalServices::Current() {
    auto& current = engine::RunSingleton<engine::Asset<LocalServices>>();
    if (!current) current = engine::Content::FindAsset<LocalServices>("LocalServices");
    if (!current) current = std::make_shared<LocalServices>();
    return *current;
}

StandIn::StandIn(std::string_view serviceName) {
    engine::Log::Info("{} is a local stand-in: nothing is sent to it, and its answers are made up.", serviceName);
}

void StandIn::Keep(std::string call) {
    if (calls.size() == kMostCallsKept) calls.pop_front();
    calls.push_back(std::move(call));
}

std::string StandIn::Listed(const EventParameters& parameters) {
    std::string listed;
    for (const auto& [name, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) listed += fmt::format(" {}='{}'", name, *text);
        if (const auto* whole = std::get_if<std::int64_t>(&value)) listed += fmt::format(" {}={}", name, *whole);
        if (const auto* floating = std::get_if<double>(&value)) listed += fmt::format(" {}={:#}", name, *floating);
    }
    return listed;
}

bool StandIn::Fails(LocalFailure failure) {
    return std::ranges::count(LocalServices::Current().failures, failure) > 0;
}

std::string StandIn::InstallId(std::string_view preferenceKey) {
    if (!engine::Preferences::Has(preferenceKey)) engine::Preferences::SetString(preferenceKey, engine::NewGuid());
    return engine::Preferences::GetString(preferenceKey);
}

void StandIn::Later(std::function<void()> answer) {
    engine::Tasks::PostToMain(GetHandle(), std::move(answer));
}

}  // namespace services
