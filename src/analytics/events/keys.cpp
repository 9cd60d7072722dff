#include "analytics/events/keys.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace Vornic::Quenfel::Events::Data {

Json WireObject::ToJsonObject() const {
    Json object;
    Keys(object).Carry(const_cast<WireObject&>(*this));  // writing changes nothing
    return object;
}

std::string WireObject::ToJson() const {
    return ToJsonObject().dump();
}

void WireObject::Read(const Json& object) {
    Keys(object).Carry(*this);
}

void WireObject::ReadText(std::string_view json) {
    Read(Json::parse(json));
}

std::vector<std::string> Keys::Names() const {
    std::vector<std::string> names;
    for (const auto& member : source->items()) names.push_back(member.key());
    return names;
}

bool Keys::Has(std::string_view key) const {
    const auto found = source->find(key);
    return found != source->end() && !found->is_null();
}

Keys Keys::Member(std::string_view key) {
    if (IsWriting()) return Keys((*target)[std::string(key)]);
    if (!Has(key)) throw std::runtime_error(fmt::format("Required property '{}' not found in JSON", key));
    return Keys(*source->find(key));
}

std::size_t Keys::BeginList(std::size_t sizeToWrite) {
    if (!IsWriting()) return source->get_ref<const Json::array_t&>().size();
    *target = Json::array();
    return sizeToWrite;
}

Keys Keys::Item(std::size_t index) {
    return IsWriting() ? Keys((*target)[index]) : Keys((*source)[index]);
}

template <class Value, class Rule>
void Keys::CarryChecked(Value& value, const Rule& rule) {
    if (!IsWriting()) source->get_to(value);
    rule.Apply(value, Way());
    if (IsWriting()) *target = value;
}

void Keys::Carry(bool& value) {
    if (IsWriting()) {
        *target = value;
    } else {
        source->get_to(value);
    }
}

void Keys::Carry(int& value) {
    using Limits = std::numeric_limits<int>;
    std::int64_t wide = value;
    Carry(wide, {Limits::min(), Limits::max()});
    if (!IsWriting()) value = static_cast<int>(wide);
}

void Keys::Carry(float& value) {
    // By way of its shortest text, so that 41.2 does not travel as 41.20000076293945.
    const std::string shortest = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    Carry(wide);
    if (!IsWriting()) value = static_cast<float>(wide);
}

void Keys::Carry(std::int64_t& value, const JSONConverters::NumberCheck<std::int64_t>& rule) {
    if (!IsWriting() && !source->is_number_integer()) throw WireError(Direction::Read, "long");
    CarryChecked(value, rule);
}

void Keys::Carry(double& value, const JSONConverters::NumberCheck<double>& rule) {
    CarryChecked(value, rule);
}

void Keys::Carry(std::string& value, const JSONConverters::TextCheck& rule) {
    CarryChecked(value, rule);
}

void Keys::Carry(WireObject& value) {
    if (IsWriting()) {
        constexpr std::size_t kMostKeys = 24;  // a growing object copies all its values
        *target = Json::object();
        target->get_ref<Json::object_t&>().reserve(kMostKeys);
    } else if (!source->is_object()) {
        throw WireError(Direction::Read, "object");
    }
    value.Describe(*this);
}

int Keys::CarryAsText(int value, const JSONConverters::WireTextConverter& converter) {
    if (!IsWriting()) return converter.ReadJson(source->is_string() ? source->get_ref<const std::string&>() : "");
    *target = converter.WriteJson(value);
    return value;
}

}  // namespace Vornic::Quenfel::Events::Data
