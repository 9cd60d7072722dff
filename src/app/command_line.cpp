/*
 * Binds flags to the caller's variables and turns faults in them into a UsageError. Number, vector
 * and size flags go through AddRead, whose callback parses the text with ReadNumbers while Parse
 * runs; plain strings, switches and choices are left to CLI11. The variables are held by
 * reference, so they must live until Parse returns. RunProgram goes around all of this and makes
 * an exit status of whatever was thrown.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <span>

#include "engine/content/content_value.h"

namespace app {

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

/// Fills all the numbers from a text that holds just those, with the separator between them.
template <class Number>
bool ReadNumbers(std::string_view text, char separator, std::span<Number> numbers) {
    const char* next = text.data();
    const char* const end = next + text.size();
    for (Number& number : numbers) {
        // The first number has no separator before it. The test for the end comes first, so that a
        // short text such as "540" for two numbers is refused without reading past it.
        if (&number != numbers.data() && (next == end || *next++ != separator)) return false;
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error != std::errc()) return false;
        next = rest;
    }
    // Left-over text is a refusal too: "1,2,3,4" does not pass for three numbers.
    return next == end;
}

/// Adds a flag whose text `read` takes or refuses.
void AddRead(CLI::App& parser, const std::string& name, const std::string& help, const std::string& form,
             const std::function<bool(const std::string&)>& read) {
    // Captures copies, as it runs during Parse, when the arguments of this call may be gone.
    const auto take = [=](const std::string& text) {
        if (!read(text)) throw UsageError(fmt::format("{}: \"{}\" is not {}", name, text, form));
    };
    parser.add_option_function<std::string>(name, take, help)->type_name("<" + form + ">");
}

template <class Number>
void AddNumber(CLI::App& parser, const std::string& name, const std::string& help, Number& value, Number least,
               Number most) {
    AddRead(parser, name, help, fmt::format("a number from {} to {}", least, most),
            [=, &value](const std::string& text) {
                // The text goes into the variable before the range is checked, so a refused number
                // has already replaced the default when the UsageError is thrown. Both limits are
                // allowed, and a float "nan" fails the comparisons.
                return ReadNumbers(text, ' ', std::span(&value, 1)) && value >= least && value <= most;
            });
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "{}\n", error.what());
    return status;
}

}  // namespace

CommandLine::CommandLine(const std::string& purpose) : parser(std::make_unique<CLI::App>(purpose)) {}

// Defined here, where CLI::App is a complete type; the header only declares it, and unique_ptr
// cannot delete it there.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    // Each use of the flag takes one value. Otherwise "--settings a.json b.json" would take both,
    // along with any positional argument that follows.
    parser->add_option(name, values, help)->allow_extra_args(false);
}

void CommandLine::Add(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::Add(const std::string& name, int& value, const std::string& help, int least, int most) {
    AddNumber(*parser, name, help, value, least, most);
}

void CommandLine::Add(const std::string& name, float& value, const std::string& help, float least, float most) {
    AddNumber(*parser, name, help, value, least, most);
}

void CommandLine::Add(const std::string& name, std::optional<std::uint64_t>& value, const std::string& help) {
    // The optional gets a value only when the flag is given, so the caller can tell "not given"
    // from 0.
    AddRead(*parser, name, help, "a whole number",
            [&value](const std::string& text) { return ReadNumbers(text, ' ', std::span(&value.emplace(), 1)); });
}

void CommandLine::Add(const std::string& name, std::optional<engine::Vec3>& value, const std::string& help) {
    AddRead(*parser, name, help, "x,y,z",
            [&value](const std::string& text) { return ReadNumbers(text, ',', std::span(&value.emplace().x, 3)); });
}

void CommandLine::Add(const std::string& name, glm::ivec2& size, const std::string& help) {
    const std::string form = fmt::format("WxH, each from {} to {}", kSmallestSide, kLargestSide);
    AddRead(*parser, name, help, form, [&size](const std::string& text) {
        // Clamping changes a size that has a side out of range: 540x9000 becomes 540x8192, differs
        // from what was read and is refused.
        return ReadNumbers(text, 'x', std::span(&size.x, 2)) && size == glm::clamp(size, kSmallestSide, kLargestSide);
    });
}

void CommandLine::AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                            const std::string& help) {
    parser->add_option(name, value, help)->check(CLI::IsMember(choices));
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        // A UsageError from a flag's callback is no CLI::ParseError and passes through unchanged.
        // The help request is one, so its handler has to stand before the general one.
        parser->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser->help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
}

int RunProgram(const std::function<int()>& body) {
    constexpr int kBadInput = 2;
    try {
        // The specific handlers must come before std::exception, which would otherwise take a bad
        // flag and give it status 1.
        return body();
    } catch (const UsageError& error) {
        return Fail(error, kBadInput);
    } catch (const engine::ContentError& error) {
        return Fail(error, kBadInput);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}

}  // namespace app
