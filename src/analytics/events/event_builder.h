#pragma once

#include "analytics/events/analytic_data.h"

namespace Vornic::Quenfel::Events {

/// Puts one event together: the container's keys at the top, and the records merged under "event_data". It holds them
/// by address, and writes them only when asked for the result.
class EventBuilder {
public:
    EventBuilder& AddEventData(const Data::IAnalyticData& analyticData);
    void SetContainerData(const Data::IAnalyticData* container) { _containerData = container; }
    void Reset() { *this = {}; }

    /// JSON's null without a record. Throws when a value breaks its rule, or without a container.
    Json ToJsonObject() const;
    std::string ToString() const;
    /// Appends ToString's text, written straight from the records where their keys allow. False without a record.
    bool AppendTo(std::string& text) const;

    static void MoveField(Json& from, Json& to, const std::string& property);

private:
    std::vector<const Data::IAnalyticData*> _datas;
    const Data::IAnalyticData* _containerData = nullptr;
};

}  // namespace Vornic::Quenfel::Events
