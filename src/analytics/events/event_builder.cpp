#include "analytics/events/event_builder.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Vornic::Quenfel::Events {
namespace {

using Data::MemberSpan;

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

/// Lifted from the merged records to the container, in this order.
constexpr std::array<std::string_view, 4> kLiftedKeys{"user_data_app_name", "user_data_version", "event_name",
                                                      "event_schema_version"};

/// The records of one event as text, and where each of their members lies. Kept, so that its room is used again.
struct WrittenRecords {
    std::string records;
    std::vector<MemberSpan> members;
    std::string container;
    std::vector<MemberSpan> containerMembers;
};

std::string_view KeyOf(const WrittenRecords& written, const MemberSpan& member) {
    return member.KeyIn(written.records);
}

std::string_view TextOf(const WrittenRecords& written, const MemberSpan& member) {
    return std::string_view(written.records).substr(member.Begin(), member.end - member.Begin());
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

bool EventBuilder::AppendTo(std::string& text) const {
    if (_datas.empty()) return false;
    if (!_containerData) throw std::logic_error("The event has no global record");
    thread_local WrittenRecords written;
    written.records.clear();
    written.members.clear();
    for (const Data::IAnalyticData* record : _datas) {
        const std::size_t before = written.members.size();
        record->AppendJson(written.records, written.members);
        // A key that an earlier record has too is merged into it in place: the tree does that.
        for (std::size_t i = before; i < written.members.size(); ++i) {
            for (std::size_t j = 0; j < before; ++j) {
                if (KeyOf(written, written.members[i]) != KeyOf(written, written.members[j])) continue;
                text += ToString();
                return true;
            }
        }
    }
    written.container.clear();
    written.containerMembers.clear();
    _containerData->AppendJson(written.container, written.containerMembers);

    text.append(written.container, 0, written.container.size() - 1);
    bool hasMembers = !written.containerMembers.empty();
    const auto add = [&](bool& needsComma, std::string_view member) {
        if (std::exchange(needsComma, true)) text += ',';
        text += member;
    };
    for (const std::string_view lifted : kLiftedKeys) {
        for (const MemberSpan& member : written.members) {
            if (KeyOf(written, member) == lifted) add(hasMembers, TextOf(written, member));
        }
    }
    add(hasMembers, R"("event_data":{)");
    bool hasData = false;
    for (const MemberSpan& member : written.members) {
        if (std::ranges::find(kLiftedKeys, KeyOf(written, member)) == kLiftedKeys.end())
            add(hasData, TextOf(written, member));
    }
    text += "}}";
    return true;
}

}  // namespace Vornic::Quenfel::Events
