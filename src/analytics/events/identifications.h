#pragma once

#include "analytics/events/analytic_data.h"

// The player's ids at the outside services, as a session event gives them.
namespace Vornic::Quenfel::Events::Data {

struct Identification : WireObject {
    Identification() = default;
    Identification(const OptionalText& name, const OptionalText& id) : Name(name.value_or("")), Id(id.value_or("")) {}
    void Describe(Keys& keys) override;

    Text Name;
    Text Id;
};

/// An id with the campaign that brought the install.
struct TrackingIdentification : Identification {
    TrackingIdentification() = default;
    TrackingIdentification(const OptionalText& name, const OptionalText& id, const OptionalText& networkName,
                           const OptionalText& campaignName, const OptionalText& adSetName, const OptionalText& adName,
                           bool isOrganic);
    void Describe(Keys& keys) override;

    Text NetworkName;
    Text CampaignName;
    Text AdSetName;
    Text AdName;
    bool IsOrganic = false;
};

struct AttributionInfo {
    TrackingIdentification ToIdentification() const;

    AppTrackingPlatform platform{};
    OptionalText id, networkName, campaignName, adSetName, adName;
    bool isOrganic = false;
};

struct MediationInfo {
    Identification ToIdentification() const;

    AdMediationPlatform platform{};
    OptionalText id;
};

struct Identifications : WireObject {
    Identifications() = default;
    Identifications(const std::optional<AttributionInfo>& attributionInfo, OptionalText facebookId,
                    OptionalText gameAnalyticsId, const std::optional<MediationInfo>& mediationInfo,
                    OptionalText firebaseInstallationUuid, OptionalText storeLoginId);
    void Describe(Keys& keys) override;

    std::optional<std::vector<std::shared_ptr<Identification>>> AttributionId;
    OptionalText FacebookId;
    OptionalText FirebaseInstallationUuid;
    OptionalText GameAnalystId;
    std::optional<std::vector<std::shared_ptr<Identification>>> MediationId;
    OptionalText StoreLoginId;
};

/// Scratch values, which have no keys and never travel.
struct TestData {
    struct Identification {
        Text name;
        Text id;
    };
};

}  // namespace Vornic::Quenfel::Events::Data
