#include "analytics/events/global_data.h"

#include "analytics/core/extensions.h"

namespace Vornic::Quenfel::Events::Data {
namespace {

using namespace JSONConverters;
using namespace Rules;

constexpr Long kGlobalSchemaVersion = 1;
constexpr TextCheck kRandomGuid = StringMinMaxLengthCheckConverter(36, 36, IsVersion4Guid);
constexpr TextCheck kAnyGuid = StringMinMaxLengthCheckConverter(36, 36, IsGuid);
constexpr TextCheck kUnixSeconds = StringMinMaxLengthCheckConverter(10, 10, IsDigits);

Text Timestamp() {
    return std::to_string(
        std::chrono::floor<std::chrono::seconds>(engine::DateTime::UtcNow().SinceUnixEpoch()).count());
}

}  // namespace

void GlobalLiteData::Describe(Keys& keys) {
    keys.Always("ab_test_obj", AbTestObj);
    keys.Always("user_id", UserId, kRandomGuid);
    keys.Always("session_id", SessionId);
    keys.Always("event_uuid", EventUUID, kRandomGuid);
    keys.Always("app_name", AppName, MinLength(1));
    keys.Always("app_id", AppId, MinLength(1));
    keys.Always("market_name", MarketName);
    keys.Constant("event_ts", Timestamp(), kUnixSeconds);
    keys.Constant("global_schema_version", kGlobalSchemaVersion);
    keys.Always("is_admin", IsAdmin);
    keys.Always("os_name", OsName, Length(1, 10));
    keys.Always("device_language", DeviceLanguage, Length(2, 2));
    keys.Always("idfa_gps_adid", IdfaGpsAdid, kAnyGuid);
    keys.Always("idfv", Idfv);
    keys.Always("app_version", AppVersion);
    keys.Always("game_type", GameType);
    keys.Always("server_region", ServerRegion);
    keys.Always("session_time", SessionTime, AtLeast{0});
}

GlobalData::GlobalData(GlobalValues values) : GlobalLiteData(std::move(values)) {
    OsName = Core::Extensions::ToLower(OsName);
    DeviceLanguage = TwoLetterCode(DeviceLanguage);
}

}  // namespace Vornic::Quenfel::Events::Data
