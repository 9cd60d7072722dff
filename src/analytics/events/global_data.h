#pragma once

#include "analytics/events/ab_test_data.h"

namespace Vornic::Quenfel::Events::Data {

/// What every event says at its top level. In the order of a global record's constructor.
struct GlobalValues {
    Text UserId;
    Long SessionId = 0;  ///< The session count.
    Text EventUUID;
    Text AppName;
    Text AppId;
    Events::MarketName MarketName{};
    bool IsAdmin = false;
    Text OsName;
    Text DeviceLanguage;
    Text IdfaGpsAdid;
    Text Idfv;
    Long AppVersion = 0;
    Events::GameType GameType{};
    Text ServerRegion;
    Long SessionTime = 0;  ///< Whole seconds.
    std::shared_ptr<ABTestMap> AbTestObj;
};

/// The global values as they were given.
struct GlobalLiteData : IAnalyticData, GlobalValues {
    GlobalLiteData() = default;
    explicit GlobalLiteData(GlobalValues values) : GlobalValues(std::move(values)) {}
    void Describe(Keys& keys) override;
};

/// The global values, with the system's name and the language in their wire forms.
struct GlobalData : GlobalLiteData {
    GlobalData() = default;
    explicit GlobalData(GlobalValues values);
};

}  // namespace Vornic::Quenfel::Events::Data
