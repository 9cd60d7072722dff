#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vornic::Quenfel::Events {

enum class Direction { Write, Read };

/// A value that can't go onto the wire or come off it.
class WireError : public std::runtime_error {
public:
    WireError(Direction direction, std::string_view typeName);
};

namespace JSONConverters {

/// Says whether a whole text has some form.
using Pattern = bool (*)(std::string_view text);

bool IsDigits(std::string_view text);
bool IsGuid(std::string_view text);
bool IsVersion4Guid(std::string_view text);
bool IsIPAddress(std::string_view text);

/// What a text must meet. Lengths count characters, and a text that is not UTF-8 meets no check.
struct TextCheck {
    void Apply(std::string_view text, Direction direction) const;

    std::size_t minimum = 0;
    std::size_t maximum = std::numeric_limits<std::size_t>::max();
    Pattern pattern = nullptr;
    std::string_view typeName = "string";
};

template <class Number>
struct NumberCheck {
    void Apply(Number value, Direction direction) const {
        const bool isInRange = value >= minimum && value <= maximum;
        if (!isInRange) throw WireError(direction, std::is_integral_v<Number> ? "long" : "double");
    }

    Number minimum = std::numeric_limits<Number>::lowest();
    Number maximum = std::numeric_limits<Number>::max();
};

constexpr TextCheck StringMinLengthCheckConverter(std::size_t minimum, Pattern pattern = nullptr) {
    return {.minimum = minimum, .pattern = pattern};
}
constexpr TextCheck StringMinMaxLengthCheckConverter(std::size_t minimum, std::size_t maximum,
                                                     Pattern pattern = nullptr) {
    return {minimum, maximum, pattern};
}
constexpr TextCheck IPFormatCheckConverter() {
    return {.pattern = IsIPAddress, .typeName = "ipv4 or ipv6"};
}
using DoubleMinValueCheckConverter = NumberCheck<double>;
using DoubleMinMaxValueCheckConverter = NumberCheck<double>;
using LongMinValueCheckConverter = NumberCheck<std::int64_t>;
using LongMinMaxValueCheckConverter = NumberCheck<std::int64_t>;

}  // namespace JSONConverters

/// Short names for the tables of keys.
namespace Rules {

constexpr JSONConverters::TextCheck MinLength(std::size_t minimum) {
    return JSONConverters::StringMinLengthCheckConverter(minimum);
}
constexpr JSONConverters::TextCheck Length(std::size_t minimum, std::size_t maximum) {
    return JSONConverters::StringMinMaxLengthCheckConverter(minimum, maximum);
}
using AtLeast = JSONConverters::LongMinValueCheckConverter;
inline constexpr JSONConverters::DoubleMinValueCheckConverter kNotNegative{0};

}  // namespace Rules
}  // namespace Vornic::Quenfel::Events
