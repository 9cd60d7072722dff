#pragma once

#include "analytics/events/analytic_data.h"

// Free-form reports.
namespace Vornic::Quenfel::Events::Data {

/// The empty base of a log record's message.
struct MessageData : WireObject {
    void Describe(Keys&) override {}
};

/// An ad could not be shown.
struct AdErrorMessageData : MessageData {
    AdErrorMessageData() = default;
    AdErrorMessageData(Text adErrorName, Long adErrorCode, Events::AdType adType, Text adName, OptionalText network,
                       OptionalText placementId);
    void Describe(Keys& keys) override;

    Text AdErrorName;
    Long AdErrorCode = 0;
    OptionalText Network;
    Events::AdType AdType{};
    Text AdName;
    OptionalText PlacementId;
};

/// Any other error.
struct ErrorMessageData : MessageData {
    ErrorMessageData() = default;
    ErrorMessageData(Text errorType, Long errorCode, Text screenName, OptionalText errorSubtype,
                     OptionalText errorDetail);
    void Describe(Keys& keys) override;

    Text ErrorType;
    OptionalText ErrorSubtype;
    Long ErrorCode = 0;
    OptionalText ErrorDetail;
    Text ScreenName;
};

/// A report of some type, with a message of any class.
struct LogData : EventRecord {
    LogData() : EventRecord("log", UserDataKind::UserDataLite) {}
    explicit LogData(Text logType, std::shared_ptr<MessageData> message = nullptr);
    void DescribeValues(Keys& keys) override;

    Text LogType;
    std::shared_ptr<MessageData> Message;
};

}  // namespace Vornic::Quenfel::Events::Data
