#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "analytics/events/value_rules.h"
#include "analytics/events/wire_enums.h"

namespace Vornic::Quenfel {

using Json = nlohmann::ordered_json;

namespace Events::Data {

class Keys;

/// Where a member of an object written as text lies in that text: its key without the quotes, and the whole member
/// from the opening quote of its key to the end of its value.
struct MemberSpan {
    std::size_t keyBegin = 0;
    std::size_t keyEnd = 0;
    std::size_t end = 0;

    std::size_t Begin() const { return keyBegin - 1; }
    std::string_view KeyIn(std::string_view text) const { return text.substr(keyBegin, keyEnd - keyBegin); }
};

/// Anything that travels as a JSON object. Its one list of keys serves writing and reading; a value that breaks its
/// rule makes either throw.
class WireObject {
public:
    virtual ~WireObject() = default;

    Json ToJsonObject() const;
    std::string ToJson() const;
    /// Appends what ToJson gives, written straight to text, and notes where each of its members lies.
    void AppendJson(std::string& text, std::vector<MemberSpan>& members) const;
    void Read(const Json& object);
    void ReadText(std::string_view json);

    virtual void Describe(Keys& keys) = 0;
};

template <class Record>
Record FromJson(std::string_view json) {
    Record record;
    record.ReadText(json);
    return record;
}

/// Carries values between a record and a place in its JSON, in one direction.
class Keys {
public:
    explicit Keys(Json& written) : target(&written) {}
    explicit Keys(const Json& read) : source(&read) {}
    /// Writes compact JSON text, byte for byte as the JSON package would write the same values.
    explicit Keys(std::string& written, std::vector<MemberSpan>* members = nullptr) : text(&written), spans(members) {}

    bool IsWriting() const { return target != nullptr || text != nullptr; }

    template <class Value, class... Rule>
    void Always(std::string_view key, Value& value, const Rule&... rule) {
        Member(key).Carry(value, rule...);
    }

    /// Left out when it holds no value.
    template <class Value, class... Rule>
    void Optional(std::string_view key, Value& value, const Rule&... rule) {
        if (IsWriting() ? static_cast<bool>(value) : Has(key)) Always(key, value, rule...);
    }

    /// Written as given; on reading only checked.
    template <class Value, class... Rule>
    void Constant(std::string_view key, Value value, const Rule&... rule) {
        if (IsWriting() || Has(key)) Always(key, value, rule...);
    }

    /// The keys of the object being read.
    std::vector<std::string> Names() const;

    void Carry(bool& value);
    void Carry(int& value);
    void Carry(float& value);
    void Carry(std::int64_t& value, const JSONConverters::NumberCheck<std::int64_t>& rule = {});
    void Carry(double& value, const JSONConverters::NumberCheck<double>& rule = {});
    void Carry(std::string& value, const JSONConverters::TextCheck& rule = {});
    void Carry(WireObject& value);

    template <engine::DescribedEnum Enum>
    void Carry(Enum& value) {
        const int number = CarryAsText(static_cast<int>(value), JSONConverters::ConverterOf(value));
        if (!IsWriting()) value = static_cast<Enum>(number);
    }

    template <class Value, class... Rule>
    void Carry(std::optional<Value>& value, const Rule&... rule) {
        if (!IsWriting()) value.emplace();
        if (!value) throw WireError(Direction::Write, "null");
        Carry(*value, rule...);
    }

    /// Written with the keys of its actual class.
    template <class Value>
    void Carry(std::shared_ptr<Value>& value) {
        if (!IsWriting()) value = std::make_shared<Value>();
        if (!value) throw WireError(Direction::Write, "null");
        Carry(*value);
    }

    template <class Value>
    void Carry(std::vector<Value>& values) {
        values.resize(BeginList(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) Item(i).Carry(values[i]);
        EndList();
    }

private:
    Direction Way() const { return IsWriting() ? Direction::Write : Direction::Read; }
    bool Has(std::string_view key) const;
    Keys Member(std::string_view key);
    std::size_t BeginList(std::size_t sizeToWrite);
    void EndList();
    Keys Item(std::size_t index);
    void EndMember();
    int CarryAsText(int value, const JSONConverters::WireTextConverter& converter);
    template <class Value, class Rule>
    void CarryChecked(Value& value, const Rule& rule);

    Json* target = nullptr;
    const Json* source = nullptr;
    std::string* text = nullptr;
    std::vector<MemberSpan>* spans = nullptr;  ///< Of the object being written as text, when asked for.
    bool hasMembers = false;                   ///< Of the object being written as text.
};

}  // namespace Events::Data
}  // namespace Vornic::Quenfel
