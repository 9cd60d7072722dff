#include "analytics/events/event_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Vornic::Quenfel::Events {
namespace {

/// Objects merge key by key and arrays item by item; a null changes nothing.
void Merge(Json& into, Json&& from) {
    if (from.is_null()) return;
    if (into.is_object() && from.is_object()) {
        for (auto& [key, value] : from.get_ref<Json::object_t&>()) {
            if (!value.is_null()) Merge(into[key], std::move(value));
        }
    } else if (into.is_array() && from.is_array()) {
        for (std::size_t i = 0; i < from.size(); ++i) Merge(into[i], std::move(from[i]));
    } else {
        into = std::move(from);
    }
}

}  // namespace

EventBuilder& EventBuilder::AddEventData(const Data::IAnalyticData& analyticData) {
    if (std::ranges::find(_datas, &analyticData) == _datas.end()) _datas.push_back(&analyticData);
    return *this;
}

void EventBuilder::MoveField(Json& from, Json& to, const std::string& property) {
    const auto field = from.find(property);
    if (field == from.end()) return;
    to[property] = std::move(*field);
    from.erase(field);
}

Json EventBuilder::ToJsonObject() const {
    if (_datas.empty()) return nullptr;
    if (!_containerData) throw std::logic_error("The event has no global record");
    Json data;
    for (const Data::IAnalyticData* record : _datas) Merge(data, record->ToJsonObject());

    Json event = _containerData->ToJsonObject();
    for (const char* key : {"user_data_app_name", "user_data_version", "event_name", "event_schema_version"}) {
        MoveField(data, event, key);
    }
    event["event_data"] = std::move(data);
    return event;
}

std::string EventBuilder::ToString() const {
    const Json event = ToJsonObject();
    return event.is_null() ? "" : event.dump();
}

}  // namespace Vornic::Quenfel::Events
