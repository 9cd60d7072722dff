#pragma once

#include "analytics/events/analytic_data.h"

// The player's state, merged into the records that ask for it.
namespace Vornic::Quenfel::Events::Data {

struct UserProperties : WireObject {
    UserProperties() = default;
    UserProperties(Text propertyName, Long propertyAmount)
        : PropertyName(std::move(propertyName)), PropertyAmount(propertyAmount) {}
    void Describe(Keys& keys) override;

    Text PropertyName;
    Long PropertyAmount = 0;
};

struct Currency : WireObject {
    Currency() = default;
    Currency(Text currencyName, Long currencyAmount)
        : CurrencyName(std::move(currencyName)), CurrencyAmount(currencyAmount) {}
    void Describe(Keys& keys) override;

    Text CurrencyName;
    Long CurrencyAmount = 0;
};

struct UserData : IAnalyticData {
    /// Only a subclass that has a name can be written.
    virtual OptionalText UserDataAppName() const { return std::nullopt; }
    virtual Long UserDataVersion() const { return 1; }
    void Describe(Keys& keys) override;

    std::optional<engine::Reachability> NetworkReachability;
};

struct UserDataLite : UserData {};

/// What a hyper-casual game knows of its player: the level.
template <class Kind>
struct LevelUserData : Kind {
    LevelUserData() = default;
    explicit LevelUserData(Long level) : Level("level", level) {
        this->NetworkReachability = engine::RunHost().device.Facts().reachability;
    }

    OptionalText UserDataAppName() const override {
        return std::is_same_v<Kind, UserDataLite> ? "hyper_casual_lite" : "hyper_casual";
    }
    void Describe(Keys& keys) override {
        Kind::Describe(keys);
        keys.Always("level", Level);
    }

    UserProperties Level;
};

using HyperCasualUserData = LevelUserData<UserData>;
using HyperCasualLiteUserData = LevelUserData<UserDataLite>;

}  // namespace Vornic::Quenfel::Events::Data
