#pragma once

#include <span>

#include "analytics/events/keys.h"

namespace Vornic::Quenfel::Events {

namespace Constants {
inline constexpr std::int64_t EVENT_SCHEMA_VERSION = 1;
}

namespace Data {

using Text = std::string;
using OptionalText = std::optional<std::string>;
using Long = std::int64_t;

enum class UserDataKind { UserData, UserDataLite };

/// A record that can be part of an event.
class IAnalyticData : public WireObject {
public:
    /// The user data that is merged into it.
    virtual std::span<const UserDataKind> DependencyTypes() const { return {}; }
};

/// The record that gives an event its name.
class EventRecord : public IAnalyticData {
public:
    std::string_view EventName() const { return eventName; }
    static constexpr Long EventSchemaVersion() { return Constants::EVENT_SCHEMA_VERSION; }

    std::span<const UserDataKind> DependencyTypes() const final { return {&userData, 1}; }
    void Describe(Keys& keys) final {
        if (nameHasLengthRule) {
            keys.Constant("event_name", Text(eventName), Rules::Length(0, 50));
        } else {
            keys.Constant("event_name", Text(eventName));
        }
        keys.Constant("event_schema_version", EventSchemaVersion());
        DescribeValues(keys);
    }

protected:
    /// `nameHasLengthRule`: its name is held to at most 50 characters, as the record's own texts are.
    EventRecord(std::string_view name, UserDataKind kind, bool nameHasLengthRule = false)
        : eventName(name), userData(kind), nameHasLengthRule(nameHasLengthRule) {}

    virtual void DescribeValues(Keys& keys) = 0;

private:
    std::string_view eventName;
    UserDataKind userData;
    bool nameHasLengthRule;
};

/// Lower case and exactly two characters: the first two of a longer text, "zz" for a shorter one.
Text TwoLetterCode(std::string_view text);

}  // namespace Data
}  // namespace Vornic::Quenfel::Events
