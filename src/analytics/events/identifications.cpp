#include "analytics/events/identifications.h"

#include "analytics/core/extensions.h"

namespace Vornic::Quenfel::Events::Data {

using Core::Extensions::ToLower;
using Rules::Length;

void Identification::Describe(Keys& keys) {
    keys.Always("name", Name);
    keys.Always("id", Id);
}

TrackingIdentification::TrackingIdentification(const OptionalText& name, const OptionalText& id,
                                               const OptionalText& networkName, const OptionalText& campaignName,
                                               const OptionalText& adSetName, const OptionalText& adName,
                                               bool isOrganic)
    : Identification(name, id),
      NetworkName(networkName.value_or("")),
      CampaignName(campaignName.value_or("")),
      AdSetName(adSetName.value_or("")),
      AdName(adName.value_or("")),
      IsOrganic(isOrganic) {}

void TrackingIdentification::Describe(Keys& keys) {
    Identification::Describe(keys);
    keys.Always("network_name", NetworkName);
    keys.Always("campaign_name", CampaignName);
    keys.Always("ad_set_name", AdSetName);
    keys.Always("ad_name", AdName);
    keys.Always("is_organic", IsOrganic);
}

TrackingIdentification AttributionInfo::ToIdentification() const {
    return {ToLower(engine::NameOf(platform)), id, networkName, campaignName, adSetName, adName, isOrganic};
}

Identification MediationInfo::ToIdentification() const {
    return {ToLower(engine::NameOf(platform)), id};
}

Identifications::Identifications(const std::optional<AttributionInfo>& attributionInfo, OptionalText facebookId,
                                 OptionalText gameAnalyticsId, const std::optional<MediationInfo>& mediationInfo,
                                 OptionalText firebaseInstallationUuid, OptionalText storeLoginId)
    : FacebookId(std::move(facebookId)),
      FirebaseInstallationUuid(std::move(firebaseInstallationUuid)),
      GameAnalystId(std::move(gameAnalyticsId)),
      StoreLoginId(std::move(storeLoginId)) {
    if (attributionInfo) {
        AttributionId.emplace().push_back(
            std::make_shared<TrackingIdentification>(attributionInfo->ToIdentification()));
    }
    if (mediationInfo)
        MediationId.emplace().push_back(std::make_shared<Identification>(mediationInfo->ToIdentification()));
}

void Identifications::Describe(Keys& keys) {
    keys.Optional("attribution_id", AttributionId);
    keys.Optional("facebook_id", FacebookId, Length(0, 256));
    keys.Optional("firebase_installation_uuid", FirebaseInstallationUuid, Length(0, 256));
    keys.Optional("game_analyst_id", GameAnalystId, Length(0, 256));
    keys.Optional("mediation_id", MediationId);
    keys.Optional("store_login_id", StoreLoginId, Length(0, 256));
}

}  // namespace Vornic::Quenfel::Events::Data
