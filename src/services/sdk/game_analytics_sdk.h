#pragma once

#include <optional>

#include "engine/describe/enum.h"
#include "services/sdk/event_parameters.h"

namespace engine {
class Object;
}

namespace services {

/// The GameAnalytics service.
class GameAnalyticsSdk {
public:
    ENGINE_MEMBER_ENUM(Progression, Undefined, Start, Complete, Fail);
    ENGINE_MEMBER_ENUM(AdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded);
    ENGINE_MEMBER_ENUM(AdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner);
    ENGINE_MEMBER_ENUM(AdError, Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache);

    virtual ~GameAnalyticsSdk() = default;

    /// Gives it an object that lasts for the run, for whatever it does each frame.
    virtual void AttachTo(engine::Object& object) = 0;
    virtual void SetEventSubmission(bool on) = 0;
    /// Whether its own settings have an entry for Android.
    virtual bool ListsAndroid() const = 0;
    virtual void SetAndroidBuild(const std::string& build) = 0;
    virtual void TakeBuildFromApp(bool on) = 0;
    virtual void Start(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void SetCustomId(const std::string& userId) = 0;

    virtual void DesignEvent(const std::string& id, std::optional<float> value, const EventParameters& fields) = 0;
    virtual void ProgressionEvent(Progression status, const std::string& progression) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                         std::optional<AdError> noAdReason) = 0;
};

}  // namespace services
