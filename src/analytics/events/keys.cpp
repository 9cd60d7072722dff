#include "analytics/events/keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Vornic::Quenfel::Events::Data {
namespace {

/// The length of the well-formed UTF-8 sequence at the start of `rest`, or 0.
std::size_t SequenceLength(std::string_view rest) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (rest.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

/// As the JSON package writes a text: in quotes, with the same escapes, and failing as it does on what is not UTF-8.
void AppendText(std::string& text, std::string_view value) {
    const auto isPlain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    };
    text += '"';
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t plainEnd = std::find_if_not(value.begin() + i, value.end(), isPlain) - value.begin();
        text.append(value, i, plainEnd - i);
        i = plainEnd;
        if (i == value.size()) break;
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(value.substr(i));
            if (length == 0) Json(std::string(value)).dump();  // throws the package's own error
            text.append(value, i, length);
            i += length;
            continue;
        }
        switch (byte) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\f': text += "\\f"; break;
            case '\r': text += "\\r"; break;
            default:
                if (byte < 0x20) {
                    // Written by hand: clang and GCC name fmt's inner call for an appending iterator apart.
                    constexpr std::string_view kHex = "0123456789abcdef";
                    text += "\\u00";
                    text += kHex[byte >> 4];
                    text += kHex[byte & 0xF];
                } else {
                    text += static_cast<char>(byte);
                }
        }
        ++i;
    }
    text += '"';
}

void AppendValue(std::string& text, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

void AppendValue(std::string& text, double value) {
    // The package's own shortest form, which no other formatter is sure to match.
    text += Json(value).dump();
}

void AppendValue(std::string& text, const std::string& value) {
    AppendText(text, value);
}

}  // namespace

void WireObject::AppendJson(std::string& text, std::vector<MemberSpan>& members) const {
    Keys(text, &members).Carry(const_cast<WireObject&>(*this));  // writing changes nothing
}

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
    if (text) {
        EndMember();
        if (std::exchange(hasMembers, true)) *text += ',';
        const std::size_t keyBegin = text->size() + 1;
        AppendText(*text, key);
        if (spans) spans->push_back({keyBegin, text->size() - 1, 0});
        *text += ':';
        return Keys(*text);
    }
    if (IsWriting()) return Keys((*target)[std::string(key)]);
    if (!Has(key)) throw std::runtime_error(fmt::format("Required property '{}' not found in JSON", key));
    return Keys(*source->find(key));
}

void Keys::EndMember() {
    if (spans && !spans->empty() && spans->back().end == 0) spans->back().end = text->size();
}

std::size_t Keys::BeginList(std::size_t sizeToWrite) {
    if (text) {
        *text += '[';
        return sizeToWrite;
    }
    if (!IsWriting()) return source->get_ref<const Json::array_t&>().size();
    *target = Json::array();
    return sizeToWrite;
}

void Keys::EndList() {
    if (text) *text += ']';
}

Keys Keys::Item(std::size_t index) {
    if (text) {
        if (index > 0) *text += ',';
        return Keys(*text);
    }
    return IsWriting() ? Keys((*target)[index]) : Keys((*source)[index]);
}

template <class Value, class Rule>
void Keys::CarryChecked(Value& value, const Rule& rule) {
    if (!IsWriting()) source->get_to(value);
    rule.Apply(value, Way());
    if (text) {
        AppendValue(*text, value);
    } else if (IsWriting()) {
        *target = value;
    }
}

void Keys::Carry(bool& value) {
    if (text) {
        *text += value ? "true" : "false";
    } else if (IsWriting()) {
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
    if (text) {
        *text += '{';
        Keys members(*text, spans);
        value.Describe(members);
        members.EndMember();
        *text += '}';
        return;
    }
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
    if (text) {
        AppendText(*text, converter.WriteJson(value));
        return value;
    }
    if (!IsWriting()) return converter.ReadJson(source->is_string() ? source->get_ref<const std::string&>() : "");
    *target = converter.WriteJson(value);
    return value;
}

}  // namespace Vornic::Quenfel::Events::Data
