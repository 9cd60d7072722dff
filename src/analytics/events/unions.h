/*
 * Reads and writes a JSON value that may be a record or something plainer. DataUnion holds the
 * value in a variant, and UnionConverter picks the alternative from the token's JSON type when
 * reading and from the held type when writing. Null maps to the empty state in both directions.
 * One converter constant per record type carries the name used in its errors.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <variant>

#include "analytics/events/economy_records.h"
#include "analytics/events/global_data.h"
#include "analytics/events/log_records.h"
#include "analytics/events/progress_records.h"
#include "analytics/events/session_records.h"
#include "analytics/events/user_data.h"

// For reading a place in a schema that may hold a record or any plain value. No record has such a key at present.
namespace Vornic::Quenfel::Events::Data {

/// At most one of a family's record, a list, a bool, a double, a whole number and a text.
template <class Record>
struct DataUnion {
    using Value = std::variant<std::monostate, Record, Json::array_t, bool, double, Long, Text>;

    // The variant starts on its first alternative, monostate, so a default union is null.
    DataUnion() = default;
    // Implicit on purpose of use: ReadJson returns a plain value or a record and it turns into a
    // union. The constraint removes this constructor for types the variant can't hold. An int
    // lands in Long, since going to double would be narrowing.
    template <class Held, class = std::enable_if_t<std::is_constructible_v<Value, Held>>>
    DataUnion(Held held) : value(std::move(held)) {}

    // A variant left valueless by an exception has another index, so it does not count as null.
    bool IsNull() const { return value.index() == 0; }

    Value value;
};

template <class Record>
struct UnionConverter {
    DataUnion<Record> ReadJson(const Json& token) const {
        if (token.is_null()) return {};
        // The elements stay raw JSON; no attempt is made to read them as records.
        if (token.is_array()) return token.get<Json::array_t>();
        if (token.is_boolean()) return token.get<bool>();
        // Must come before the is_number test, which is also true for integers. So 7 is held as a
        // Long and 7.0 as a double.
        if (token.is_number_integer()) return token.get<Long>();
        if (token.is_number()) return token.get<double>();
        if (token.is_string()) return token.get<Text>();
        // Only an object can be a record. What is left, such as a binary value, is refused under
        // the union's name.
        if (!token.is_object()) throw WireError(Direction::Read, typeName);
        // The record is default-constructed and then filled, so an error thrown by Read leaves no
        // half-read union behind.
        Record record;
        record.Read(token);
        return record;
    }

    Json WriteJson(const DataUnion<Record>& data) const {
        // std::visit would throw bad_variant_access in this state; testing first gives callers the
        // same WireError as other failures.
        if (data.value.valueless_by_exception()) throw WireError(Direction::Write, typeName);
        return std::visit(
            []<class Held>(const Held& held) -> Json {
                // The choice is made at compile time for each held type, because only the record
                // has ToJsonObject.
                if constexpr (std::is_same_v<Held, std::monostate>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<Held, Record>) {
                    return held.ToJsonObject();
                } else {
                    return held;
                }
            },
            data.value);
    }

    // A view that does not own its text, so it should be set from a literal, as the constants
    // below do.
    std::string_view typeName;
};

using AdImpressionDataUnion = DataUnion<AdImpressionData>;
using ClickDataUnion = DataUnion<ClickData>;
using ConsentDataUnion = DataUnion<ConsentData>;
using DiffDataUnion = DataUnion<DiffData>;
using EventDataUnion = DataUnion<EventData>;
using EventJoinDataUnion = DataUnion<EventJoinData>;
using GlobalDataUnion = DataUnion<GlobalData>;
using GlobalLiteDataUnion = DataUnion<GlobalLiteData>;
using BundleJoinDataUnion = DataUnion<BundleJoinData>;
using IAPDataUnion = DataUnion<IAPData>;
using LevelDataUnion = DataUnion<LevelData>;
using LogDataUnion = DataUnion<LogData>;
using SessionDataUnion = DataUnion<SessionData>;
using SignUpDataUnion = DataUnion<SignUpData>;
using SocialDataUnion = DataUnion<SocialData>;
using TutorialDataUnion = DataUnion<TutorialData>;
using UpgradeDataUnion = DataUnion<UpgradeData>;
using UserDataUnion = DataUnion<UserData>;

// The text only labels errors, as in "Cannot unmarshal type AdImpressionDataUnion".
inline constexpr UnionConverter<AdImpressionData> AdImpressionDataUnionConverter{"AdImpressionDataUnion"};
inline constexpr UnionConverter<ClickData> ClickDataUnionConverter{"ClickDataUnion"};
inline constexpr UnionConverter<ConsentData> ConsentDataUnionConverter{"ConsentDataUnion"};
inline constexpr UnionConverter<DiffData> DiffDataUnionConverter{"DiffDataUnion"};
inline constexpr UnionConverter<EventData> EventDataUnionConverter{"EventDataUnion"};
inline constexpr UnionConverter<EventJoinData> EventJoinDataUnionConverter{"EventJoinDataUnion"};
inline constexpr UnionConverter<GlobalData> GlobalDataUnionConverter{"GlobalDataUnion"};
inline constexpr UnionConverter<GlobalLiteData> GlobalLiteDataUnionConverter{"GlobalLiteDataUnion"};
inline constexpr UnionConverter<BundleJoinData> BundleJoinDataUnionConverter{"BundleJoinDataUnion"};
inline constexpr UnionConverter<IAPData> IAPDataUnionConverter{"IapDataUnion"};
inline constexpr UnionConverter<LevelData> LevelDataUnionConverter{"LevelDataUnion"};
inline constexpr UnionConverter<LogData> LogDataUnionConverter{"LogDataUnion"};
// The labels here and for sign-up are shorter than the others, so search for "Session" when
// tracing an error.
inline constexpr UnionConverter<SessionData> SessionConverter{"Session"};
inline constexpr UnionConverter<SignUpData> SignUpConverter{"SignUp"};
inline constexpr UnionConverter<SocialData> SocialDataUnionConverter{"SocialDataUnion"};
inline constexpr UnionConverter<TutorialData> TutorialDataUnionConverter{"TutorialDataUnion"};
inline constexpr UnionConverter<UpgradeData> UpgradeDataUnionConverter{"UpgradeDataUnion"};
inline constexpr UnionConverter<UserData> UserDataUnionConverter{"UserDataUnion"};

}  // namespace Vornic::Quenfel::Events::Data
