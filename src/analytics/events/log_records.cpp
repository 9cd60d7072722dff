/*
 * Fills log records and two kinds of error message, and lists the keys they travel under. The
 * messages list theirs in Describe and the record in DescribeValues. LogData holds its message
 * through a shared pointer to the base, so either kind fits.
 */
#include "analytics/events/log_records.h"

namespace Vornic::Quenfel::Events::Data {

// Inside the class, AdType alone names the member, which hides the enumeration, so the type has to
// be written Events::AdType.
AdErrorMessageData::AdErrorMessageData(Text adErrorName, Long adErrorCode, Events::AdType adType, Text adName,
                                       OptionalText network, OptionalText placementId) {
    AdErrorName = std::move(adErrorName);
    AdErrorCode = adErrorCode;
    AdType = adType;
    AdName = std::move(adName);
    Network = std::move(network);
    PlacementId = std::move(placementId);
}

void AdErrorMessageData::Describe(Keys& keys) {
    keys.Always("ad_error_name", AdErrorName);
    keys.Always("ad_error_code", AdErrorCode);
    keys.Optional("network", Network);
    keys.Always("ad_type", AdType);
    keys.Always("ad_name", AdName);
    keys.Optional("placement_id", PlacementId);
}

ErrorMessageData::ErrorMessageData(Text errorType, Long errorCode, Text screenName, OptionalText errorSubtype,
                                   OptionalText errorDetail) {
    ErrorType = std::move(errorType);
    ErrorCode = errorCode;
    ScreenName = std::move(screenName);
    ErrorSubtype = std::move(errorSubtype);
    ErrorDetail = std::move(errorDetail);
}

void ErrorMessageData::Describe(Keys& keys) {
    keys.Always("error_type", ErrorType);
    keys.Optional("error_subtype", ErrorSubtype);
    keys.Always("error_code", ErrorCode);
    keys.Optional("error_detail", ErrorDetail);
    keys.Always("screen_name", ScreenName);
}

// Delegates so that "log" and the user data kind are set in one place. A delegating constructor
// can't initialise members in its list, hence the assignments.
LogData::LogData(Text logType, std::shared_ptr<MessageData> message) : LogData() {
    LogType = std::move(logType);
    Message = std::move(message);
}

void LogData::DescribeValues(Keys& keys) {
    keys.Always("log_type", LogType);
    // The pointer is null when the constructor's default is used, so this key is optional.
    keys.Optional("message", Message);
}

}  // namespace Vornic::Quenfel::Events::Data
